#include "port/ReachabilityProbe.h"

#include <linux/filter.h>
// Not <netinet/ip_icmp.h>: its icmphdr clashes with this one, which comes with ICMP_FILTER.
#include <linux/icmp.h>
#include <netinet/ip.h>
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

// The ICMP socket of one kind that a thread keeps for all its probes: opening a socket and
// fitting it with its filter (which the kernel compiles anew for every socket) costs more
// than the probe itself. Closed when the thread ends.
class EchoSocket {
public:
    EchoSocket() = default;
    EchoSocket(const EchoSocket&) = delete;
    EchoSocket& operator=(const EchoSocket&) = delete;
    ~EchoSocket() { Close(); }

    // The socket, opened on first use; -1 with errno set when the system gives none. One
    // inherited by a child process, or opened under another effective user (a process that
    // gave up root's rights), is not used: the probe gets what a new socket would.
    int Open(int socketType);
    void Close();
    // A raw socket's echo identifier, its own among the process's sockets so that its filter
    // lets only its own replies through; a datagram socket's identifier is the kernel's.
    uint16_t Identifier() const { return m_identifier; }

private:
    int m_fd = -1;
    pid_t m_process = 0;
    uid_t m_user = 0;
    uint16_t m_identifier = 0;
};

// How many raw sockets the process has opened: each gets an identifier of its own.
std::atomic<uint16_t> g_rawSockets{0};

int EchoSocket::Open(int socketType) {
    const pid_t process = getpid();
    const uid_t user = geteuid();
    if (m_fd >= 0 && m_process == process && m_user == user) return m_fd;
    Close();
    const int fd = socket(AF_INET, socketType | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_ICMP);
    if (fd < 0) return -1;
    const int ttl = PROBE_TTL;
    setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    m_identifier = 0;
    if (socketType == SOCK_RAW) {
        // Spread over the identifiers, starting at the process's own.
        m_identifier = static_cast<uint16_t>(process + 0x9E37 * g_rawSockets++);
        // A raw socket sees every ICMP message of the machine: the probes of a fleet would each
        // wake for all the others' replies. The type filter spares the kernel a copy of every
        // other message for every such socket (on loopback, every request); where the filters
        // cannot be set, IsOurReply still sorts them.
        const icmp_filter onlyReplies{~(1U << ICMP_ECHOREPLY)};
        setsockopt(fd, SOL_RAW, ICMP_FILTER, &onlyReplies, sizeof onlyReplies);
        KeepOnlyEchoReplies(fd, m_identifier);
    }
    m_fd = fd;
    m_process = process;
    m_user = user;
    return fd;
}

void EchoSocket::Close() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
}

thread_local EchoSocket t_datagramSocket;
thread_local EchoSocket t_rawSocket;

}  // namespace

bool KeepOnlyEchoReplies(int fd, uint16_t identifier) {
    // The raw socket delivers the IP header first: X = its length, then the ICMP type and the
    // identifier at X and X + 4.
    sock_filter code[] = {
        BPF_STMT(BPF_LDX | BPF_B | BPF_MSH, 0),
        BPF_STMT(BPF_LD | BPF_B | BPF_IND, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ICMP_ECHOREPLY, 0, 3),
        BPF_STMT(BPF_LD | BPF_H | BPF_IND, 4),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, identifier, 0, 1),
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
    EchoSocket& kept = socketType == SOCK_DGRAM ? t_datagramSocket : t_rawSocket;
    const int fd = kept.Open(socketType);
    if (fd < 0) {
        // Running out of descriptors passes; a refusal does not.
        if (errno == EACCES || errno == EPERM || errno == EPROTONOSUPPORT || errno == ESOCKTNOSUPPORT)
            Refused(socketType) = true;
        return ProbeOutcome::Unavailable;
    }
    // Replies to this socket's earlier probes that came too late may still be queued: only
    // this probe's sequence counts.
    const uint16_t identifier = kept.Identifier();
    const uint16_t sequence = ++g_echoSequence;
    icmphdr request{};
    request.type = ICMP_ECHO;
    request.code = 0;
    request.un.echo.id = htons(identifier);
    request.un.echo.sequence = htons(sequence);
    request.checksum = InternetChecksum(reinterpret_cast<const unsigned char*>(&request), sizeof request);

    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr = address;
    if (sendto(fd, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target) !=
        static_cast<ssize_t>(sizeof request)) {
        kept.Close();
        return ProbeOutcome::NoAnswer;
    }
    Stopwatch clock;
    unsigned char packet[1500];
    // Read before each wait: a near host's reply is often queued by the time sendto returns.
    while (!IsCancelled(cancel)) {
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t got =
            recvfrom(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got >= 0 &&
            IsOurReply(packet, static_cast<size_t>(got), socketType, from, address, identifier, sequence))
            return ProbeOutcome::Answered;
        if (got < 0 && errno != EAGAIN && errno != EINTR) {
            // An ICMP error for our request (unreachable, ...) arrives as a failed receive; the
            // next probe starts on a socket without it.
            kept.Close();
            break;
        }
        if (clock.MoreThan(static_cast<uint32_t>(timeoutMs))) break;
        if (got >= 0) continue;
        const int waitMs = clock.WaitMs(static_cast<uint32_t>(timeoutMs), static_cast<uint32_t>(timeoutMs));
        if (WaitReadyOrCancelled(fd, POLLIN, waitMs, cancel) != WaitOutcome::Ready) break;
    }
    return ProbeOutcome::NoAnswer;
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
