// The network side of the printer port: names, port numbers, the probe, refused connections.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "port/EchoPackets.h"
#include "port/NetAddress.h"
#include "port/PortWait.h"
#include "port/PrinterPort.h"
#include "port/ReachabilityProbe.h"
#include "support/OwnNetworkNamespace.h"
#include "support/PortPeers.h"
#include "support/SimulatedPrinter.h"

namespace corvane {
namespace {

HostAddress Loopback() {
    in_addr address{};
    address.s_addr = htonl(INADDR_LOOPBACK);
    return Ipv4Address(address);
}

TEST(NetAddress, DottedTextsAreTakenAsTheyAreAndNamesAreLookedUp) {
    EXPECT_EQ(ResolveHost("192.168.0.1"), "192.168.0.1");
    EXPECT_EQ(ResolveHost("localhost"), "127.0.0.1");
    EXPECT_EQ(ResolveHost("printer.invalid"), std::nullopt);
    EXPECT_EQ(ResolveHost(""), std::nullopt);
    // 1.2.3.256 and 1.2.3 are names to the resolver, and no such names exist.
    EXPECT_EQ(ResolveHost("1.2.3.256"), std::nullopt);
    // A part with a leading zero is octal to the system's address parser.
    const std::vector<HostAddress> octal = ResolveHostAddresses("10.0.0.010");
    ASSERT_EQ(octal.size(), 1u);
    EXPECT_EQ(octal.front().Text(), "10.0.0.8");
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

// A frame of the size a full Standard send makes.
const std::string SEND_FRAME(2793, 'f');

// Bytes a socket took are not bytes the printer got: the send succeeds only once the
// printer's TCP has acknowledged every one of them.
TEST(NetworkPort, SendSucceedsOnlyOnceThePrinterHasEveryByte) {
    enum class Printer { Reads, ClosedAtOnce, ResetAtOnce };
    struct Case {
        const char* name;
        size_t size;
        Printer printer;
        int32_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {"reads everything",                 SEND_FRAME.size(), Printer::Reads,        PORT_OK},
        {"closed before the send",           SEND_FRAME.size(), Printer::ClosedAtOnce, PORT_DEVICE_NOT_CONNECTED},
        {"closed before a one-chunk send",   40,                Printer::ClosedAtOnce, PORT_DEVICE_NOT_CONNECTED},
        {"reset before the send",            SEND_FRAME.size(), Printer::ResetAtOnce,  PORT_DEVICE_NOT_CONNECTED},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string frame = SEND_FRAME.substr(0, c.size);
        SCOPED_TRACE(c.name);
        test::TcpPeer peer;
        PrinterPort port;
        ASSERT_TRUE(port.Open(test::NetSettings("127.0.0.1", peer.Port())));
        ASSERT_TRUE(peer.Accept());
        std::string received;
        std::thread reader;
        if (c.printer == Printer::Reads) reader = std::thread([&] { received = peer.ReceiveFor(300); });
        if (c.printer == Printer::ClosedAtOnce) peer.CloseLink();
        if (c.printer == Printer::ResetAtOnce) peer.ResetLink();
        uint32_t written = 0;
        EXPECT_EQ(port.Write(frame.data(), static_cast<uint32_t>(frame.size()), &written), c.expected);
        if (reader.joinable()) reader.join();
        port.Close(PORT_NET);
        if (c.expected == PORT_OK) {
            EXPECT_EQ(written, frame.size());
            EXPECT_EQ(received, frame);
        } else {
            EXPECT_EQ(written, 0u) << "the printer got none of it";
        }
    }
}

// A printer whose window closes after 1152 bytes and that never reads: the rest of the frame
// waits in our send queue, and the send fails once it has not moved for the send time limit.
TEST(NetworkPort, SendIntoAPrinterThatNeverReadsTimesOut) {
    auto printer = testing::SimulatedPrinter::StartTcp({"--never-read"});
    ASSERT_TRUE(printer) << testing::SimulatedPrinter::LastError();
    PrinterPort port;
    ASSERT_TRUE(port.Open(test::NetSettings("127.0.0.1", static_cast<uint16_t>(printer->Port()))));
    uint32_t written = 0;
    Stopwatch clock;
    EXPECT_EQ(port.Write(SEND_FRAME.data(), static_cast<uint32_t>(SEND_FRAME.size()), &written),
              PORT_TIMEOUT);
    const int64_t elapsedMs = clock.ElapsedMicroseconds() / 1000;
    EXPECT_GE(elapsedMs, WRITE_TIMEOUT_MS);
    EXPECT_LT(elapsedMs, WRITE_TIMEOUT_MS + 600);
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, SEND_FRAME.size()) << "written counts what the printer acknowledged";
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

// An echo message to loopback from a raw socket, its checksum summed over a copy of its bytes:
// reading the header through another type let the optimiser drop the type field from the sum.
bool SendEcho(int rawSocket, uint8_t type, uint16_t identifier, uint16_t sequence) {
    icmphdr message{};
    message.type = type;
    message.un.echo.id = htons(identifier);
    message.un.echo.sequence = htons(sequence);
    unsigned char bytes[sizeof message];
    std::memcpy(bytes, &message, sizeof message);
    uint32_t sum = 0;
    for (size_t k = 0; k < sizeof bytes; k += 2) sum += uint32_t{bytes[k]} | uint32_t{bytes[k + 1]} << 8;
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    message.checksum = static_cast<uint16_t>(~sum);
    const HostAddress target = Loopback();
    return sendto(rawSocket, &message, sizeof message, 0, target.Address(), target.length) ==
           static_cast<ssize_t>(sizeof message);
}

// The ICMP header of what a raw socket delivered, or nothing.
std::optional<icmphdr> IcmpOf(const unsigned char* packet, ssize_t got) {
    if (got < static_cast<ssize_t>(sizeof(iphdr))) return std::nullopt;
    const size_t header = size_t{reinterpret_cast<const iphdr*>(packet)->ihl} * 4;
    if (static_cast<size_t>(got) < header + sizeof(icmphdr)) return std::nullopt;
    icmphdr message;
    std::memcpy(&message, packet + header, sizeof message);
    return message;
}

// Many probes at once share the raw ICMP stream: each socket must hear only the replies to its
// own identifier, not the others' replies nor, on loopback, every request.
TEST(ReachabilityProbe, ARawSocketHearsOnlyRepliesToItsIdentifier) {
    const int listener = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_ICMP);
    if (listener < 0) GTEST_SKIP() << "raw ICMP sockets are not allowed here";
    const int sender = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    ASSERT_GE(sender, 0);
    // Another run of this test elsewhere on the machine shares loopback: its own identifier.
    const uint16_t IDENTIFIER = static_cast<uint16_t>(getpid());
    constexpr uint16_t OURS = 7;
    ASSERT_TRUE(KeepOnlyEchoReplies(listener, IDENTIFIER));
    // An earlier probe's of this socket (sorted out later by its sequence), a stranger's, ours.
    for (const auto& [identifier, sequence] : {std::pair<uint16_t, uint16_t>{IDENTIFIER, OURS - 1},
                                               {static_cast<uint16_t>(IDENTIFIER + 1), OURS},
                                               {IDENTIFIER, OURS}})
        ASSERT_TRUE(SendEcho(sender, ICMP_ECHO, identifier, sequence));
    std::vector<std::pair<int, int>> heard;  // type, sequence
    unsigned char packet[1500];
    while (WaitReadyOrCancelled(listener, POLLIN, 200, nullptr) == WaitOutcome::Ready) {
        const ssize_t got = recv(listener, packet, sizeof packet, MSG_DONTWAIT);
        if (got < 0) continue;
        const std::optional<icmphdr> message = IcmpOf(packet, got);
        ASSERT_TRUE(message);
        heard.emplace_back(message->type, ntohs(message->un.echo.sequence));
    }
    close(sender);
    close(listener);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{ICMP_ECHOREPLY, OURS - 1}, {ICMP_ECHOREPLY, OURS}}));
}

