// corvane-cli discover: a subnet of printers and two listeners that are not printers, inside a
// network namespace of the test's own. Without --identify not one byte reaches any of them;
// with it the printers are told apart by model and serial number; its -o file drives a backup.

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "support/OwnNetworkNamespace.h"
#include "support/PrinterSubnet.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

// The newline that ends the text adds no empty last entry, so the size is the number of printed
// lines, and empty output gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The index is the model number, which must be 0 to 11 as nothing checks it. The table is not in
// order of the names: LP-350 is 8, after LP-400 at 6.
std::string ShortModelName(int model) {
    static const char* const NAMES[] = {"LP-100", "LP-100Z", "LP-200", "LP-200Z", "LP-300", "LP-300Z",
                                        "LP-400", "LP-400Z", "LP-350", "LP-350Z", "LP-500", "LP-500Z"};
    return NAMES[model];
}

TEST(Discover, FindsEveryListenerSilentlyAndIdentifiesOnlyThePrinters) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
    const TempFolder temp("corvane-cli-discover");
    // The body reports by number instead of by EXPECT: 0 is success, CANNOT_SET_UP becomes a skip,
    // and the other codes are spelled out in the message at the end. A new check needs its code
    // added there.
    const int result = RunInOwnNetworkNamespace([&] {
        PrinterSubnet subnet;
        if (!subnet.Start()) return CANNOT_SET_UP;
        // The printers' lines in address order, as --identify must print them.
        std::vector<std::pair<int, std::string>> expected;
        // The sort key is the number that starts at the ninth character of the address, so the
        // part before it must be eight characters long. It is compared as a number because as text
        // 10 would come before 9.
        for (const SubnetPrinter& printer : subnet.Printers()) {
            expected.emplace_back(std::stoi(printer.address.substr(8)), "net:" + printer.address + ":9100\t" +
                                                                            ShortModelName(printer.model) +
                                                                            "\t" + printer.serialNumber);
        }
        // The keys 100 and 200 put the two listeners that are not printers among the printers'
        // lines by the same rule.
        expected.emplace_back(
            100, std::string("net:") + PrinterSubnet::GARBAGE_ADDRESS + ":9100\t-\t-\tnot identified");
        expected.emplace_back(
            200, std::string("net:") + PrinterSubnet::SILENT_ADDRESS + ":9100\t-\t-\tnot identified");
        std::sort(expected.begin(), expected.end());

        const CliRun plain = RunCorvaneCli({"discover", PrinterSubnet::NETWORK});
        const std::vector<std::string> found = Lines(plain.out);
        // 22 is the 20 printers and the two other listeners; a listener is reported whether or not
        // it is a printer.
        if (plain.exitCode != 0 || found.size() != 22) return 10;
        for (size_t i = 0; i < found.size(); ++i) {
            // Cutting the expected line at its first tab leaves the target. Without --identify a
            // dash stands for the model and another for the serial number, and the words "not
            // identified" are absent.
            const std::string target = expected[i].second.substr(0, expected[i].second.find('\t'));
            if (found[i] != target + "\t-\t-") return 11;
        }
        // This and the connection counts must be checked before the --identify run, which connects
        // again and does send bytes.
        if (subnet.AnyByteReceived()) return 12;
        if (subnet.Garbage().Connections() != 1 || subnet.Silent().Connections() != 1) return 13;

        const std::string targets = temp.Path() + "/printers.txt";
        const CliRun identified =
            RunCorvaneCli({"discover", PrinterSubnet::NETWORK, "--identify", "-o", targets});
        const std::vector<std::string> lines = Lines(identified.out);
        if (identified.exitCode != 0 || lines.size() != expected.size()) return 14;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] != expected[i].second) return 15;
        }
        // This is the counter-check of the silence above: if nothing were ever recorded, that
        // check would pass whatever discover sent.
        if (!subnet.AnyByteReceived()) return 12;  // the recordings can tell

        const CliRun json = RunCorvaneCli({"discover", PrinterSubnet::NETWORK, "--identify", "--json"});
        size_t printers = 0;
        size_t others = 0;
        for (const std::string& line : Lines(json.out)) {
            // With exceptions turned off, a line that is not JSON gives a discarded value, so it
            // ends as code 16 and not as an exception leaving the body.
            const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
            if (object.is_discarded()) return 16;
            if (object["printer"] == true && object["serial_number"].is_string()) ++printers;
            if (object["printer"] == false && object["model"].is_null()) ++others;
        }
        if (printers != 20 || others != 2) return 16;

        // The targets file names the 20 printers only, and a backup goes through all of them.
        const std::string folder = temp.Path() + "/backup";
        if (std::system(("mkdir " + folder).c_str()) != 0) return CANNOT_SET_UP;
        const CliRun backup = RunCorvaneCli(
            {"receive", "--scope", "all", "--model", "auto", "--yes", "--targets", targets, "-o", folder});
        const std::vector<std::string> results = Lines(backup.out);
        // Exactly 20 lines also shows that the two unidentified listeners were left out of the
        // targets file, as each target has one result line.
        if (backup.exitCode != 0 || results.size() != 20) return 17;
        for (const std::string& line : results) {
            if (line.find("\tok\t") == std::string::npos) return 17;
        }
        return 0;
    });
    if (result == CANNOT_SET_UP) GTEST_SKIP() << "no network namespace or simulators here";
    EXPECT_EQ(result, 0)
        << "10 not 22 hosts found, 11 a line wrong or out of order, 12 a byte sent without "
           "--identify, 13 a listener not connected once, 14/15 --identify lines wrong, 16 JSON "
           "wrong, 17 the -o file did not back up all 20";
}

