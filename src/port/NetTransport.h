#pragma once
// The TCP side of the printer port: connect, send, receive, shut down.

#include <cstdint>

#include "port/NetAddress.h"
#include "port/PortWait.h"

namespace corvane {

constexpr int CONNECT_TIMEOUT_MS = 20000;
// A send waits this long for the socket to take anything (seconds, as it always has).
constexpr int SEND_WRITABLE_WAIT_MS = 500 * 1000;
constexpr uint32_t NET_SEND_CHUNK = 1024;
constexpr uint32_t NET_RECEIVE_CHUNK = 4096;
// How long a finished send waits for the printer to close its side of the connection.
constexpr uint32_t PEER_CLOSE_WAIT_MS = 2000;

// A connected, non-blocking TCP socket with urgent data in line, or -1 with errno set
// (ETIMEDOUT after the limit, ECANCELED when cancelled).
int ConnectTcp(const HostAddress& address, uint16_t port, const CancelToken* cancel = nullptr,
               int timeoutMs = CONNECT_TIMEOUT_MS);

// Sends in chunks of 1024 bytes, then waits until the printer's TCP has acknowledged every
// byte: a socket that took the bytes has not delivered them, and closing it would not tell.
// PORT_DEVICE_NOT_CONNECTED when the socket does not become writable, a send fails or the
// printer resets the connection; PORT_TIMEOUT after more than `sendTimeoutMs` in which
// nothing was sent or acknowledged; PORT_CANCELLED at once on a cancel. `written` receives
// the bytes sent, less those still unacknowledged when it failed; `progress` (may be null)
// learns the bytes acknowledged so far.
int32_t SendTcp(int fd, const char* data, uint32_t count, uint32_t* written, uint32_t sendTimeoutMs,
                const CancelToken* cancel = nullptr, TransferProgress* progress = nullptr);

// Ends a send whose bytes were all acknowledged. A printer's TCP acknowledges bytes into its
// receive queue before its program has read them, and a printer that then resets the
// connection drops them unread: so our side is shut (the printer sees the end of the job) and
// the printer's answer awaited. Its close, or nothing within `waitMs` (some printers hold the
// connection open), is PORT_OK; a reset is PORT_CONNECTION_RESET; PORT_CANCELLED at once on
// a cancel. Whatever the printer sends meanwhile is dropped.
int32_t FinishTcpSend(int fd, uint32_t waitMs, const CancelToken* cancel = nullptr);

// Receives until "END\r\n" or "ND\r\nT" ends the data (the "T" counted), the first chunk for
// INFORMATION, the printer closing the connection, or the first receive after
// `receiveTimeoutMs`; PORT_CANCELLED at once on a cancel.
int32_t ReceiveTcp(int fd, ReceiveArea& area, int32_t scope, uint32_t receiveTimeoutMs,
                   const CancelToken* cancel = nullptr);

// shutdown() both ways and close(). `abort` resets the connection instead, dropping whatever
// is still queued: a cancelled transfer must not go on in the background.
void CloseTcp(int fd, bool abort = false);

}  // namespace corvane