size_t OpenDescriptors() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// A thread's probes share one socket of each kind, and it goes when the thread ends.
TEST(ReachabilityProbe, AThreadKeepsOneSocketForItsProbesUntilItEnds) {
    const size_t before = OpenDescriptors();
    bool answered = false;
    size_t during = 0;
    std::thread([&] {
        for (int probe = 0; probe < 3; ++probe)
            for (const int type : {SOCK_DGRAM, SOCK_RAW})
                answered |= EchoProbe(Loopback(), type) == ProbeOutcome::Answered;
        during = OpenDescriptors();
    }).join();
    if (!answered) GTEST_SKIP() << "neither ICMP socket is allowed here";
    EXPECT_GE(during, before + 1);
    EXPECT_LE(during, before + 2) << "one socket of each kind, not one a probe";
    EXPECT_EQ(OpenDescriptors(), before);
}

// An IPv6 address gets an ICMPv6 echo on either kind of socket; a host that ignores ICMPv6
// echo requests gives no answer, whatever it does with ICMP ones.
TEST(ReachabilityProbe, AnIpv6AddressIsProbedWithIcmpv6Echo) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
    const int result = test::RunInOwnNetworkNamespace([] {
        if (std::system("echo '0 0' >/proc/sys/net/ipv4/ping_group_range") != 0) return test::CANNOT_SET_UP;
        const std::vector<HostAddress> loopback = ResolveHostAddresses("::1");
        if (loopback.size() != 1 || loopback.front().Family() != AF_INET6) return 10;
        for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
            if (EchoProbe(loopback.front(), type) != ProbeOutcome::Answered) return 11;
        }
        if (std::system("echo 1 >/proc/sys/net/ipv6/icmp/echo_ignore_all") != 0) return test::CANNOT_SET_UP;
        for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
            if (EchoProbe(loopback.front(), type, 100) != ProbeOutcome::NoAnswer) return 12;
        }
        if (EchoProbe(Loopback(), SOCK_RAW) != ProbeOutcome::Answered) return 13;
        return 0;
    });
    if (result == test::CANNOT_SET_UP) GTEST_SKIP() << "no network namespace with IPv6 here";
    EXPECT_EQ(result, 0) << "10 ::1 not read as one IPv6 address, 11 no ICMPv6 answer, 12 an answer while "
                            "ICMPv6 echo is ignored, 13 ICMP echo ignored with it";
}

