/*
 * Limits become poll timeouts here, and the bytes of a transfer are counted. Stopwatch and
 * ReadLimit work out how long to wait, WaitReadyOrCancelled sleeps on the descriptor and the
 * cancel token together, and ReadinessWaiter pauses after a wake that yielded nothing. A caller
 * alternates Wait, a read or write, and NoteProgress; without that last call the pause never takes
 * effect.
 */
#include "port/PortWait.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace corvane {

int Stopwatch::WaitMs(uint32_t limitMs, uint32_t intervalMs) const {
    const int64_t left = int64_t{limitMs} * 1000 - ElapsedMicroseconds();
    if (left < 0) return static_cast<int>(intervalMs);
    // Round up and add one so that the limit has truly passed when the wait times out.
    const int64_t untilPast = left / 1000 + 1;
    // With a limit of 1000, an interval of 50 and 980 ms elapsed, 20 ms are left and the wait is
    // 21.
    return static_cast<int>(untilPast < int64_t{intervalMs} ? untilPast : int64_t{intervalMs});
}

int Stopwatch::UntilMoreThan(uint32_t limitMs) const {
    const int64_t left = int64_t{limitMs} * 1000 - ElapsedMicroseconds();
    return left < 0 ? 0 : static_cast<int>(left / 1000 + 1);
}

int ReadLimit::WaitMs() const {
    // Reached needs both conditions, so the later one decides. With limit 1000 and interval 50,
    // 990 ms in and 10 ms after the last data, the two are 11 and 41, and the wait is 41.
    const int untilLimit = m_start.UntilMoreThan(m_limitMs);
    const int untilQuiet = m_quiet.UntilMoreThan(m_intervalMs);
    return untilLimit > untilQuiet ? untilLimit : untilQuiet;
}

WaitOutcome WaitReadyOrCancelled(int fd, short events, int timeoutMs, const CancelToken* cancel) {
    return WaitReadyOrCancelled(fd, events, std::chrono::milliseconds(timeoutMs), cancel);
}

WaitOutcome WaitReadyOrCancelled(int fd, short events, std::chrono::microseconds timeout,
                                 const CancelToken* cancel) {
    const int cancelFd = cancel != nullptr ? cancel->Descriptor() : -1;
    // poll() passes over negative descriptors, so either entry may be absent.
    pollfd entries[2] = {{fd, events, 0}, {cancelFd, POLLIN, 0}};
    const Stopwatch clock;
    const int64_t limitUs = timeout.count();
    int ready;
    for (;;) {
        if (IsCancelled(cancel)) return WaitOutcome::Cancelled;
        // Taken from the clock on each pass, so repeated signals cannot stretch the limit.
        const int64_t leftUs = limitUs < 0 ? -1 : std::max<int64_t>(limitUs - clock.ElapsedMicroseconds(), 0);
        const timespec left{static_cast<time_t>(leftUs / 1000000),
                            static_cast<long>(leftUs % 1000000) * 1000};
        ready = ppoll(entries, 2, leftUs < 0 ? nullptr : &left, nullptr);
        if (ready >= 0 || errno != EINTR) break;
    }
    if (IsCancelled(cancel)) return WaitOutcome::Cancelled;
    // revents also carries errors and hang-ups, which count as Ready; a ppoll failure other than
    // EINTR comes out as TimedOut.
    return ready > 0 && entries[0].revents != 0 ? WaitOutcome::Ready : WaitOutcome::TimedOut;
}

bool PauseMs(int ms, const CancelToken* cancel) {
    if (ms <= 0) return IsCancelled(cancel);
    // With no descriptor to poll, a cancel cannot shorten the sleep and is seen only at its end.
    if (cancel == nullptr || cancel->Descriptor() < 0) {
        timespec left{ms / 1000, (ms % 1000) * 1000000L};
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
        return IsCancelled(cancel);
    }
    return WaitReadyOrCancelled(-1, 0, ms, cancel) == WaitOutcome::Cancelled;
}

bool ReadinessWaiter::Wait(int fd, short events, int timeoutMs) {
    if (m_idleWake) {
        m_idleWake = false;
        // Cleared so that NoteProgress after this pause cannot ask for another: the next Wait
        // polls again.
        m_lastWasReady = false;
        PauseMs(timeoutMs < IDLE_WAKE_PAUSE_MS ? timeoutMs : IDLE_WAKE_PAUSE_MS, m_cancel);
        return true;
    }
    const WaitOutcome outcome = WaitReadyOrCancelled(fd, events, timeoutMs, m_cancel);
    m_lastWasReady = outcome == WaitOutcome::Ready;
    return outcome != WaitOutcome::TimedOut;
}

EndMark LastFiveBytes(std::string_view bytes) {
    if (bytes.size() < 5) return EndMark::None;
    const std::string_view last = bytes.substr(bytes.size() - 5);
    if (last == std::string_view{"END\r\n", 5}) return EndMark::End;
    if (last == std::string_view{"ND\r\nT", 5}) return EndMark::EndThenT;
    return EndMark::None;
}

void NoteTaken(TransferProgress* progress, int fd, uint64_t accepted) {
    if (progress == nullptr) return;
    int queued = 0;
    if (ioctl(fd, TIOCOUTQ, &queued) != 0 || queued < 0) queued = 0;
    // 1000 accepted with 300 still queued notes 700. A queue larger than `accepted` gives 0
    // instead of wrapping around.
    progress->NoteWritten(accepted > uint64_t(queued) ? accepted - uint64_t(queued) : 0);
}

bool ReceiveArea::Append(const char* data, size_t length) {
    const size_t room = m_capacity - m_count;
    // With 4000 of 4095 bytes used, 200 more store 95 and answer false; the stored part stays.
    const size_t taken = length < room ? length : room;
    std::memcpy(m_buffer + m_count, data, taken);
    m_count += taken;
    if (m_progress != nullptr) m_progress->NoteReceived(m_count);
    return taken == length;
}

void ReceiveArea::Took(size_t length) {
    m_count += length < RoomLeft() ? length : RoomLeft();
    if (m_progress != nullptr) m_progress->NoteReceived(m_count);
}

void ReceiveArea::DropLast() {
    if (m_count == 0) return;
    // Zeroing the dropped byte keeps the text terminated at its new count.
    m_buffer[--m_count] = '\0';
    if (m_progress != nullptr) m_progress->NoteReceived(m_count);
}

}  // namespace corvane
