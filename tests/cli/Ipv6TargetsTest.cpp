// IPv6 printers: send, receive and diff against a simulator on ::1, the bracket forms in
// target URIs, --net and --targets, and a host name whose addresses are tried one by one.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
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

std::string DarknessFile(const TempFolder& temp, const std::string& value) {
    return temp.File("darkness-" + value + ".prn",
                     std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t" + value + "\r\nEND\r\n");
}

TEST(Ipv6Targets, SendReceiveAndDiffReachASimulatorOnIpv6Loopback) {
    auto printer = SimulatedPrinter::StartTcp({"--host", "::1", "--model", "10"});
    if (!printer) GTEST_SKIP() << "no IPv6 loopback here: " << SimulatedPrinter::LastError();
    const TempFolder temp("corvane-cli-ipv6");
    const std::string port = std::to_string(printer->Port());
    const std::string bracketed = "[::1]:" + port;

    const CliRun sent =
        RunCorvaneCli({"send", DarknessFile(temp, "14"), "--model", "10", "--yes", "--net", bracketed});
    EXPECT_EQ(sent.exitCode, 0) << sent.err;
    const CliRun received =
        RunCorvaneCli({"receive", "--scope", "standard", "--model", "10", "--yes", "net:" + bracketed});
    ASSERT_EQ(received.exitCode, 0) << received.err;
    EXPECT_NE(received.out.find("PRINT DARKNESS\t:\t14\r\n"), std::string::npos);

    const std::string backup = temp.Path() + "/backup.prn";
    ASSERT_EQ(RunCorvaneCli(
                  {"receive", "--scope", "all", "--model", "10", "--yes", "net:" + bracketed, "-o", backup})
                  .exitCode,
              0);
    const CliRun same = RunCorvaneCli({"diff", backup, "net:" + bracketed, "--model", "10"});
    EXPECT_EQ(same.exitCode, 0) << same.out << same.err;
    const CliRun differs =
        RunCorvaneCli({"diff", DarknessFile(temp, "9"), "net:" + bracketed, "--model", "10"});
    EXPECT_EQ(differs.exitCode, 1) << differs.err;
    EXPECT_NE(differs.out.find("PRINT DARKNESS\t9\t14\n"), std::string::npos);

    // A --targets line in brackets; its result line names the printer as written.
    const std::string targets = temp.File("printers.txt", "# the IPv6 one\n" + bracketed + "\n");
    const CliRun fleet =
        RunCorvaneCli({"send", DarknessFile(temp, "15"), "--model", "10", "--yes", "--targets", targets});
    EXPECT_EQ(fleet.exitCode, 0) << fleet.err;
    EXPECT_EQ(fleet.out, bracketed + "\tok\n");
}

// A resolver file of the test's own, bound over /etc/hosts in a mount and network namespace
// of its own: "both.test" resolves to ::1 and 127.0.0.1, "six.test" to ::1 alone.
TEST(Ipv6Targets, AHostNameIsTriedAddressByAddress) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a namespace of its own";
    const TempFolder temp("corvane-cli-ipv6-names");
    const std::string hosts = temp.File("hosts", "::1 both.test six.test\n127.0.0.1 both.test localhost\n");
    const std::string request = DarknessFile(temp, "12");
    const int result = RunInOwnNetworkNamespace([&] {
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(hosts.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0)
            return CANNOT_SET_UP;
        // Only on IPv4: the IPv6 address of both.test refuses the connection, the next one takes it.
        auto ipv4 = SimulatedPrinter::StartTcp({"--model", "10"});
        auto ipv6 =
            SimulatedPrinter::StartTcp({"--host", "::1", "--model", "10", "--serial-number", "SIX0000006"});
        if (!ipv4 || !ipv6) return CANNOT_SET_UP;
        const CliRun both = RunCorvaneCli({"send", request, "--model", "10", "--yes", "--net",
                                           "both.test:" + std::to_string(ipv4->Port())});
        if (both.exitCode != 0) return 10;
        const CliRun six = RunCorvaneCli(
            {"receive", "--scope", "information", "--yes", "net:six.test:" + std::to_string(ipv6->Port())});
        if (six.exitCode != 0 || six.out.find("Serial Number: SIX0000006\n") != 0) return 11;
        // No address of six.test listens there: the connection fails with code 30.
        const CliRun none = RunCorvaneCli(
            {"receive", "--scope", "information", "--yes", "net:six.test:" + std::to_string(ipv4->Port())});
        if (none.exitCode != 1 || none.err.find("code : 30") == std::string::npos) return 12;
        return 0;
    });
    if (result == CANNOT_SET_UP) GTEST_SKIP() << "no namespace, resolver file or IPv6 loopback here";
    EXPECT_EQ(result, 0) << "10 the second address not tried, 11 the IPv6-only name not reached, "
                            "12 a name none of whose addresses listens reached";
}

}  // namespace
}  // namespace corvane::test