// A host that answers late: the reply to a probe that gave up reaches the socket during the
// next probe, which must not take it for its own; a timely reply still counts after it.
TEST(ReachabilityProbe, ALateReplyToAnEarlierProbeDoesNotAnswerTheNext) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
    const int result = test::RunInOwnNetworkNamespace([] {
        // This host answers no echo of its own accord; the test plays it. Datagram ICMP
        // sockets are allowed to root's group, so both kinds are tried.
        if (std::system("echo 1 >/proc/sys/net/ipv4/icmp_echo_ignore_all && "
                        "echo '0 0' >/proc/sys/net/ipv4/ping_group_range") != 0)
            return test::CANNOT_SET_UP;
        const int listener = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_ICMP);
        const int sender = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (listener < 0 || sender < 0) return test::CANNOT_SET_UP;
        for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
            // The host leaves the first request unanswered, answers the second with a reply
            // to the first, and the third at once.
            std::atomic<bool> stop{false};
            std::thread host([&] {
                std::vector<std::pair<uint16_t, uint16_t>> requests;  // identifier, sequence
                unsigned char packet[1500];
                while (!stop) {
                    if (WaitReadyOrCancelled(listener, POLLIN, 20, nullptr) != WaitOutcome::Ready) continue;
                    const std::optional<icmphdr> message =
                        IcmpOf(packet, recv(listener, packet, sizeof packet, MSG_DONTWAIT));
                    if (!message || message->type != ICMP_ECHO) continue;
                    requests.emplace_back(ntohs(message->un.echo.id), ntohs(message->un.echo.sequence));
                    if (requests.size() == 2)
                        SendEcho(sender, ICMP_ECHOREPLY, requests[0].first, requests[0].second);
                    if (requests.size() == 3)
                        SendEcho(sender, ICMP_ECHOREPLY, requests[2].first, requests[2].second);
                }
            });
            const ProbeOutcome unanswered = EchoProbe(Loopback(), type, 100);
            const ProbeOutcome late = EchoProbe(Loopback(), type, 200);
            const ProbeOutcome answered = EchoProbe(Loopback(), type);
            stop = true;
            host.join();
            if (unanswered == ProbeOutcome::Unavailable) continue;
            if (unanswered != ProbeOutcome::NoAnswer) return 10;
            if (late != ProbeOutcome::NoAnswer) return 11;
            if (answered != ProbeOutcome::Answered) return 12;
        }
        return 0;
    });
    if (result == test::CANNOT_SET_UP) GTEST_SKIP() << "no network namespace here";
    EXPECT_EQ(result, 0)
        << "10 the first probe answered, 11 a late reply taken for the next probe, 12 a timely reply missed";
}

