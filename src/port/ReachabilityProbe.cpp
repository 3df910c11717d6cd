#include "port/ReachabilityProbe.h"

// Not <netinet/ip_icmp.h>: its icmphdr clashes with this one, which comes with ICMP_FILTER.
#include <linux/icmp.h>
#include <netinet/icmp6.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "port/EchoPackets.h"
#include "port/PortWait.h"

namespace corvane {

namespace {

std::atomic<uint16_t> g_echoSequence{0};
// A kind of ICMP socket the system refused this process (not allowed, not offered): later
// probes, the other printers of a fleet among them, go straight to the next kind. Per family:
// a system may offer ICMPv6 sockets and not ICMP ones, or the other way round.
std::atomic<bool> g_refused[2][2]{};

std::atomic<bool>& Refused(int family, int socketType) {
    return g_refused[IsIpv6(family)][socketType == SOCK_RAW];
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
    int Open(int family, int socketType);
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

int EchoSocket::Open(int family, int socketType) {
    const pid_t process = getpid();
    const uid_t user = geteuid();
    if (m_fd >= 0 && m_process == process && m_user == user) return m_fd;
    Close();
    const int protocol = IsIpv6(family) ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
    const int fd = socket(family, socketType | SOCK_CLOEXEC | SOCK_NONBLOCK, protocol);
    if (fd < 0) return -1;
    const int ttl = PROBE_TTL;
    if (IsIpv6(family)) {
        setsockopt(fd, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &ttl, sizeof ttl);
    } else {
        setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    }
    m_identifier = 0;
    if (socketType == SOCK_RAW) {
        // Spread over the identifiers, starting at the process's own.
        m_identifier = static_cast<uint16_t>(process + 0x9E37 * g_rawSockets++);
        // A raw socket sees every ICMP message of the machine: the probes of a fleet would each
        // wake for all the others' replies. The type filter spares the kernel a copy of every
        // other message for every such socket (on loopback, every request); where the filters
        // cannot be set, IsOurReply still sorts them.
        if (IsIpv6(family)) {
            icmp6_filter onlyReplies{};
            ICMP6_FILTER_SETBLOCKALL(&onlyReplies);
            ICMP6_FILTER_SETPASS(ICMP6_ECHO_REPLY, &onlyReplies);
            setsockopt(fd, IPPROTO_ICMPV6, ICMP6_FILTER, &onlyReplies, sizeof onlyReplies);
        } else {
            const icmp_filter onlyReplies{~(1U << ICMP_ECHOREPLY)};
            setsockopt(fd, SOL_RAW, ICMP_FILTER, &onlyReplies, sizeof onlyReplies);
            KeepOnlyEchoReplies(fd, m_identifier);
        }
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

// [IPv6][raw]
thread_local EchoSocket t_echoSockets[2][2];

// After a socket could not be opened: a refusal holds for later probes, running out of
// descriptors passes.
void NoteRefusal(int family, int socketType) {
    if (errno == EACCES || errno == EPERM || errno == EPROTONOSUPPORT || errno == ESOCKTNOSUPPORT ||
        errno == EAFNOSUPPORT)
        Refused(family, socketType) = true;
}

// The descriptor a thread's probes on a shared socket wait on, closed when the thread ends.
class WakeDescriptor {
public:
    WakeDescriptor() = default;
    WakeDescriptor(const WakeDescriptor&) = delete;
    WakeDescriptor& operator=(const WakeDescriptor&) = delete;
    ~WakeDescriptor() {
        if (m_fd >= 0) close(m_fd);
    }
    int Get() {
        if (m_fd < 0) m_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        return m_fd;
    }

private:
    int m_fd = -1;
};

thread_local WakeDescriptor t_wake;

// A probe waiting on the shared socket for the reply to its sequence.
struct WaitingProbe {
    const HostAddress& address;
    int wake;
    std::atomic<bool> answered{false};
};

// The raw socket of one address family that the probes of all threads share while any
// SharedProbeSockets exists, and the thread that reads it. Opened on its first probe, closed
// when the last sharer and the last probe on it are gone.
class SharedEchoSocket {
public:
    explicit SharedEchoSocket(int family) : m_family(family) {}

    void AddSharer() {
        const std::lock_guard lock(m_mutex);
        ++m_sharers;
    }
    void RemoveSharer() {
        std::unique_lock lock(m_mutex);
        --m_sharers;
        CloseIfUnused(lock);
    }
    // Nothing when no sharing is in force (or the socket's reader could not be started): the
    // caller probes on its thread's own socket.
    std::optional<ProbeOutcome> Probe(const HostAddress& address, int timeoutMs, const CancelToken* cancel,
                                      int& error);

private:
    bool Start();
    void CloseIfUnused(std::unique_lock<std::mutex>& lock);
    void ReadReplies(int fd, int stop, uint16_t identifier);
    // Reads what the socket holds and hands each reply to the probe waiting for it (woken
    // unless it is `reader`, the probe reading).
    void HandOutReplies(int fd, uint16_t identifier, const WaitingProbe* reader);
    ProbeOutcome SendAndWait(int fd, const HostAddress& address, WaitingProbe& waiting, uint16_t identifier,
                             uint16_t sequence, int timeoutMs, const CancelToken* cancel, int& error);

    const int m_family;
    std::mutex m_mutex;
    int m_sharers = 0;
    int m_inFlight = 0;
    std::unique_ptr<EchoSocket> m_socket;
    int m_fd = -1;
    int m_stop = -1;
    std::thread m_reader;
    std::unordered_map<uint16_t, WaitingProbe*> m_waiting;
};

bool SharedEchoSocket::Start() {
    auto socket = std::make_unique<EchoSocket>();
    const int fd = socket->Open(m_family, SOCK_RAW);
    if (fd < 0) return false;
    const int stop = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop < 0) return false;
    // A whole fleet's replies arrive at once: they must fit while the reader catches up.
    const int buffer = 1 << 20;
    if (setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof buffer) != 0)
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    try {
        m_reader = std::thread(&SharedEchoSocket::ReadReplies, this, fd, stop, socket->Identifier());
    } catch (const std::system_error&) {
        close(stop);
        errno = EAGAIN;
        return false;
    }
    m_socket = std::move(socket);
    m_fd = fd;
    m_stop = stop;
    return true;
}

void SharedEchoSocket::CloseIfUnused(std::unique_lock<std::mutex>& lock) {
    if (m_sharers > 0 || m_inFlight > 0 || m_fd < 0) return;
    std::thread reader = std::move(m_reader);
    const std::unique_ptr<EchoSocket> socket = std::move(m_socket);
    const int stop = m_stop;
    m_fd = -1;
    m_stop = -1;
    // The reader takes the lock for every reply it hands over.
    lock.unlock();
    eventfd_write(stop, 1);
    reader.join();
    close(stop);
}

void SharedEchoSocket::ReadReplies(int fd, int stop, uint16_t identifier) {
    pollfd watched[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
    for (;;) {
        if (poll(watched, 2, -1) < 0) continue;
        if (watched[1].revents != 0) return;
        HandOutReplies(fd, identifier, nullptr);
    }
}

void SharedEchoSocket::HandOutReplies(int fd, uint16_t identifier, const WaitingProbe* reader) {
    unsigned char packet[ECHO_READ_BYTES];
    for (;;) {
        sockaddr_storage from{};
        socklen_t fromLength = sizeof from;
        const ssize_t got = recvfrom(fd, packet, sizeof packet, MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return;
        const EchoHeader* reply = EchoPart(packet, static_cast<size_t>(got), m_family, SOCK_RAW);
        if (reply == nullptr) continue;
        const std::lock_guard lock(m_mutex);
        const auto found = m_waiting.find(ntohs(reply->sequence));
        if (found == m_waiting.end()) continue;
        WaitingProbe& waiting = *found->second;
        if (!IsOurReply(packet, static_cast<size_t>(got), SOCK_RAW, from, waiting.address, identifier,
                        found->first))
            continue;
        waiting.answered = true;
        if (&waiting != reader) eventfd_write(waiting.wake, 1);
    }
}

std::optional<ProbeOutcome> SharedEchoSocket::Probe(const HostAddress& address, int timeoutMs,
                                                    const CancelToken* cancel, int& error) {
    std::unique_lock lock(m_mutex);
    if (m_sharers == 0) return std::nullopt;
    if (m_fd < 0 && !Start()) {
        NoteRefusal(m_family, SOCK_RAW);
        if (Refused(m_family, SOCK_RAW)) return ProbeOutcome::Unavailable;
        return std::nullopt;
    }
    const int wake = t_wake.Get();
    if (wake < 0) return std::nullopt;
    WaitingProbe waiting{address, wake};
    uint16_t sequence = 0;
    do sequence = ++g_echoSequence;
    while (!m_waiting.emplace(sequence, &waiting).second);
    ++m_inFlight;
    const uint16_t identifier = m_socket->Identifier();
    // The socket stays open until this probe is over: it counts as in flight.
    const int fd = m_fd;
    lock.unlock();
    const ProbeOutcome outcome =
        SendAndWait(fd, address, waiting, identifier, sequence, timeoutMs, cancel, error);
    lock.lock();
    m_waiting.erase(sequence);
    --m_inFlight;
    CloseIfUnused(lock);
    return outcome;
}

ProbeOutcome SharedEchoSocket::SendAndWait(int fd, const HostAddress& address, WaitingProbe& waiting,
                                           uint16_t identifier, uint16_t sequence, int timeoutMs,
                                           const CancelToken* cancel, int& error) {
    const EchoHeader request = EchoRequest(m_family, identifier, sequence);
    if (sendto(fd, &request, sizeof request, 0, address.Address(), address.length) !=
        static_cast<ssize_t>(sizeof request)) {
        error = errno;
        return ProbeOutcome::NoAnswer;
    }
    // A near host's reply is often queued by the time sendto returns: the probe reads it
    // itself (and any others' it finds) rather than wait for the reader thread to be scheduled.
    HandOutReplies(fd, identifier, &waiting);
    Stopwatch clock;
    const auto limitMs = static_cast<uint32_t>(timeoutMs);
    while (!waiting.answered && !IsCancelled(cancel) && !clock.MoreThan(limitMs)) {
        const WaitOutcome woken =
            WaitReadyOrCancelled(waiting.wake, POLLIN, clock.WaitMs(limitMs, limitMs), cancel);
        if (woken == WaitOutcome::Cancelled) break;
        eventfd_t count = 0;
        if (woken == WaitOutcome::Ready) eventfd_read(waiting.wake, &count);
    }
    return waiting.answered && !IsCancelled(cancel) ? ProbeOutcome::Answered : ProbeOutcome::NoAnswer;
}

SharedEchoSocket& SharedSocket(int family) {
    // Never destroyed: a probe a stopped fleet left behind may still be on it at exit.
    static SharedEchoSocket* const sockets[2]{new SharedEchoSocket(AF_INET), new SharedEchoSocket(AF_INET6)};
    return *sockets[IsIpv6(family)];
}

}  // namespace

ProbeOutcome EchoProbe(const HostAddress& address, int socketType, int timeoutMs, const CancelToken* cancel,
                       int* systemError) {
    int unused = 0;
    int& error = systemError != nullptr ? *systemError : unused;
    error = 0;
    const int family = address.Family();
    if (Refused(family, socketType)) return ProbeOutcome::Unavailable;
    if (socketType == SOCK_RAW) {
        const std::optional<ProbeOutcome> shared =
            SharedSocket(family).Probe(address, timeoutMs, cancel, error);
        if (shared) {
            // A socket the thread kept from before the sharing would go on receiving every reply.
            t_echoSockets[IsIpv6(family)][1].Close();
            return *shared;
        }
    }
    EchoSocket& kept = t_echoSockets[IsIpv6(family)][socketType == SOCK_RAW];
    const int fd = kept.Open(family, socketType);
    if (fd < 0) {
        NoteRefusal(family, socketType);
        return ProbeOutcome::Unavailable;
    }
    // Replies to this socket's earlier probes that came too late may still be queued: only
    // this probe's sequence counts.
    const uint16_t identifier = kept.Identifier();
    const uint16_t sequence = ++g_echoSequence;
    const EchoHeader request = EchoRequest(family, identifier, sequence);

    if (sendto(fd, &request, sizeof request, 0, address.Address(), address.length) !=
        static_cast<ssize_t>(sizeof request)) {
        // No route, a firewall's refusal: the system says so at once.
        error = errno;
        kept.Close();
        return ProbeOutcome::NoAnswer;
    }
    Stopwatch clock;
    unsigned char packet[ECHO_READ_BYTES];
    // Read before each wait: a near host's reply is often queued by the time sendto returns.
    while (!IsCancelled(cancel)) {
        sockaddr_storage from{};
        socklen_t fromLength = sizeof from;
        const ssize_t got =
            recvfrom(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got >= 0 &&
            IsOurReply(packet, static_cast<size_t>(got), socketType, from, address, identifier, sequence))
            return ProbeOutcome::Answered;
        if (got < 0 && errno != EAGAIN && errno != EINTR) {
            // An ICMP error for our request (unreachable, ...) arrives as a failed receive; the
            // next probe starts on a socket without it.
            error = errno;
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

SharedProbeSockets::SharedProbeSockets() {
    for (const int family : {AF_INET, AF_INET6}) SharedSocket(family).AddSharer();
}

SharedProbeSockets::~SharedProbeSockets() {
    for (const int family : {AF_INET, AF_INET6}) SharedSocket(family).RemoveSharer();
}

bool TcpProbe(const HostAddress& address, uint16_t port, int timeoutMs, const CancelToken* cancel,
              int* systemError) {
    int unused = 0;
    int& error = systemError != nullptr ? *systemError : unused;
    error = 0;
    const int fd = socket(address.Family(), SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error = errno;
        return false;
    }
    const HostAddress target = address.WithPort(port);
    bool connected = connect(fd, target.Address(), target.length) == 0;
    if (!connected) error = errno;
    if (!connected && errno == EINPROGRESS) {
        error = 0;
        const bool ready = WaitReadyOrCancelled(fd, POLLOUT, timeoutMs, cancel) == WaitOutcome::Ready;
        socklen_t length = sizeof error;
        connected = ready && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    close(fd);
    return connected;
}

bool ProbeReachable(const HostAddress& address, uint16_t port, const CancelToken* cancel, int* systemError) {
    for (const int socketType : {SOCK_DGRAM, SOCK_RAW}) {
        const ProbeOutcome outcome = EchoProbe(address, socketType, PROBE_TIMEOUT_MS, cancel, systemError);
        if (outcome != ProbeOutcome::Unavailable) return outcome == ProbeOutcome::Answered;
    }
    return TcpProbe(address, port, PROBE_TIMEOUT_MS, cancel, systemError);
}

}  // namespace corvane
