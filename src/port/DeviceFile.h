#pragma once
// Device files of the COM, LPT and USB transports: the exclusive open, the close, and the
// chunked write that COM and LPT share.

#include <cstdint>
#include <string>

#include "port/CancelToken.h"
#include "port/TransferProgress.h"

namespace corvane {

// Opens the device for reading and writing, non-blocking (every wait is a poll()), and holds
// it exclusively: an flock on the file, and TIOCEXCL on a terminal (root bypasses the latter,
// not the former). A second opener fails. Returns the descriptor, or -1 with errno set.
int OpenDeviceFile(const std::string& path);

// Drops unread input, and with `discardOutput` what is still queued for output, lifts
// TIOCEXCL and closes. True when close() succeeded. Output is discarded only after a write
// that did not finish: on a pseudo-terminal "queued output" is what the other end has not
// read yet, and a serial port's queue is already empty after a write that finished.
bool CloseDeviceFile(int fd, bool discardOutput);

// A device may take bytes although poll() did not say so (a pipe or terminal buffer with room
// left in its last block), so a waiting write tries again at least this often.
constexpr int WRITE_RETRY_MS = 500;

// Writes `count` bytes in chunks of `chunkSize`, waiting for the device to take them; gives
// up with PORT_BUSY after more than `stallLimitMs` without any byte accepted. A failing write
// counts as no progress; a cancel stops it with PORT_CANCELLED. `written` receives the bytes
// accepted; `progress` (may be null) learns after every wake how many the printer has taken.
int32_t WriteChunked(int fd, const char* data, uint32_t count, uint32_t* written, uint32_t chunkSize,
                     uint32_t stallLimitMs, const CancelToken* cancel = nullptr,
                     TransferProgress* progress = nullptr);

}  // namespace corvane