size_t RawSocketsInNamespace() {
    std::ifstream table("/proc/net/raw");
    size_t lines = 0;
    for (std::string line; std::getline(table, line);) ++lines;
    return lines > 0 ? lines - 1 : 0;  // after the heading
}

// A fleet's probes at once on one shared raw socket: 150 hosts that answer and 50 whose echo
// requests a firewall drops, each probe told its own host's answer, and a cancel among them
// ends its probe at once.
TEST(ReachabilityProbe, ManyProbesAtOnceOnTheSharedSocketEachGetTheirOwnAnswer) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
    const int result = test::RunInOwnNetworkNamespace([] {
        if (std::system("nft add table ip corvane_test >/dev/null 2>&1 && "
                        "nft add chain ip corvane_test in '{ type filter hook input priority 0; }' "
                        ">/dev/null 2>&1 && nft add rule ip corvane_test in ip daddr 127.0.1.0/24 "
                        "icmp type echo-request drop >/dev/null 2>&1") != 0)
            return test::CANNOT_SET_UP;
        constexpr int ANSWERING = 150;
        constexpr int SILENT = 50;
        std::vector<HostAddress> hosts;
        for (int k = 0; k < ANSWERING + SILENT; ++k) {
            in_addr address{};
            address.s_addr = htonl(k < ANSWERING ? 0x7F000001 + k : 0x7F000101 + (k - ANSWERING));
            hosts.push_back(Ipv4Address(address));
        }
        std::vector<ProbeOutcome> outcomes(hosts.size(), ProbeOutcome::Unavailable);
        CancelToken cancel;
        int64_t cancelledAfterMs = 0;
        size_t sharedSockets = 0;
        {
            const SharedProbeSockets sharing;
            std::vector<std::thread> probes;
            for (size_t k = 0; k < hosts.size(); ++k)
                probes.emplace_back([&, k] {
                    Stopwatch clock;
                    const bool cancelled = k + 1 == hosts.size();
                    outcomes[k] =
                        EchoProbe(hosts[k], SOCK_RAW, PROBE_TIMEOUT_MS, cancelled ? &cancel : nullptr);
                    if (cancelled) cancelledAfterMs = clock.ElapsedMicroseconds() / 1000;
                });
            PauseMs(50);
            cancel.Cancel();
            for (std::thread& probe : probes) probe.join();
            sharedSockets = RawSocketsInNamespace();
        }
        if (outcomes.front() == ProbeOutcome::Unavailable) return test::CANNOT_SET_UP;
        for (size_t k = 0; k < hosts.size(); ++k) {
            const ProbeOutcome expected = k < ANSWERING ? ProbeOutcome::Answered : ProbeOutcome::NoAnswer;
            if (outcomes[k] != expected) return k < ANSWERING ? 10 : 11;
        }
        if (cancelledAfterMs >= PROBE_TIMEOUT_MS) return 12;
        if (sharedSockets != 1) return 13;
        if (RawSocketsInNamespace() != 0) return 14;
        return 0;
    });
    if (result == test::CANNOT_SET_UP) GTEST_SKIP() << "no network namespace, nftables or raw sockets here";
    EXPECT_EQ(result, 0) << "10 an answering host not answered, 11 a silent host answered, 12 the cancel "
                            "waited out the limit, 13 not one socket shared by all, 14 left open after";
}

