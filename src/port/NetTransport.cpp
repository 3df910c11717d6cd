#include "port/NetTransport.h"

#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "port/PortResult.h"
#include "protocol/WireConstants.h"

namespace corvane {

namespace {

// False with errno set: the connection's own error, ETIMEDOUT after the limit, ECANCELED.
bool WaitConnected(int fd, int timeoutMs, const CancelToken* cancel) {
    const WaitOutcome outcome = WaitReadyOrCancelled(fd, POLLOUT, timeoutMs, cancel);
    if (outcome != WaitOutcome::Ready) {
        errno = outcome == WaitOutcome::Cancelled ? ECANCELED : ETIMEDOUT;
        return false;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return false;
    errno = error;
    return error == 0;
}

// Bytes sent but not yet acknowledged by the peer, -1 when the socket cannot tell.
int Unacknowledged(int fd) {
    int queued = 0;
    return ioctl(fd, SIOCOUTQ, &queued) == 0 ? queued : -1;
}

// The acknowledgements have no event of their own: look again, soon at first (a near printer's
// come within microseconds, though not always before the send returns), then at most this
// often. A reset wakes the wait at once.
constexpr std::chrono::microseconds FIRST_ACKNOWLEDGEMENT_LOOK{25};
constexpr std::chrono::microseconds ACKNOWLEDGEMENT_POLL{2000};

int32_t WaitAcknowledged(int fd, uint32_t stallLimitMs, const CancelToken* cancel, TransferProgress* progress,
                         int& unacknowledged) {
    const uint32_t sent = static_cast<uint32_t>(unacknowledged);
    Stopwatch sinceProgress;
    std::chrono::microseconds interval = FIRST_ACKNOWLEDGEMENT_LOOK;
    for (;;) {
        NoteTaken(progress, fd, sent);
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return PORT_DEVICE_NOT_CONNECTED;
        const int queued = Unacknowledged(fd);
        if (queued < 0) return PORT_DEVICE_NOT_CONNECTED;
        if (queued < unacknowledged) sinceProgress.Restart();
        unacknowledged = queued;
        if (queued == 0) return PORT_OK;
        if (sinceProgress.MoreThan(stallLimitMs)) return PORT_TIMEOUT;
        // No longer than until the limit has passed; no events asked for: poll() still
        // reports an error or a hang-up.
        const std::chrono::microseconds untilPast{int64_t{stallLimitMs} * 1000 -
                                                  sinceProgress.ElapsedMicroseconds() + 1};
        const std::chrono::microseconds wait = std::clamp(untilPast, std::chrono::microseconds{0}, interval);
        if (WaitReadyOrCancelled(fd, 0, wait, cancel) == WaitOutcome::Cancelled) return PORT_CANCELLED;
        interval = std::min(interval * 2, ACKNOWLEDGEMENT_POLL);
    }
}

}  // namespace

int ConnectTcp(const HostAddress& address, uint16_t port, const CancelToken* cancel, int timeoutMs) {
    const int fd = socket(address.Family(), SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    const HostAddress target = address.WithPort(port);
    bool connected = connect(fd, target.Address(), target.length) == 0;
    if (!connected && errno == EINPROGRESS) connected = WaitConnected(fd, timeoutMs, cancel);
    const int32_t on = 1;
    if (!connected || setsockopt(fd, SOL_SOCKET, SO_OOBINLINE, &on, sizeof on) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    // The frame goes out in 1024-byte sends; Nagle would hold the later ones back.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

int32_t SendTcp(int fd, const char* data, uint32_t count, uint32_t* written, uint32_t sendTimeoutMs,
                const CancelToken* cancel, TransferProgress* progress) {
    Stopwatch sinceProgress;
    ReadinessWaiter waiter(cancel);
    uint32_t total = 0;
    int32_t result = PORT_OK;
    // A socket that took the whole last chunk (or a fresh one) has room: it is waited for only
    // after a send it did not take in full.
    bool full = false;
    while (total < count) {
        if (full) {
            const bool ready = waiter.Wait(fd, POLLOUT, SEND_WRITABLE_WAIT_MS);
            if (waiter.Cancelled()) {
                result = PORT_CANCELLED;
                break;
            }
            if (!ready) {
                result = PORT_DEVICE_NOT_CONNECTED;
                break;
            }
        } else if (IsCancelled(cancel)) {
            result = PORT_CANCELLED;
            break;
        }
        const uint32_t length = count - total < NET_SEND_CHUNK ? count - total : NET_SEND_CHUNK;
        ssize_t sent = send(fd, data + total, length, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                result = PORT_DEVICE_NOT_CONNECTED;
                break;
            }
            sent = 0;
        }
        if (full) waiter.NoteProgress(sent > 0);
        full = static_cast<uint32_t>(sent) < length;
        total += static_cast<uint32_t>(sent);
        NoteTaken(progress, fd, total);
        if (sent > 0) {
            sinceProgress.Restart();
        } else if (sinceProgress.MoreThan(sendTimeoutMs)) {
            result = PORT_TIMEOUT;
            break;
        }
    }
    int unacknowledged = static_cast<int>(total);
    if (result == PORT_OK) {
        result = WaitAcknowledged(fd, sendTimeoutMs, cancel, progress, unacknowledged);
    } else {
        unacknowledged = Unacknowledged(fd);
    }
    // What the printer got; a socket that cannot tell counts nothing as delivered.
    const uint32_t pending = unacknowledged < 0 ? total : static_cast<uint32_t>(unacknowledged);
    *written = result == PORT_OK ? total : total - (pending < total ? pending : total);
    return result;
}

int32_t FinishTcpSend(int fd, uint32_t waitMs, const CancelToken* cancel) {
    // A connection the printer has reset already cannot be shut.
    if (shutdown(fd, SHUT_WR) != 0)
        return errno == ENOTCONN ? PORT_CONNECTION_RESET : PORT_DEVICE_NOT_CONNECTED;
    Stopwatch clock;
    ReadinessWaiter waiter(cancel);
    // Whatever the printer says now is dropped: a small buffer (a fleet has a stack a printer,
    // and a 4 KB one touched a page more of each) only takes more reads of a chatty one.
    char dropped[512];
    for (;;) {
        const int left = clock.UntilMoreThan(waitMs);
        const bool ready = left > 0 && waiter.Wait(fd, POLLIN, left);
        if (waiter.Cancelled()) return PORT_CANCELLED;
        if (!ready) return PORT_OK;
        const ssize_t got = recv(fd, dropped, sizeof dropped, MSG_DONTWAIT);
        if (got == 0) return PORT_OK;
        if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return errno == ECONNRESET ? PORT_CONNECTION_RESET : PORT_DEVICE_NOT_CONNECTED;
        waiter.NoteProgress(got > 0);
    }
}

int32_t ReceiveTcp(int fd, ReceiveArea& area, int32_t scope, uint32_t receiveTimeoutMs,
                   const CancelToken* cancel) {
    Stopwatch clock;
    ReadinessWaiter waiter(cancel);
    // Received straight into the area, with no chunk of its own on the stack (a fleet's thread
    // keeps each page it touched); once the area is full, one byte more is an answer too large,
    // as a receive of more than fits always was.
    char beyond = 0;
    for (;;) {
        // Every wait may last the whole receive time-out, whatever has passed already: the
        // read ends at the first receive after the limit, or after a time-out's silence.
        const bool ready = waiter.Wait(fd, POLLIN, static_cast<int>(receiveTimeoutMs) + 1);
        if (waiter.Cancelled()) return PORT_CANCELLED;
        if (!ready) {
            if (clock.MoreThan(receiveTimeoutMs)) return PORT_OK;
            continue;
        }
        const size_t room = std::min<size_t>(area.RoomLeft(), NET_RECEIVE_CHUNK);
        const ssize_t got =
            room > 0 ? recv(fd, area.Room(), room, MSG_DONTWAIT) : recv(fd, &beyond, 1, MSG_DONTWAIT);
        if (got == 0) {
            area.NoteClosedByPeer();
            return PORT_OK;
        }
        if (got < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                waiter.NoteProgress(false);
                if (clock.MoreThan(receiveTimeoutMs)) return PORT_OK;
                continue;
            }
            return clock.MoreThan(receiveTimeoutMs) ? errno : PORT_DEVICE_NOT_CONNECTED;
        }
        waiter.NoteProgress(true);
        if (room == 0) return PORT_MORE_DATA;
        area.Took(static_cast<size_t>(got));
        // Filled to the last byte with more already waiting: too large, as in one receive.
        if (area.RoomLeft() == 0 && recv(fd, &beyond, 1, MSG_DONTWAIT) > 0) return PORT_MORE_DATA;
        if (scope == SCOPE_INFORMATION) return PORT_OK;
        if (LastFiveBytes(area.Bytes()) != EndMark::None) return PORT_OK;
        if (clock.MoreThan(receiveTimeoutMs)) return PORT_OK;
    }
}

void CloseTcp(int fd, bool abort) {
    if (fd < 0) return;
    if (abort) {
        const linger reset{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    } else {
        shutdown(fd, SHUT_RDWR);
    }
    close(fd);
}

}  // namespace corvane
