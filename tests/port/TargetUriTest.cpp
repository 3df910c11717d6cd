/*
 * Feeds a table of printer addresses to ParseTargetUri row by row and checks either the parsed
 * target or a piece of the refusal text. A row typed PORT_NONE takes the refusal branch and ends
 * there; the others must yield a target whose four fields match the row. HasTargetScheme is
 * checked after the table, on strings of its own.
 */
#include <gtest/gtest.h>

#include "port/TargetUri.h"

namespace corvane {
namespace {

// A net address without a port gets 9100, and a written port comes back without leading zeros, so
// "09101" is expected as "9101". A bare IPv6 address is taken whole as the host, which is why a
// port after one needs brackets.
TEST(TargetUriTest, ReadsTheFourFormsAndRefusesWhatIsNone) {
    struct Case {
        const char* text;
        PortType type;  // PORT_NONE: refused
        const char* name;
        const char* port;
        const char* comSet;
        const char* error;  // a piece of the refusal
    };
    // clang-format off
    const Case cases[] = {
        {"net:10.0.0.5", PORT_NET, "10.0.0.5", "9100", "", nullptr},
        {"net:printer-7.example:9200", PORT_NET, "printer-7.example", "9200", "", nullptr},
        {"NET://127.0.0.1:09101", PORT_NET, "127.0.0.1", "9101", "", nullptr},
        {"serial:/dev/serial/by-id/usb-label-if00", PORT_COM, "/dev/serial/by-id/usb-label-if00", "", "", nullptr},
        {"serial:/dev/ttyS0?com-set=9600 8 1 N X", PORT_COM, "/dev/ttyS0", "", "9600 8 1 N X", nullptr},
        {"serial:/dev/ttyS0?com-set=19200+8+2+E+H", PORT_COM, "/dev/ttyS0", "", "19200 8 2 E H", nullptr},
        {"serial:/dev/ttyS0?com-set=115200%208%201%20N%20N", PORT_COM, "/dev/ttyS0", "", "115200 8 1 N N", nullptr},
        {"lpt:/dev/lp0", PORT_LPT, "/dev/lp0", "", "", nullptr},
        {"usb:/dev/usb/lp1", PORT_USB, "/dev/usb/lp1", "", "", nullptr},
        {"net:", PORT_NONE, "", "", "", "no host"},
        {"net::9100", PORT_NONE, "", "", "", "no host"},
        {"net:host:0", PORT_NONE, "", "", "", "1-65535"},
        {"net:host:65536", PORT_NONE, "", "", "", "1-65535"},
        {"net:host:", PORT_NONE, "", "", "", "1-65535"},
        {"net:host:91x", PORT_NONE, "", "", "", "1-65535"},
        {"net:host:9100:1", PORT_NONE, "", "", "", "nor an IPv6 address"},
        {"net:bad host", PORT_NONE, "", "", "", "host name"},
        {"net:[::1]:9100", PORT_NET, "::1", "9100", "", nullptr},
        {"net:[2001:db8::5]", PORT_NET, "2001:db8::5", "9100", "", nullptr},
        {"net:2001:db8::5", PORT_NET, "2001:db8::5", "9100", "", nullptr},
        {"net://[fe80::1%eth0]:9200", PORT_NET, "fe80::1%eth0", "9200", "", nullptr},
        {"net:[::1]9100", PORT_NONE, "", "", "", "net:[IPV6][:PORT]"},
        {"net:[printer]:9100", PORT_NONE, "", "", "", "net:[IPV6][:PORT]"},
        {"net:[::1", PORT_NONE, "", "", "", "net:[IPV6][:PORT]"},
        {"net:[]:9100", PORT_NONE, "", "", "", "no host"},
        {"net:[::1]:70000", PORT_NONE, "", "", "", "1-65535"},
        {"net:2001:db8::5:9100:x", PORT_NONE, "", "", "", "net:[IPV6][:PORT]"},
        {"serial:", PORT_NONE, "", "", "", "no device"},
        {"serial:/dev/ttyS0?baud=9600", PORT_NONE, "", "", "", "com-set="},
        {"serial:/dev/ttyS0?com-set=%G0", PORT_NONE, "", "", "", "cannot be read"},
        {"serial:/dev/ttyS0?com-set=96%2", PORT_NONE, "", "", "", "cannot be read"},
        {"serial:/dev/tty\x01", PORT_NONE, "", "", "", "control character"},
        {"usb:/dev/usb/lp0?com-set=9600 8 1 N X", PORT_NONE, "", "", "", "takes no options"},
        {"lpt:", PORT_NONE, "", "", "", "no device"},
        {"/tmp/file.prn", PORT_NONE, "", "", "", "not a printer"},
        {"tcp:host", PORT_NONE, "", "", "", "net:HOST[:PORT]"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TargetUriParse parsed = ParseTargetUri(c.text);
        // The continue keeps a refused row away from the code below, which reads through
        // parsed.target.
        if (c.type == PORT_NONE) {
            EXPECT_FALSE(parsed.target);
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
            continue;
        }
        // ASSERT, because the next lines dereference the target; a failure here leaves the test,
        // so later rows do not run.
        ASSERT_TRUE(parsed.target) << parsed.error;
        EXPECT_EQ(parsed.target->portType, c.type);
        EXPECT_EQ(parsed.target->portName, c.name);
        EXPECT_EQ(parsed.target->portNumber, c.port);
        // The option arrives decoded: "+" and "%20" both become blanks, so "19200+8+2+E+H" gives
        // "19200 8 2 E H".
        EXPECT_EQ(parsed.target->comSet, c.comSet);
    }
    // The scheme is matched without regard to case. "ne" is only the beginning of one and must not
    // count.
    EXPECT_TRUE(HasTargetScheme("Serial:/dev/ttyS0"));
    EXPECT_FALSE(HasTargetScheme("settings.prn"));
    EXPECT_FALSE(HasTargetScheme("ne"));
}

}  // namespace
}  // namespace corvane
