// IPv6 addresses given to set in any textual form reach the file as their sixteen bytes, and
// read back from it as the same address; a text that is no address is refused.

#include <gtest/gtest.h>

#include <string>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

TEST(Ipv6Values, SetWritesTheAddressItReadsAndRefusesWhatIsNone) {
    const TempFolder temp("corvane-ipv6");
    struct Case {
        const char* typed;
        const char* bytes;  // null: refused
    };
    const Case cases[] = {
        {"::1", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1"},
        {"FE80::1", "254,128,0,0,0,0,0,0,0,0,0,0,0,0,0,1"},
        {"2001:db8:0:0:0:0:0:1", "32,1,13,184,0,0,0,0,0,0,0,0,0,0,0,1"},
        {"::ffff:192.0.2.1", "0,0,0,0,0,0,0,0,0,0,255,255,192,0,2,1"},
        {"1:2:3:4:5:6:7:8:9", nullptr},
        {"g::1", nullptr},
        {"12345::1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string file = temp.Path() + "/v6.prn";
        unlink(file.c_str());
        const CliRun set =
            RunCorvaneCli({"set", std::string("IPV6 GATEWAY=") + c.typed, "--model", "10", "-o", file});
        if (c.bytes == nullptr) {
            EXPECT_EQ(set.exitCode, 1);
            EXPECT_NE(set.err.find("IPV6 GATEWAY takes an IPv6 address"), std::string::npos) << set.err;
            EXPECT_EQ(access(file.c_str(), F_OK), -1) << "nothing is written";
            continue;
        }
        ASSERT_EQ(set.exitCode, 0) << set.err;
        EXPECT_NE(ReadWholeFile(file).find(std::string("IPV6 GATEWAY\t:\t") + c.bytes + "\r\n"),
                  std::string::npos);
        // The file's form, checked and written again, is the same address.
        const CliRun check = RunCorvaneCli({"check", file, "--model", "10"});
        ASSERT_EQ(check.exitCode, 0) << check.err;
        EXPECT_NE(check.out.find(std::string("IPV6 GATEWAY\t:\t") + c.bytes + "\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace corvane::test
