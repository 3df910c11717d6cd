/*
 * Reads, writes and sleeps all wait in one ppoll helper, which watches the signalfd next to the
 * channel's descriptor. Install has to run before the first wait, since it opens that signalfd.
 * Once a wait has seen a stop signal the flag stays set, and later waits give up without polling.
 * Deadlines are absolute monotonic times, so a repeated wait does not start its time afresh.
 */
#include "Channel.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace corvane::sim {
namespace {

int g_signalFd = -1;
bool g_stopped = false;

timespec ToTimespec(int64_t ns) {
    // A deadline already past becomes a zero limit, so ppoll looks once and returns; it would
    // refuse a negative one. 1500000000 ns splits into 1 s and 500000000 ns.
    if (ns < 0) ns = 0;
    return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

// Waits for `events` on fd (or only for the stop signal when fd < 0) until the deadline
// (negative: no deadline). Answers the revents of fd, 0 on time-out, -1 when stopped.
int WaitFor(int fd, short events, int64_t deadlineNs) {
    for (;;) {
        if (StopSignal::Stopped()) return -1;
        pollfd fds[2] = {{g_signalFd, POLLIN, 0}, {fd, events, 0}};
        timespec limit{};
        timespec* limitPtr = nullptr;
        if (deadlineNs >= 0) {
            limit = ToTimespec(deadlineNs - NowNs());
            limitPtr = &limit;
        }
        int ready = ppoll(fds, fd >= 0 ? 2 : 1, limitPtr, nullptr);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        // Checked before the descriptor, so a stop wins over data ready at the same moment. The
        // read takes the signal off the signalfd, which is why g_stopped has to remember it.
        if (fds[0].revents) {
            signalfd_siginfo info;
            if (::read(g_signalFd, &info, sizeof info) > 0) g_stopped = true;
            return -1;
        }
        if (ready == 0) return 0;
        if (fd >= 0 && fds[1].revents) return fds[1].revents;
    }
}

}  // namespace

int StopSignal::Install() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A shell starts background jobs with SIGINT ignored; an ignored signal never
        // reaches the signalfd.
        std::signal(signal, SIG_DFL);
        sigaddset(&set, signal);
    }
    // Blocked signals stay pending for the signalfd to read; unblocked, their default action would
    // end the process.
    if (sigprocmask(SIG_BLOCK, &set, nullptr) != 0) return -1;
    // Writing to a closed connection then fails with EPIPE, which WriteAll answers as Gone.
    std::signal(SIGPIPE, SIG_IGN);
    g_signalFd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    return g_signalFd;
}

bool StopSignal::Stopped() { return g_stopped; }
int StopSignal::Fd() { return g_signalFd; }

int64_t NowNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

bool Channel::SleepUntil(int64_t deadlineNs) {
    while (NowNs() < deadlineNs) {
        if (WaitFor(-1, 0, deadlineNs) < 0) return false;
    }
    return !StopSignal::Stopped();
}

Channel::ReadResult Channel::Read(std::string& out, int timeoutMs) {
    int64_t deadline = timeoutMs < 0 ? -1 : NowNs() + int64_t{timeoutMs} * 1000000;
    for (;;) {
        int revents = WaitFor(m_fd, POLLIN, deadline);
        if (revents < 0) return ReadResult::Stopped;
        if (revents == 0) return ReadResult::Timeout;
        char buffer[4096];
        ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got > 0) {
            out.append(buffer, static_cast<size_t>(got));
            return ReadResult::Data;
        }
        if (got == 0) return ReadResult::Closed;
        if (errno == EAGAIN || errno == EINTR) continue;
        return ReadResult::Closed;
    }
}

Channel::WriteResult Channel::WriteAll(std::string_view bytes) {
    int64_t lastProgress = NowNs();
    while (!bytes.empty()) {
        ssize_t put = ::write(m_fd, bytes.data(), bytes.size());
        if (put > 0) {
            bytes.remove_prefix(static_cast<size_t>(put));
            lastProgress = NowNs();
            continue;
        }
        if (put < 0 && errno != EAGAIN && errno != EINTR) return WriteResult::Gone;
        // Counted from the last bytes accepted, not from the call: a reader that takes some every
        // 9 s never stalls, one that takes none for 10 s does.
        int64_t deadline = lastProgress + int64_t{STALL_LIMIT_MS} * 1000000;
        int revents = WaitFor(m_fd, POLLOUT, deadline);
        if (revents < 0) return WriteResult::Stopped;
        if (revents == 0) return WriteResult::Stalled;
        if (revents & (POLLERR | POLLHUP | POLLNVAL)) return WriteResult::Gone;
    }
    return WriteResult::Done;
}

}  // namespace corvane::sim
