// The network side of the printer port: names, port numbers, the probe, refused connections.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "port/NetAddress.h"
#include "port/PortWait.h"
#include "port/PrinterPort.h"
#include "port/ReachabilityProbe.h"
#include "support/PortPeers.h"

namespace corvane {
namespace {

in_addr Loopback() {
    in_addr address{};
    address.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

TEST(NetAddress, DottedTextsAreTakenAsTheyAreAndNamesAreLookedUp) {
    EXPECT_EQ(ResolveHost("192.168.0.1"), "192.168.0.1");
    EXPECT_EQ(ResolveHost("localhost"), "127.0.0.1");
    EXPECT_EQ(ResolveHost("printer.invalid"), std::nullopt);
    EXPECT_EQ(ResolveHost(""), std::nullopt);
    // 1.2.3.256 and 1.2.3 are names to the resolver, and no such names exist.
    EXPECT_EQ(ResolveHost("1.2.3.256"), std::nullopt);
    // A part with a leading zero is octal to the system's address parser.
    const std::optional<in_addr> octal = ResolveHostAddress("10.0.0.010");
    ASSERT_TRUE(octal);
    EXPECT_EQ(ntohl(octal->s_addr), 0x0A000008u);
}

TEST(NetAddress, PortNumberKeepsTheLow16Bits) {
    EXPECT_EQ(PortNumberOf("9100"), 9100);
    EXPECT_EQ(PortNumberOf("99999"), 34463);
    EXPECT_EQ(PortNumberOf("65536"), 0);
    EXPECT_EQ(PortNumberOf(""), 0);
}

TEST(NetworkPort, ConnectsToTheLow16BitsOfThePortNumber) {
    test::TcpPeer peer;
    // The same port reached through a number 65536 higher.
    PrinterPort port;
    ConnectionSettings settings = test::NetSettings("127.0.0.1", peer.Port());
    settings.portNumber = std::to_string(peer.Port() + 65536);
    EXPECT_TRUE(port.Open(settings));
    EXPECT_EQ(port.Kind(), PORT_NET);
    EXPECT_EQ(port.DeviceName(), "127.0.0.1");
    EXPECT_TRUE(peer.Accept());
    port.Close(PORT_NET);
    EXPECT_EQ(port.Kind(), PORT_NONE);
}

TEST(NetworkPort, OpenFailsForAClosedPortAndAnUnknownHost) {
    PrinterPort port;
    EXPECT_FALSE(port.Open(test::NetSettings("127.0.0.1", test::UnusedTcpPort())));
    port.Close(PORT_NET);
    EXPECT_FALSE(port.Open(test::NetSettings("printer.invalid", 9100)));
    port.Close(PORT_NET);
    EXPECT_FALSE(port.Open(test::NetSettings("", 9100)));
    port.Close(PORT_NET);
    EXPECT_EQ(port.Kind(), PORT_NONE);
    // The port is usable again after the failures.
    test::TcpPeer peer;
    EXPECT_TRUE(port.Open(test::NetSettings("localhost", peer.Port())));
    port.Close(PORT_NET);
}

TEST(ReachabilityProbe, LoopbackAnswers) {
    bool anyEcho = false;
    for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
        const ProbeOutcome outcome = EchoProbe(Loopback(), type);
        EXPECT_NE(outcome, ProbeOutcome::NoAnswer) << type;
        anyEcho = anyEcho || outcome == ProbeOutcome::Answered;
    }
    test::TcpPeer peer;
    EXPECT_TRUE(TcpProbe(Loopback(), peer.Port()));
    EXPECT_FALSE(TcpProbe(Loopback(), test::UnusedTcpPort()));
    EXPECT_TRUE(ProbeReachable(Loopback(), peer.Port()));
    if (!anyEcho) GTEST_SKIP() << "neither ICMP socket is allowed here; only the TCP fallback was tried";
}

// In a network namespace of its own whose firewall drops ICMP, a printer whose TCP port
// accepts connections still cannot be opened.
TEST(ReachabilityProbe, HostThatDropsEchoRequestsCannotBeOpened) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit codes: 0 as expected, 77 cannot set up, others a failed expectation.
        if (unshare(CLONE_NEWNET) != 0) _exit(77);
        if (std::system("ip link set lo up >/dev/null 2>&1") != 0) _exit(77);
        test::TcpPeer peer;
        PrinterPort port;
        if (!port.Open(test::NetSettings("127.0.0.1", peer.Port()))) _exit(10);  // reachable before the rule
        port.Close(PORT_NET);
        if (std::system(
                "nft add table ip corvane_test >/dev/null 2>&1 && "
                "nft add chain ip corvane_test in '{ type filter hook input priority 0; }' >/dev/null 2>&1 && "
                "nft add rule ip corvane_test in ip protocol icmp drop >/dev/null 2>&1") != 0)
            _exit(77);
        if (!TcpProbe(Loopback(), peer.Port())) _exit(11);  // TCP still accepts
        Stopwatch clock;
        if (port.Open(test::NetSettings("127.0.0.1", peer.Port()))) _exit(12);
        if (clock.MoreThan(PROBE_TIMEOUT_MS + 300)) _exit(13);
        port.Close(PORT_NET);
        // Without the right to any ICMP socket the probe falls back to a TCP connection.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
        if (EchoProbe(Loopback(), SOCK_DGRAM) != ProbeOutcome::Unavailable ||
            EchoProbe(Loopback(), SOCK_RAW) != ProbeOutcome::Unavailable)
            _exit(14);
        if (!port.Open(test::NetSettings("127.0.0.1", peer.Port()))) _exit(15);
        port.Close(PORT_NET);
        if (port.Open(test::NetSettings("127.0.0.1", test::UnusedTcpPort()))) _exit(16);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no network namespace or nftables here";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10 unreachable before the rule, 11 TCP refused, 12 opened, 13 too slow, "
           "14 ICMP sockets still allowed, 15/16 TCP fallback wrong";
}

}  // namespace
}  // namespace corvane
