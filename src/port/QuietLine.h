#pragma once
// Before a request: whatever an earlier answer left on the line (one cancelled or cut off by
// its time limit, still arriving over a slow serial line) must not be read as the new answer.

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "port/CancelToken.h"
#include "port/ConnectionSettings.h"
#include "port/TransferProgress.h"

namespace corvane {

// The line is quiet once nothing arrived for ten character times, and never less than this:
// a USB serial adapter hands on what it received some milliseconds late.
constexpr std::chrono::microseconds QUIET_LINE_MINIMUM{5000};
constexpr uint32_t QUIET_LINE_CHARACTERS = 10;

// Ten character times (start bit, data bits, parity, stop bits) at the baud rate of `serial`,
// at least QUIET_LINE_MINIMUM.
std::chrono::microseconds QuietLineTime(const ConnectionSettings& serial);

// How long bytes may keep coming before the line is given up as never quiet: twice what the
// largest answer takes at the baud rate, at least 2 s.
uint32_t QuietLineLimitMs(uint32_t baudRate);

// COM: drops what is waiting, then everything that arrives until nothing has for `quiet`.
// PORT_CANCELLED at once on a cancel; PORT_LINE_NOT_QUIET when bytes still come after
// `limitMs`. `progress` (may be null) is in the quiet-line phase meanwhile.
int32_t DiscardUntilQuiet(int fd, std::chrono::microseconds quiet, uint32_t limitMs,
                          const CancelToken* cancel = nullptr, TransferProgress* progress = nullptr);

// LPT and USB, which have no line to listen to: reads and drops what is ready now.
void DiscardReady(int fd);

// How many ports of this process are waiting for their line to be quiet right now, for a
// status line over many printers.
size_t PortsWaitingForQuietLine();

}  // namespace corvane