// A fleet begins to share once it grows: a thread that probed on a raw socket of its own
// gives that one up at its first shared probe (else it would go on receiving every reply and
// hold a descriptor more than the fleet's budget counts), and takes one again after the sharing.
TEST(ReachabilityProbe, AThreadsOwnRawSocketGivesWayToTheSharedOne) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
    const int result = test::RunInOwnNetworkNamespace([] {
        const ProbeOutcome alone = EchoProbe(Loopback(), SOCK_RAW);
        if (alone == ProbeOutcome::Unavailable) return test::CANNOT_SET_UP;
        if (alone != ProbeOutcome::Answered || RawSocketsInNamespace() != 1) return 10;
        {
            const SharedProbeSockets sharing;
            if (EchoProbe(Loopback(), SOCK_RAW) != ProbeOutcome::Answered) return 11;
            if (RawSocketsInNamespace() != 1) return 12;
        }
        if (RawSocketsInNamespace() != 0) return 13;
        if (EchoProbe(Loopback(), SOCK_RAW) != ProbeOutcome::Answered || RawSocketsInNamespace() != 1)
            return 14;
        return 0;
    });
    if (result == test::CANNOT_SET_UP) GTEST_SKIP() << "no network namespace or raw sockets here";
    EXPECT_EQ(result, 0) << "10 no own socket alone, 11 no answer shared, 12 the own socket kept beside the "
                            "shared one, 13 a socket left after the sharing, 14 no own socket again";
}

// In a network namespace of its own whose firewall drops ICMP, a printer whose TCP port
// accepts connections still cannot be opened.
TEST(ReachabilityProbe, HostThatDropsEchoRequestsCannotBeOpened) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
    const int result = test::RunInOwnNetworkNamespace([] {
        test::TcpPeer peer;
        PrinterPort port;
        if (!port.Open(test::NetSettings("127.0.0.1", peer.Port()))) return 10;  // reachable before the rule
        port.Close(PORT_NET);
        if (!test::DropIcmp()) return test::CANNOT_SET_UP;
        if (!TcpProbe(Loopback(), peer.Port())) return 11;  // TCP still accepts
        Stopwatch clock;
        if (port.Open(test::NetSettings("127.0.0.1", peer.Port()))) return 12;
        if (clock.MoreThan(PROBE_TIMEOUT_MS + 300)) return 13;
        port.Close(PORT_NET);
        // Without the right to any ICMP socket the probe falls back to a TCP connection.
        if (setgid(65534) != 0 || setuid(65534) != 0) return test::CANNOT_SET_UP;
        if (EchoProbe(Loopback(), SOCK_DGRAM) != ProbeOutcome::Unavailable ||
            EchoProbe(Loopback(), SOCK_RAW) != ProbeOutcome::Unavailable)
            return 14;
        if (!port.Open(test::NetSettings("127.0.0.1", peer.Port()))) return 15;
        port.Close(PORT_NET);
        if (port.Open(test::NetSettings("127.0.0.1", test::UnusedTcpPort()))) return 16;
        return 0;
    });
    if (result == test::CANNOT_SET_UP) GTEST_SKIP() << "no network namespace or nftables here";
    EXPECT_EQ(result, 0) << "10 unreachable before the rule, 11 TCP refused, 12 opened, 13 too slow, "
                            "14 ICMP sockets still allowed, 15/16 TCP fallback wrong";
}

}  // namespace
}  // namespace corvane
