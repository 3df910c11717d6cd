#pragma once
// The reads and writes of the COM, LPT and USB device files. Each read appends to the
// receive area and ends by the rules of its kind; every limit is measured from the moment the
// read began and is never restarted by arriving data. Every read and write ends at once with
// PORT_CANCELLED when `cancel` is cancelled. The writes note in `progress` (may be null) how
// many bytes the printer has taken so far.

#include <cstddef>
#include <cstdint>

#include "port/PortWait.h"

namespace corvane {

// Between two looks at a COM port the read waits up to 500 ms, at an LPT port up to 200 ms
// (100 ms before the first); the USB read looks again at once. Every wait ends early when
// data arrives.
constexpr uint32_t COM_POLL_INTERVAL_MS = 500;
constexpr uint32_t LPT_FIRST_WAIT_MS = 100;
constexpr uint32_t LPT_POLL_INTERVAL_MS = 200;
constexpr uint32_t USB_POLL_INTERVAL_MS = 1;

constexpr uint32_t DEVICE_WRITE_CHUNK = 1024;  // COM and LPT
constexpr uint32_t USB_WRITE_CHUNK = 512;
constexpr uint32_t USB_READ_CHUNK = 1024;
constexpr uint32_t LPT_READ_CHUNK = 4096;

// COM: takes exactly what is waiting; ends on "END\r\n", on "ND\r\nT" (dropping the "T"), or
// once past `limitMs` with nothing arrived for a poll interval (ReadLimit). INFORMATION ends
// only by the time limit.
int32_t ReadComDevice(int fd, ReceiveArea& area, int32_t scope, uint32_t limitMs,
                      const CancelToken* cancel = nullptr);

// LPT: chunks of up to 4096 bytes; INFORMATION ends with the first chunk; the markers as COM.
int32_t ReadLptDevice(int fd, ReceiveArea& area, int32_t scope, uint32_t limitMs,
                      const CancelToken* cancel = nullptr);

// USB: chunks of up to 1024 bytes; INFORMATION ends with the first chunk; "END\r\n" counts
// only when the chunk itself ends with it; no "ND\r\nT" rule.
int32_t ReadUsbDevice(int fd, ReceiveArea& area, int32_t scope, uint32_t limitMs,
                      const CancelToken* cancel = nullptr);

// COM: the chunked write, then the wait until the line has sent it all.
int32_t WriteComDevice(int fd, const char* data, uint32_t count, uint32_t* written, uint32_t baudRate,
                       uint32_t stallLimitMs, const CancelToken* cancel = nullptr,
                       TransferProgress* progress = nullptr);

// USB: 512-byte chunks, each of which must be taken whole within `chunkLimitMs` (PORT_TIMEOUT
// otherwise); a chunk taken in part is completed before the next one starts.
int32_t WriteUsbDevice(int fd, const char* data, uint32_t count, uint32_t* written, uint32_t chunkLimitMs,
                       const CancelToken* cancel = nullptr, TransferProgress* progress = nullptr);

// One non-blocking read: the bytes delivered (0 when none); a real failure is noted in
// `lastError`, "nothing yet" is not a failure.
size_t ReadAvailable(int fd, char* buffer, size_t capacity, int& lastError);

}  // namespace corvane
