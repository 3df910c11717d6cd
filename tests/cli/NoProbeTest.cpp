// --no-probe: a printer on a network that drops ICMP echo fails the reachability check, and
// is reached all the same once the check is skipped.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "CliRunner.h"
#include "protocol/WireConstants.h"
#include "support/OwnNetworkNamespace.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

using testing::SimulatedPrinter;

TEST(NoProbe, APrinterBehindAnEchoDroppingFirewallIsReachedWithoutTheCheck) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
    const TempFolder temp("corvane-cli-no-probe");
    // Written once, before the namespace is entered, and shared by the three sends below.
    const std::string file =
        temp.File("in.prn", std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t14\r\nEND\r\n");
    // The lambda reports through its return value: 0 for success, CANNOT_SET_UP for a skip, and 10
    // to 13 for the first step that failed. Later steps do not run after a failure.
    const int result = RunInOwnNetworkNamespace([&] {
        // The echo has to be dropped before the first send, or the reachability check would
        // succeed and step 10 would fail.
        if (!DropIcmp()) return CANNOT_SET_UP;
        auto printer = SimulatedPrinter::StartTcp();
        if (!printer) return CANNOT_SET_UP;
        const std::string net = "127.0.0.1:" + std::to_string(printer->Port());
        // With the check on, the send has to fail with code 30 although the printer is listening,
        // and the message has to point the user to --no-probe.
        const CliRun checked = RunCorvaneCli({"send", file, "--yes", "--net", net});
        if (checked.exitCode != 1 || checked.err.find("code : 30") == std::string::npos ||
            checked.err.find("--no-probe") == std::string::npos)
            return 10;
        const CliRun skipped = RunCorvaneCli({"send", file, "--yes", "--no-probe", "--net", net});
        if (skipped.exitCode != 0) return 11;
        const CliRun received =
            RunCorvaneCli({"receive", "--scope", "information", "--yes", "--no-probe", "--net", net});
        // Comparing with 0 demands that the answer starts with the serial number; text found
        // further on, or not found at all, fails too.
        if (received.exitCode != 0 || received.out.find("Serial Number: ") != 0) return 12;
        // The same address twice makes this a send to several printers, which reports one "ok"
        // line for each --net given. The option has to take effect there as well.
        const CliRun several =
            RunCorvaneCli({"send", file, "--yes", "--no-probe", "--net", net, "--net", net});
        if (several.exitCode != 0 || several.out != net + "\tok\n" + net + "\tok\n") return 13;
        return 0;
    });
    // A missing facility on this machine is a skip, so it cannot be mistaken for a printer that
    // was not reached.
    if (result == CANNOT_SET_UP) GTEST_SKIP() << "no network namespace or nftables here";
    EXPECT_EQ(result, 0)
        << "10 reached with the check or no hint at --no-probe, 11 send, 12 receive, 13 several printers "
           "not reached without it";
}

}  // namespace
}  // namespace corvane::test
