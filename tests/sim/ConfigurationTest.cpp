// A configuration sent to the simulated printer changes its next listing; what it cannot
// take leaves the listing as it was.

#include <gtest/gtest.h>

#include "SimTestSupport.h"
#include "protocol/WireConstants.h"

namespace corvane::testing {
namespace {

std::vector<std::string> ListingAfter(const SimulatedPrinter& printer, const std::string& command) {
    {
        // The printer serves one connection at a time: this one closes before the next.
        RawClient sender = RawClient::Tcp(printer.Port());
        EXPECT_TRUE(sender.Ok() && sender.Send(command));
        // A Send gets no answer: the printer applies the command and waits for the next one.
        EXPECT_TRUE(sender.Receive(200).bytes.empty());
    }
    return Lines(Ask(printer, ConfigRequest("ALL")).bytes);
}

struct ApplyCase {
    const char* command;                // item lines as the application writes them
    std::vector<std::string> expected;  // listing lines afterwards
};

TEST(SimConfiguration, SentItemsChangeTheNextListing) {
    // clang-format off
    const ApplyCase cases[] = {
        {"PRINT DARKNESS\t:\t15\r\n", {"PRINT DARKNESS\t:\t15"}},
        {"print speed\t:\t3 ips\r\n", {"PRINT SPEED\t:\t3 IPS"}},
        {"CONTINUOUS MEDIA LENGTH\t:\t101.6\tMM\r\n", {"CONTINUOUS MEDIA LENGTH\t:\t101.6\tMM"}},
        {"SENSOR LEVEL\t:\t2.0\tV\r\n", {"SENSOR LEVEL\t:\t2.0\tV"}},
        {"MACHINE EMULATION CODE\t:\tCODE_ORVANTE\r\nEMULATION SELECT\t:\tDPP\r\n",
         {"MACHINE EMULATION CODE\t:\tCODE_ORVANTE", "EMULATION SELECT\t:\tDPP"}},
        {"MACHINE EMULATION CODE\t:\tCODE_ZEBRA\r\n", {"MACHINE EMULATION CODE\t:\tCODE_ZEBRA"}},
        {"DOUBLE HEAT MENU\t:\tON\r\nDOUBLE HEAT\t:\tON\r\n", {"DOUBLE HEAT MENU\t:\tON", "DOUBLE HEAT\t:\tON"}},
        {"HEAD CHECK STOP POS\t:\tDOT\t1000\r\n", {"HEAD CHECK STOP POS\t:\tDOT\t1000"}},
        {"USB SERIAL NUMBER\t:\tON\r\nSERIAL NUMBER\t:\tABC 123\r\n",
         {"USB SERIAL NUMBER\t:\tON", "SERIAL NUMBER\t:\tABC 123"}},
        {"NETWORK ADDRESS\t:\t192,168,0,20\r\n", {"NETWORK ADDRESS\t:\t192,168,0,20"}},
        {"STANDBY TIMER\t:\t12\t\tMIN\r\n", {"STANDBY TIMER\t:\t12\tMIN"}},
        {"WLAN SSID\t:\tshop floor\r\nWLAN ENCRYPTION\t:\tWPA2(AES)\r\n",
         {"WLAN SSID\t:\tshop floor", "WLAN ENCRYPTION\t:\tWPA2(AES)"}},
        {"WLAN SSID\t:\t;corp:floor, 2\r\n", {"WLAN SSID\t:\t;corp:floor, 2"}},
        {"WLAN SSID:,:\tafter separators\r\n", {"WLAN SSID\t:\tafter separators"}},
        {"SYMBOL SET\t:\tUS\r\nKEYBOARD LOCK\t:\tON\r\n", {"SYMBOL SET\t:\tUS", "KEYBOARD LOCK\t:\tON"}},
    };
    // clang-format on
    auto printer = SimulatedPrinter::StartTcp({"--model", "0"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.command);
        std::vector<std::string> lines = ListingAfter(*printer, Framed(std::string(c.command) + "END\r\n"));
        for (const std::string& line : c.expected) EXPECT_TRUE(HasLine(lines, line)) << line;
    }
}

TEST(SimConfiguration, ModelSpecificNamesAreApplied) {
    struct Case {
        const char* model;
        const char* command;
        const char* expected;
    } cases[] = {
        {"10", "LCD STANDBY\t:\tOFF\r\n", "LCD STANDBY\t:\tOFF"},
        {"10", "HOST NAME\t:\tline-7\r\nIPV6 ADDRESS\t:\t254,128,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n",
         "IPV6 ADDRESS\t:\t254,128,0,0,0,0,0,0,0,0,0,0,0,0,0,1"},
        {"6", "THROUGH SENSOR POSITION\t:\t-12\tDOTS\r\n", "THROUGH SENSOR POSITION\t:\t-12\tDOTS"},
        {"6", "PRINT SPEED\t:\t10 IPS\r\nFUNCTION SELECT\t:\tREWIND\r\n", "FUNCTION SELECT\t:\tREWIND"},
        {"0", "FIX REFLECT SENSOR POSITION\t:\t7\tDOTS\r\n", "FIX REFLECT SENSOR POSITION\t:\t7\tDOTS"},
        {"1", "VERTICAL IMAGE SHIFT\t:\t-40\tDOTS\r\n", "VERTICAL IMAGE SHIFT\t:\t-40\tDOTS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + ": " + c.command);
        auto printer = SimulatedPrinter::StartTcp({"--model", c.model});
        ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
        EXPECT_TRUE(HasLine(ListingAfter(*printer, Framed(std::string(c.command) + "END\r\n")), c.expected));
    }
}

// Lines the printer cannot take: a word of no choice, a speed or function the model lacks,
// an item the model does not have, a malformed address, a length without its unit.
TEST(SimConfiguration, RejectedLinesLeaveTheListingUnchanged) {
    // clang-format off
    const char* rejected[] = {
        "PRINT METHOD\t:\tINK\r\n",
        "PRINT SPEED\t:\t9 IPS\r\n",
        "FUNCTION SELECT\t:\tREWIND\r\n",
        "HOST NAME\t:\tnot-on-model-2\r\n",
        "NETWORK ADDRESS\t:\t1,2,3\r\n",
        "NETWORK ADDRESS\t:\t1,2,3,256\r\n",
        "CONTINUOUS MEDIA LENGTH\t:\t3.00\r\n",
        "HEAD CHECK START POS\t:\t5\r\n",
        "PRINT DARKNESS\t:\tten\x01\r\n",
        "WLAN SSID\t:\tname-much-longer-than-the-sixty-four-characters-any-reader-of-this-would-ever-take\r\n",
        "NO SUCH ITEM\t:\t1\r\n",
        "a line without any separator\r\n",
    };
    // clang-format on
    auto printer = SimulatedPrinter::StartTcp({"--model", "2"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    const std::string before = Ask(*printer, ConfigRequest("ALL")).bytes;
    ASSERT_FALSE(before.empty());
    for (const char* line : rejected) {
        SCOPED_TRACE(line);
        {
            RawClient sender = RawClient::Tcp(printer->Port());
            ASSERT_TRUE(sender.Send(Framed(std::string(line) + "END\r\n")));
        }
        EXPECT_EQ(Ask(*printer, ConfigRequest("ALL")).bytes, before);
    }
}

// The printer that silently drops one setting: the line is taken, the listing keeps the old
// value, and every other line of the same command still applies.
TEST(SimConfiguration, AnIgnoredItemKeepsItsValue) {
    auto printer = SimulatedPrinter::StartTcp({"--model", "10", "--ignore-item", "print darkness"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    const std::vector<std::string> lines =
        ListingAfter(*printer, Framed("PRINT DARKNESS\t:\t25\r\nDARKNESS ADJUST\t:\t-3\r\nEND\r\n"));
    EXPECT_TRUE(HasLine(lines, "PRINT DARKNESS\t:\t10"));
    EXPECT_TRUE(HasLine(lines, "DARKNESS ADJUST\t:\t-3"));
}

TEST(SimConfiguration, OverAPseudoTerminal) {
    auto printer = SimulatedPrinter::StartPty({"--model", "4"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    ASSERT_TRUE(printer->DevicePath().starts_with("/dev/pts/")) << printer->DevicePath();
    RawClient serial = RawClient::Pty(printer->DevicePath());
    ASSERT_TRUE(serial.Ok());
    ASSERT_TRUE(serial.Send(Framed("PRINT METHOD\t:\tDT\r\nPRINT SPEED\t:\t6 IPS\r\nEND\r\n")));
    ASSERT_TRUE(serial.Send(ConfigRequest("STANDARD")));
    Received answer = serial.Receive(3000);
    ASSERT_TRUE(answer.bytes.starts_with(COMMAND_PREFIX));
    ASSERT_TRUE(answer.bytes.ends_with("\r\nEND\r\n"));
    std::vector<std::string> lines = Lines(answer.bytes);
    EXPECT_TRUE(HasLine(lines, "PRINT METHOD\t:\tDT"));
    EXPECT_TRUE(HasLine(lines, "PRINT SPEED\t:\t6 IPS"));
    EXPECT_FALSE(HasLineStarting(lines, "MACH TEAR POS"));  // an Advanced item
}

}  // namespace
}  // namespace corvane::testing
