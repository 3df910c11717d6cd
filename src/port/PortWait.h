#pragma once
// What every transport shares: a monotonic stopwatch for its limits, poll() waits that wake
// as soon as the descriptor is ready, and the receive area with its end-marker test.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "port/CancelToken.h"
#include "port/TransferProgress.h"

namespace corvane {

// Limits are "more than N ms since the start", measured on the monotonic clock.
class Stopwatch {
public:
    Stopwatch() : m_start(std::chrono::steady_clock::now()) {}
    void Restart() { m_start = std::chrono::steady_clock::now(); }
    // Inline: every wait loop asks, and a run that only sometimes waits out a loop then maps
    // no code of its own for it.
    int64_t ElapsedMicroseconds() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                     m_start)
            .count();
    }
    bool MoreThan(uint32_t limitMs) const { return ElapsedMicroseconds() > int64_t{limitMs} * 1000; }
    // How long to wait: up to `intervalMs`, but no longer than until MoreThan(limitMs) holds.
    // Once the limit has passed the whole interval is allowed, so data that keeps arriving
    // keeps a read going exactly as a fixed sleep between polls would.
    int WaitMs(uint32_t limitMs, uint32_t intervalMs) const;
    // Milliseconds until MoreThan(limitMs) holds; 0 when it does already.
    int UntilMoreThan(uint32_t limitMs) const;

private:
    std::chrono::steady_clock::time_point m_start;
};

// The time limit of a device read. A read that looks at the device once every poll interval
// ends at the first look after the limit that finds nothing new: nothing has arrived for a
// whole interval. Waits wake on data instead of sleeping out the interval, so the same rule
// is kept as "past the limit, and quiet for an interval".
class ReadLimit {
public:
    ReadLimit(uint32_t limitMs, uint32_t intervalMs) : m_limitMs(limitMs), m_intervalMs(intervalMs) {}
    void NoteData() { m_quiet.Restart(); }
    bool Reached() const { return m_start.MoreThan(m_limitMs) && m_quiet.MoreThan(m_intervalMs); }
    // How long to wait for data before Reached can hold.
    int WaitMs() const;

private:
    uint32_t m_limitMs;
    uint32_t m_intervalMs;
    Stopwatch m_start;
    Stopwatch m_quiet;
};

enum class WaitOutcome : uint8_t { Ready, TimedOut, Cancelled };

// One poll() for `events` on `fd` (-1: none, a pure pause) and for `cancel` (may be null), up
// to `timeoutMs` (negative: no limit); EINTR waits on with the time that is left. A cancel
// wins over readiness.
WaitOutcome WaitReadyOrCancelled(int fd, short events, int timeoutMs, const CancelToken* cancel);
// The same with a limit finer than a millisecond.
WaitOutcome WaitReadyOrCancelled(int fd, short events, std::chrono::microseconds timeout,
                                 const CancelToken* cancel);

// True when `cancel` is given and has been cancelled.
inline bool IsCancelled(const CancelToken* cancel) { return cancel != nullptr && cancel->IsCancelled(); }

// Waits up to `timeoutMs` for `events` on `fd`, or for the cancel. A descriptor that reported
// ready but then gave nothing (a hung-up terminal, a device without poll support) would make
// poll() return at once forever; after such a wake the next wait is a plain pause instead, so
// nothing spins.
class ReadinessWaiter {
public:
    explicit ReadinessWaiter(const CancelToken* cancel = nullptr) : m_cancel(cancel) {}
    // True when the descriptor reported ready (or an error/hang-up that the next call will
    // see), or when the transfer was cancelled: callers test Cancelled() after every wait.
    bool Wait(int fd, short events, int timeoutMs);
    bool Cancelled() const { return IsCancelled(m_cancel); }
    // Tells the waiter whether the call after the last wake made progress.
    void NoteProgress(bool madeProgress) { m_idleWake = m_lastWasReady && !madeProgress; }

private:
    const CancelToken* m_cancel;
    bool m_lastWasReady = false;
    bool m_idleWake = false;
};

constexpr int IDLE_WAKE_PAUSE_MS = 50;

// Sleeps, waking early for a cancel (EINTR sleeps on with the remaining time); answers
// whether it was cancelled.
bool PauseMs(int ms, const CancelToken* cancel = nullptr);

enum class EndMark : uint8_t { None, End, EndThenT };

// The last five bytes of `bytes`: "END\r\n", "ND\r\nT", or neither (also when shorter).
EndMark LastFiveBytes(std::string_view bytes);

// Notes in `progress` (may be null) how many of the `accepted` bytes the printer has taken:
// those the descriptor no longer holds for output (TIOCOUTQ on a terminal; on a socket the same
// request, SIOCOUTQ, counts what is not yet acknowledged), or all of them when it cannot tell.
void NoteTaken(TransferProgress* progress, int fd, uint64_t accepted);

// The caller's receive area: bytes are appended, never past the capacity. Its count is noted
// in `progress` (may be null) as it grows.
class ReceiveArea {
public:
    ReceiveArea(char* buffer, size_t capacity, TransferProgress* progress = nullptr)
        : m_buffer(buffer), m_capacity(capacity), m_progress(progress) {}
    // Appends what fits; false when some bytes did not fit (the answer is too large).
    bool Append(const char* data, size_t length);
    // Where bytes can be received straight into, and how many fit there; Took counts those
    // that were.
    char* Room() { return m_buffer + m_count; }
    size_t RoomLeft() const { return m_capacity - m_count; }
    void Took(size_t length);
    void DropLast();
    size_t Count() const { return m_count; }
    std::string_view Bytes() const { return {m_buffer, m_count}; }
    // The read ended because the other side closed the connection or hung up the line.
    void NoteClosedByPeer() { m_closedByPeer = true; }
    bool ClosedByPeer() const { return m_closedByPeer; }

private:
    char* m_buffer;
    size_t m_capacity;
    TransferProgress* m_progress;
    size_t m_count = 0;
    bool m_closedByPeer = false;
};

}  // namespace corvane
