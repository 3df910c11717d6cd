/*
 * Runs one printer connection from open to close over either a device descriptor or a socket. Open
 * settles m_kind and copies the limits into the timeouts of that kind; Write, DiscardStaleInput,
 * FinishSend and Read then choose their transport function by m_kind. Limits set after Open
 * therefore wait for the next one. Each of these calls tests the cancel token before anything
 * else, and a cancelled result passes through CloseCancelled, which closes the port before the
 * caller sees PORT_CANCELLED.
 */
#include "port/PrinterPort.h"

#include <cerrno>
#include <optional>
#include <utility>

#include "port/DeviceFile.h"
#include "port/DeviceTransports.h"
#include "port/HeldDevices.h"
#include "port/NetAddress.h"
#include "port/NetTransport.h"
#include "port/PortWait.h"
#include "port/QuietLine.h"
#include "port/ReachabilityProbe.h"
#include "port/SerialSettings.h"

namespace corvane {

// Opens nothing. `diversion` is borrowed, not owned, and must outlive the port, because closing a
// COM device may call Restore on it.
PrinterPort::PrinterPort(std::string deviceRoot, DeviceDiversion* diversion)
    : m_deviceRoot(std::move(deviceRoot)), m_diversion(diversion) {}

// Both calls do nothing when their descriptor is already -1, so this works after an explicit Close
// too.
PrinterPort::~PrinterPort() {
    CloseDevice();
    CloseSocket();
}

// Answers false in every case, so a failing step can record its cause and return in one statement.
bool PrinterPort::Fail(OpenFailure what, int systemError) {
    // A wait that a cancel ended is a cancel, whatever the step it ended says.
    m_openFailure = {IsCancelled(m_cancel) ? OpenFailure::Cancelled : what, systemError};
    return false;
}

bool PrinterPort::Open(const ConnectionSettings& settings) {
    // Cleared first so that the cause of an earlier Open does not linger.
    m_openFailure = {};
    if (IsCancelled(m_cancel)) return Fail(OpenFailure::Cancelled);
    return OpenConnection(settings);
}

bool PrinterPort::OpenConnection(const ConnectionSettings& settings) {
    switch (settings.portType) {
        case PORT_COM:
        case PORT_LPT:
        case PORT_USB:
            if (!OpenDevice(settings.portName, settings.portType)) return false;
            break;
        case PORT_NET:
            if (!OpenSocket(settings.portName, PortNumberOf(settings.portNumber))) return false;
            break;
        default: return Fail(OpenFailure::NotADevice);
    }
    // Switches on m_kind, not on settings.portType: DeviceKindFor may have found another kind than
    // the one requested, and the timeouts must go to the fields that kind's Read and Write use.
    switch (m_kind) {
        case PORT_COM:
            // On failure the device stays open, and its queues stay diverted, until the caller's
            // Close.
            if (!ApplySerialSettings(m_handle, settings)) return Fail(OpenFailure::SerialSettings, errno);
            m_baudRate = settings.baudRate;
            m_quietLineTime = QuietLineTime(settings);
            m_deviceReadTimeout = m_limits.readTimeoutMs;
            m_deviceWriteTimeout = m_limits.writeTimeoutMs;
            break;
        case PORT_LPT:
            m_deviceReadTimeout = m_limits.readTimeoutMs;
            m_deviceWriteTimeout = m_limits.writeTimeoutMs;
            break;
        case PORT_USB:
            m_usbReadTimeout = m_limits.readTimeoutMs;
            m_usbWriteTimeout = m_limits.writeTimeoutMs;
            break;
        case PORT_NET:
            m_netReceiveTimeout = m_limits.readTimeoutMs;
            m_netSendTimeout = m_limits.writeTimeoutMs;
            break;
        default: return false;
    }
    return true;
}

bool PrinterPort::OpenDevice(const std::string& name, PortType requested) {
    const PortType kind = DeviceKindFor(name, requested, m_deviceRoot);
    // An open device is refused before m_kind or m_deviceName is touched, so the connection in use
    // keeps its state.
    if (m_handle >= 0) return Fail(OpenFailure::DeviceError, EBUSY);
    if (kind == PORT_NONE) return Fail(OpenFailure::NotADevice);
    m_kind = kind;
    m_deviceName = name;
    switch (kind) {
        case PORT_COM:
            // Queues on this device stay paused until Close, unless the open fails.
            if (m_diversion) m_divertedPrinters = m_diversion->Divert(name);
            m_handle = OpenDeviceFile(name);
            // The queues go back at once here, since CloseDevice returns early without a handle
            // and would never restore them.
            if (m_handle < 0 && !m_divertedPrinters.empty()) RestoreKeepingErrno();
            break;
        case PORT_LPT:
            // Only the open itself needs the queues out of the way.
            if (m_diversion) m_divertedPrinters = m_diversion->Divert(name);
            m_handle = OpenDeviceFile(name);
            if (!m_divertedPrinters.empty()) RestoreKeepingErrno();
            break;
        default: m_handle = OpenDeviceFile(name); break;
    }
    if (m_handle < 0) {
        // errno still belongs to OpenDeviceFile at this point, because RestoreKeepingErrno put it
        // back after resuming the queues.
        const int error = errno;
        m_kind = PORT_NONE;
        return Fail(OpenFailure::DeviceError, error);
    }
    // A stop signal lets go of the device before the queues are resumed.
    if (kind == PORT_COM && !m_divertedPrinters.empty()) HoldDevice(m_handle);
    return true;
}

bool PrinterPort::CloseDevice() {
    // This early return also keeps a second close from restoring the queues twice.
    if (m_handle < 0) return false;
    // Undoes HoldDevice under the same condition, and before the close, after which the descriptor
    // number may be reused.
    if (m_kind == PORT_COM && !m_divertedPrinters.empty()) ReleaseDevice(m_handle);
    const bool closed = CloseDeviceFile(m_handle, m_writeUnfinished);
    m_writeUnfinished = false;
    m_handle = -1;
    if (m_kind == PORT_USB) {
        m_usbReadTimeout = 0;
        m_usbWriteTimeout = 0;
    }
    // The queues resume only once the device is closed. m_kind must still say COM here, which is
    // why it is reset last.
    if (m_kind == PORT_COM && !m_divertedPrinters.empty()) m_diversion->Restore(m_divertedPrinters);
    m_deviceReadTimeout = 0;
    m_deviceWriteTimeout = 0;
    m_baudRate = 0;
    m_quietLineTime = {};
    m_deviceName.clear();
    m_kind = PORT_NONE;
    return closed;
}

void PrinterPort::RestoreKeepingErrno() {
    const int error = errno;
    m_diversion->Restore(m_divertedPrinters);
    errno = error;
}

bool PrinterPort::OpenSocket(const std::string& host, uint16_t port) {
    // An open socket is refused and left as it is; the caller has to close it first.
    if (m_socket >= 0) return Fail(OpenFailure::ConnectFailed, EISCONN);
    const std::vector<HostAddress> addresses = ResolveHostAddresses(host);
    if (addresses.empty()) return Fail(OpenFailure::HostNotFound);
    // A name with several addresses (IPv6 and IPv4, say) is tried address by address, all of
    // them within the one connection limit; the last address's failure is the one reported.
    Stopwatch clock;
    for (const HostAddress& address : addresses) {
        if (IsCancelled(m_cancel)) return Fail(OpenFailure::Cancelled);
        // An address that does not answer the probe is not tried at all.
        int probeError = 0;
        if (m_probeBeforeConnect && !ProbeReachable(address, port, m_cancel, &probeError)) {
            Fail(OpenFailure::NoEchoReply, probeError);
            continue;
        }
        // The clock started before the loop, so time spent on probes and on earlier addresses is
        // taken off this attempt. UntilMoreThan gives 0 only once the limit has passed.
        const int remainingMs = clock.UntilMoreThan(CONNECT_TIMEOUT_MS);
        if (remainingMs <= 0) return Fail(OpenFailure::ConnectFailed, ETIMEDOUT);
        m_socket = ConnectTcp(address, port, m_cancel, remainingMs);
        if (m_socket >= 0) {
            m_deviceName = host;
            m_kind = PORT_NET;
            return true;
        }
        Fail(OpenFailure::ConnectFailed, errno);
    }
    m_kind = PORT_NONE;
    return false;
}

// The unfinished mark makes CloseDevice tell CloseDeviceFile to drop queued output, and the socket
// is closed with `abort` set. Whichever of the two is not open is skipped.
int32_t PrinterPort::CloseCancelled() {
    if (m_handle >= 0) m_writeUnfinished = true;
    CloseDevice();
    CloseSocket(true);
    return PORT_CANCELLED;
}

bool PrinterPort::CloseSocket(bool abort) {
    if (m_socket < 0) return false;
    CloseTcp(m_socket, abort);
    m_socket = -1;
    m_deviceName.clear();
    m_netReceiveTimeout = 0;
    m_netSendTimeout = 0;
    m_kind = PORT_NONE;
    return true;
}

int32_t PrinterPort::Write(const char* data, uint32_t count, uint32_t* written) {
    if (IsCancelled(m_cancel)) return CloseCancelled();
    if (m_progress) m_progress->BeginWrite(count);
    const int32_t result = WriteOpenPort(data, count, written);
    // PORT_OK implies that `written` is not null, since WriteOpenPort refuses a null one. The
    // final count replaces the transport's running figures, which leave out bytes still queued.
    if (m_progress && result == PORT_OK) m_progress->NoteWritten(*written);
    return result == PORT_CANCELLED ? CloseCancelled() : result;
}

int32_t PrinterPort::WriteOpenPort(const char* data, uint32_t count, uint32_t* written) {
    switch (m_kind) {
        case PORT_COM:
        case PORT_LPT:
        case PORT_USB:
            if (m_handle < 0) return PORT_INVALID_HANDLE;
            if (data == nullptr || written == nullptr) return PORT_BAD_ARGUMENTS;
            // An empty device write succeeds without touching the device, and leaves
            // m_writeUnfinished as the previous write set it.
            if (count == 0) {
                *written = 0;
                return PORT_OK;
            }
            int32_t result;
            if (m_kind == PORT_USB) {
                result =
                    WriteUsbDevice(m_handle, data, count, written, m_usbWriteTimeout, m_cancel, m_progress);
            } else if (m_kind == PORT_COM) {
                result = WriteComDevice(m_handle, data, count, written, m_baudRate, m_deviceWriteTimeout,
                                        m_cancel, m_progress);
            } else {
                result = WriteChunked(m_handle, data, count, written, DEVICE_WRITE_CHUNK,
                                      m_deviceWriteTimeout, m_cancel, m_progress);
            }
            // CloseDevice reads this later to decide whether queued output is dropped. A later
            // write that succeeds clears it again.
            m_writeUnfinished = result != PORT_OK;
            return result;
        case PORT_NET:
            if (m_socket < 0) return PORT_INVALID_HANDLE;
            // Unlike a device, an empty send is an error.
            if (data == nullptr || count == 0 || written == nullptr) return PORT_BAD_ARGUMENTS;
            return SendTcp(m_socket, data, count, written, m_netSendTimeout, m_cancel, m_progress);
        default: return PORT_INVALID_HANDLE;
    }
}

int32_t PrinterPort::DiscardStaleInput() {
    if (IsCancelled(m_cancel)) return CloseCancelled();
    // The network case goes first because the checks below look at m_handle, which a socket
    // connection does not set.
    if (m_kind == PORT_NET) return m_socket >= 0 ? PORT_OK : PORT_INVALID_HANDLE;
    if (m_handle < 0) return PORT_INVALID_HANDLE;
    if (m_kind != PORT_COM) {
        DiscardReady(m_handle);
        return PORT_OK;
    }
    // Both times follow from the serial settings stored by Open. The limit at 9600 baud is 2 *
    // 4096 * 10 * 1000 / 9600 = 8533 ms; at 115200 the formula gives 711, so the minimum of 2000
    // applies.
    const int32_t result =
        DiscardUntilQuiet(m_handle, m_quietLineTime, QuietLineLimitMs(m_baudRate), m_cancel, m_progress);
    return result == PORT_CANCELLED ? CloseCancelled() : result;
}

int32_t PrinterPort::FinishSend() {
    if (IsCancelled(m_cancel)) return CloseCancelled();
    // A port that was never opened also lands here, and its handle of -1 gives
    // PORT_INVALID_HANDLE.
    if (m_kind != PORT_NET) return m_handle >= 0 ? PORT_OK : PORT_INVALID_HANDLE;
    if (m_socket < 0) return PORT_INVALID_HANDLE;
    const int32_t result = FinishTcpSend(m_socket, PEER_CLOSE_WAIT_MS, m_cancel);
    return result == PORT_CANCELLED ? CloseCancelled() : result;
}

int32_t PrinterPort::Read(char* buffer, uint32_t* count, int32_t scope) {
    if (IsCancelled(m_cancel)) {
        // The arguments are not checked yet at this point, so `count` may still be null.
        if (count != nullptr) *count = 0;
        return CloseCancelled();
    }
    const bool open = m_kind == PORT_NET ? m_socket >= 0 : m_handle >= 0;
    // Tested before the arguments: a null buffer on a closed port answers PORT_INVALID_HANDLE, not
    // PORT_BAD_ARGUMENTS.
    if (m_kind == PORT_NONE || !open) return PORT_INVALID_HANDLE;
    if (buffer == nullptr || count == nullptr) return PORT_BAD_ARGUMENTS;
    *count = 0;
    m_readClosedByPrinter = false;
    // The area is given 4095 of the 4096 bytes, which keeps the terminating zero out of reach of
    // the transports.
    ReceiveArea area(buffer, RECEIVE_CAPACITY, m_progress);
    int32_t result;
    switch (m_kind) {
        case PORT_COM: result = ReadComDevice(m_handle, area, scope, m_deviceReadTimeout, m_cancel); break;
        case PORT_LPT: result = ReadLptDevice(m_handle, area, scope, m_deviceReadTimeout, m_cancel); break;
        case PORT_USB: result = ReadUsbDevice(m_handle, area, scope, m_usbReadTimeout, m_cancel); break;
        // Only PORT_NET can arrive here, as PORT_NONE was turned away above.
        default: result = ReceiveTcp(m_socket, area, scope, m_netReceiveTimeout, m_cancel); break;
    }
    *count = static_cast<uint32_t>(area.Count());
    m_readClosedByPrinter = area.ClosedByPeer();
    // `count` already holds what arrived, so a partial answer is reported along with a timeout, an
    // overflow or a cancel.
    return result == PORT_CANCELLED ? CloseCancelled() : result;
}

// The three device types share one path, so a device that turned out to be of another kind than
// requested is still closed. Any type outside these four closes nothing.
void PrinterPort::Close(PortType type) {
    switch (type) {
        case PORT_COM:
        case PORT_LPT:
        case PORT_USB: CloseDevice(); break;
        case PORT_NET: CloseSocket(); break;
        default: break;
    }
}

}  // namespace corvane
