#include "port/ReachabilityProbe.h"

#include <linux/filter.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "port/PortWait.h"

namespace corvane {

namespace {

std::atomic<uint16_t> g_echoSequence{0};
// A kind of ICMP socket the system refused this process (not allowed, not offered): later
// probes, the other printers of a fleet among them, go straight to the next kind.
std::atomic<bool> g_datagramRefused{false};
std::atomic<bool> g_rawRefused{false};

std::atomic<bool>& Refused(int socketType) {
    return socketType == SOCK_DGRAM ? g_datagramRefused : g_rawRefused;
}

uint16_t InternetChecksum(const unsigned char* data, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2) sum += uint32_t(data[i]) << 8 | data[i + 1];
    if (length % 2) sum += uint32_t(data[length - 1]) << 8;
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(static_cast<uint16_t>(~sum));
}

// The ICMP message inside what a socket delivered: raw sockets deliver the IP header too.
const icmphdr* IcmpPart(const unsigned char* packet, size_t length, int socketType, size_t& icmpLength) {
    size_t offset = 0;
    if (socketType == SOCK_RAW) {
        if (length < sizeof(iphdr)) return nullptr;
        offset = size_t{reinterpret_cast<const iphdr*>(packet)->ihl} * 4;
    }
    if (length < offset + sizeof(icmphdr)) return nullptr;
    icmpLength = length - offset;
    return reinterpret_cast<const icmphdr*>(packet + offset);
}

bool IsOurReply(const unsigned char* packet, size_t length, int socketType, const sockaddr_in& from,
                in_addr address, uint16_t identifier, uint16_t sequence) {
    size_t icmpLength = 0;
    const icmphdr* reply = IcmpPart(packet, length, socketType, icmpLength);
    if (reply == nullptr || reply->type != ICMP_ECHOREPLY || reply->code != 0) return false;
    if (ntohs(reply->un.echo.sequence) != sequence) return false;
    // A datagram socket gets only its own replies (the kernel owns the identifier); a raw
    // socket sees every ICMP message, our own request on loopback included.
    if (socketType == SOCK_RAW) {
        if (from.sin_addr.s_addr != address.s_addr) return false;
        if (ntohs(reply->un.echo.id) != identifier) return false;
    }
    return true;
}

}  // namespace

bool KeepOnlyEchoReplies(int fd, uint16_t identifier, uint16_t sequence) {
    // The raw socket delivers the IP header first: X = its length, then the ICMP type, the
    // identifier and the sequence at X, X + 4 and X + 6.
    sock_filter code[] = {
        BPF_STMT(BPF_LDX | BPF_B | BPF_MSH, 0),
        BPF_STMT(BPF_LD | BPF_B | BPF_IND, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ICMP_ECHOREPLY, 0, 5),
        BPF_STMT(BPF_LD | BPF_H | BPF_IND, 4),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, identifier, 0, 3),
        BPF_STMT(BPF_LD | BPF_H | BPF_IND, 6),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, sequence, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, 0xFFFF),
        BPF_STMT(BPF_RET | BPF_K, 0),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(code)), code};
    if (setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) != 0) return false;
    // What arrived before the filter was in place is dropped unread.
    unsigned char packet[1500];
    while (recv(fd, packet, sizeof packet, MSG_DONTWAIT) >= 0) {
    }
    return true;
}

ProbeOutcome EchoProbe(in_addr address, int socketType, int timeoutMs, const CancelToken* cancel) {
    if (Refused(socketType)) return ProbeOutcome::Unavailable;
    const int fd = socket(AF_INET, socketType | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_ICMP);
    if (fd < 0) {
        // Running out of descriptors passes; a refusal does not.
        if (errno == EACCES || errno == EPERM || errno == EPROTONOSUPPORT || errno == ESOCKTNOSUPPORT)
            Refused(socketType) = true;
        return ProbeOutcome::Unavailable;
    }
    const int ttl = PROBE_TTL;
    setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);

    const uint16_t identifier = static_cast<uint16_t>(getpid());
    const uint16_t sequence = ++g_echoSequence;
    // A raw socket sees every ICMP message of the machine: many probes at once would each wake
    // for all the others' replies. Where the filter cannot be set, IsOurReply still sorts them.
    if (socketType == SOCK_RAW) KeepOnlyEchoReplies(fd, identifier, sequence);
    icmphdr request{};
    request.type = ICMP_ECHO;
    request.code = 0;
    request.un.echo.id = htons(identifier);
    request.un.echo.sequence = htons(sequence);
    request.checksum = InternetChecksum(reinterpret_cast<const unsigned char*>(&request), sizeof request);

    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr = address;
    ProbeOutcome outcome = ProbeOutcome::NoAnswer;
    if (sendto(fd, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target) ==
        static_cast<ssize_t>(sizeof request)) {
        Stopwatch clock;
        unsigned char packet[1500];
        while (!clock.MoreThan(static_cast<uint32_t>(timeoutMs))) {
            const int waitMs =
                clock.WaitMs(static_cast<uint32_t>(timeoutMs), static_cast<uint32_t>(timeoutMs));
            if (WaitReadyOrCancelled(fd, POLLIN, waitMs, cancel) != WaitOutcome::Ready) break;
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t got =
                recvfrom(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (got < 0) {
                // An ICMP error for our request (unreachable, ...) arrives as a failed receive.
                if (errno == EAGAIN || errno == EINTR) continue;
                break;
            }
            if (IsOurReply(packet, static_cast<size_t>(got), socketType, from, address, identifier,
                           sequence)) {
                outcome = ProbeOutcome::Answered;
                break;
            }
        }
    }
    close(fd);
    return outcome;
}

bool TcpProbe(in_addr address, uint16_t port, int timeoutMs, const CancelToken* cancel) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr = address;
    target.sin_port = htons(port);
    bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    if (!connected && errno == EINPROGRESS) {
        const bool ready = WaitReadyOrCancelled(fd, POLLOUT, timeoutMs, cancel) == WaitOutcome::Ready;
        int error = 0;
        socklen_t length = sizeof error;
        connected = ready && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    close(fd);
    return connected;
}

bool ProbeReachable(in_addr address, uint16_t port, const CancelToken* cancel) {
    for (const int socketType : {SOCK_DGRAM, SOCK_RAW}) {
        const ProbeOutcome outcome = EchoProbe(address, socketType, PROBE_TIMEOUT_MS, cancel);
        if (outcome != ProbeOutcome::Unavailable) return outcome == ProbeOutcome::Answered;
    }
    return TcpProbe(address, port, PROBE_TIMEOUT_MS, cancel);
}

}  // namespace corvane