// An address given on its own is identified without --identify; a printer slower than the
// answer limit is not identified, and is once --answer-time gives it the time.
TEST(Discover, AnAddressOnItsOwnIsIdentifiedWithinTheAnswerTime) {
    // The delay of 1500 lies between the default answer limit and the 3000 given to the second
    // run, so the same printer fails the first and passes the second.
    auto printer = testing::SimulatedPrinter::StartTcp(
        {"--model", "6", "--serial-number", "SLOW0001", "--delay", "1500"});
    ASSERT_TRUE(printer) << testing::SimulatedPrinter::LastError();
    const std::string port = std::to_string(printer->Port());
    const std::string target = "net:127.0.0.1:" + port;
    const CliRun hurried = RunCorvaneCli({"discover", "127.0.0.1", "--port", port});
    // A host that listens but is not identified is a result, not an error, so the exit code stays
    // 0.
    EXPECT_EQ(hurried.exitCode, 0) << hurried.err;
    EXPECT_EQ(hurried.out, target + "\t-\t-\tnot identified\n");
    const CliRun patient = RunCorvaneCli({"discover", "127.0.0.1", "--port", port, "--answer-time", "3000"});
    EXPECT_EQ(patient.exitCode, 0) << patient.err;
    EXPECT_EQ(patient.out, target + "\tLP-400\tSLOW0001\n");
}

// The table pairs arguments with a piece of the expected message. Each is a usage error, exit 2
// with nothing on stdout. The first is refused for size: a /8 holds 16 777 216 addresses, while a
// /16 holds exactly the 65 536 allowed.
TEST(Discover, RefusesNetworksItWouldNotLookAt) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"discover", "10.0.0.0/8"}, "more than the 65 536 addresses"},
        {{"discover", "10.0.0.0/33"}, "give ADDRESS/PREFIX such as 192.168.0.0/24"},
        {{"discover", "10.0.0.0/"}, "give ADDRESS/PREFIX"},
        {{"discover", "printer/24"}, "give ADDRESS/PREFIX"},
        {{"discover", "10.0.0.5:9100"}, "the port is --port"},
        {{"discover", "bad host"}, "give a network (192.168.0.0/24), an address or a host name"},
        {{"discover", "10.0.0.0/24", "--port", "0"}, "--port"},
        {{"discover", "10.0.0.0/24", "--jobs", "2000"}, "--jobs"},
        {{"discover", "10.0.0.0/24", "--answer-time", "50"}, "--answer-time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        const CliRun run = RunCorvaneCli(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace corvane::test
