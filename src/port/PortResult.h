#pragma once
// Result codes of PrinterPort's Write and Read. 0 is success; the named ones keep the error
// numbers callers and messages have always used; any other value is the errno at the moment
// the operation gave up.

#include <cstddef>
#include <cstdint>

namespace corvane {

constexpr int32_t PORT_OK = 0;
constexpr int32_t PORT_INVALID_HANDLE = 6;           // nothing is open
constexpr int32_t PORT_BAD_ARGUMENTS = 160;          // no data buffer or no count
constexpr int32_t PORT_BUSY = 170;                   // a COM or LPT write made no progress
constexpr int32_t PORT_MORE_DATA = 234;              // the answer does not fit in the receive area
constexpr int32_t PORT_TIMEOUT = 1460;               // a USB chunk or a network send made no progress
constexpr int32_t PORT_DEVICE_NOT_CONNECTED = 1167;  // network: not writable, or a send/receive failed
constexpr int32_t PORT_CANCELLED = 1223;             // the transfer was cancelled; the port is closed
constexpr int32_t PORT_LINE_NOT_QUIET = 1117;        // serial: bytes kept arriving before a request
constexpr int32_t PORT_CONNECTION_RESET = 10054;     // network: reset after every byte was acknowledged

// Why the last Open of the printer port failed: what the message's details say.
enum class OpenFailure : uint8_t {
    None,
    NotADevice,      // the name is no serial, parallel or USB printer device
    DeviceError,     // opening the device failed: systemError
    SerialSettings,  // the terminal refused the serial settings: systemError
    HostNotFound,    // no IPv4 address for the host name
    NoEchoReply,     // the reachability check heard nothing, or the system refused it: systemError
    ConnectFailed,   // the TCP connection failed: systemError (ETIMEDOUT after the limit)
    Cancelled,
};

struct OpenFailureCause {
    OpenFailure what = OpenFailure::None;
    int systemError = 0;  // errno, where `what` says so
};

// The caller's receive area; the last byte stays zero so the answer is a terminated string.
constexpr size_t RECEIVE_AREA_SIZE = 4096;
constexpr size_t RECEIVE_CAPACITY = RECEIVE_AREA_SIZE - 1;

}  // namespace corvane
