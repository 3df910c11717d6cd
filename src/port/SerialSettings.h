#pragma once
// The serial side of a COM port: line settings at open, and waiting for the output queue.

#include <termios.h>

#include <cstdint>

#include "port/ConnectionSettings.h"
#include "port/PortWait.h"

namespace corvane {

// Raw mode, the baud rate, data bits, stop bits, parity and flow control of `settings`,
// receiver on, modem-control lines ignored, DTR on. False when the terminal's state cannot be
// read or a setting is refused (an unknown baud rate, 1.5 stop bits with more than 5 data
// bits, ...). A pseudo-terminal has no modem lines: its refusal to set DTR is not a failure.
bool ApplySerialSettings(int fd, const ConnectionSettings& settings);

// The terminal state ApplySerialSettings writes: `t` is the state the driver reported.
bool BuildSerialTermios(termios& t, const ConnectionSettings& settings);

// Waits until the driver has sent everything queued for output, so that closing (which drops
// what is still queued) loses nothing. PORT_BUSY after more than `stallLimitMs` in which the
// queue did not shrink, counted from `sinceProgress`; PORT_CANCELLED at once on a cancel.
// `progress` (may be null) learns how many of the `written` bytes have left the queue.
int32_t WaitOutputDrained(int fd, uint32_t baudRate, uint32_t stallLimitMs, Stopwatch& sinceProgress,
                          const CancelToken* cancel = nullptr, TransferProgress* progress = nullptr,
                          uint32_t written = 0);

}  // namespace corvane
