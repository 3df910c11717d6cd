#include "port/QuietLine.h"

#include <poll.h>
#include <termios.h>

#include <algorithm>
#include <atomic>

#include "port/DeviceTransports.h"
#include "port/PortResult.h"
#include "port/PortWait.h"

namespace corvane {

namespace {

std::atomic<size_t> g_waitingForQuiet{0};

// Counts the port among those waiting and puts its progress in that phase, for as long as it
// lives.
class QuietLinePhase {
public:
    explicit QuietLinePhase(TransferProgress* progress) : m_progress(progress) {
        ++g_waitingForQuiet;
        if (m_progress) m_progress->SetPhase(TransferPhase::WaitingForQuietLine);
    }
    ~QuietLinePhase() {
        --g_waitingForQuiet;
        if (m_progress) m_progress->SetPhase(TransferPhase::Transferring);
    }
    QuietLinePhase(const QuietLinePhase&) = delete;
    QuietLinePhase& operator=(const QuietLinePhase&) = delete;

private:
    TransferProgress* m_progress;
};

// What the line carries a character: start bit, data bits, parity bit, stop bits (in halves).
uint32_t HalfBitsPerCharacter(const ConnectionSettings& serial) {
    const uint32_t stopHalves = serial.stopBits == 0 ? 2 : serial.stopBits == 1 ? 3 : 4;
    return 2 * (1 + serial.dataBits + (serial.parity != 0 ? 1 : 0)) + stopHalves;
}

constexpr uint32_t QUIET_LINE_LIMIT_MINIMUM_MS = 2000;

}  // namespace

std::chrono::microseconds QuietLineTime(const ConnectionSettings& serial) {
    if (serial.baudRate == 0) return QUIET_LINE_MINIMUM;
    const int64_t us = int64_t{QUIET_LINE_CHARACTERS} * HalfBitsPerCharacter(serial) * 1000000 /
                       (2 * int64_t{serial.baudRate});
    return std::max(std::chrono::microseconds{us}, QUIET_LINE_MINIMUM);
}

uint32_t QuietLineLimitMs(uint32_t baudRate) {
    if (baudRate == 0) return QUIET_LINE_LIMIT_MINIMUM_MS;
    // Ten bits a character is near enough for a limit.
    const uint64_t ms = uint64_t{2} * RECEIVE_AREA_SIZE * 10 * 1000 / baudRate;
    return static_cast<uint32_t>(std::max<uint64_t>(ms, QUIET_LINE_LIMIT_MINIMUM_MS));
}

int32_t DiscardUntilQuiet(int fd, std::chrono::microseconds quiet, uint32_t limitMs,
                          const CancelToken* cancel, TransferProgress* progress) {
    const QuietLinePhase phase(progress);
    tcflush(fd, TCIFLUSH);
    const Stopwatch clock;
    Stopwatch sinceData;
    ReadinessWaiter waiter(cancel);
    char dropped[RECEIVE_AREA_SIZE];
    int lastError = 0;
    for (;;) {
        const std::chrono::microseconds left{quiet.count() - sinceData.ElapsedMicroseconds()};
        if (left.count() <= 0) return PORT_OK;
        if (clock.MoreThan(limitMs)) return PORT_LINE_NOT_QUIET;
        // Whole milliseconds, rounded up: the wait ends after the line was quiet, never before.
        const int waitMs = static_cast<int>((left.count() + 999) / 1000);
        const bool ready = waiter.Wait(fd, POLLIN, waitMs);
        if (waiter.Cancelled()) return PORT_CANCELLED;
        if (!ready) continue;
        const size_t got = ReadAvailable(fd, dropped, sizeof dropped, lastError);
        waiter.NoteProgress(got > 0);
        if (got > 0) sinceData.Restart();
    }
}

void DiscardReady(int fd) {
    char dropped[RECEIVE_AREA_SIZE];
    int lastError = 0;
    // Bounded: a device that always has something would otherwise hold the request back for ever.
    for (int reads = 0; reads < 16 && ReadAvailable(fd, dropped, sizeof dropped, lastError) > 0; ++reads) {
    }
}

size_t PortsWaitingForQuietLine() { return g_waitingForQuiet.load(std::memory_order_relaxed); }

}  // namespace corvane
