#pragma once
// The printer port: one object that opens a COM, LPT or USB device or a TCP connection for
// one operator command, writes the framed bytes, reads the answer, and closes again.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "port/CancelToken.h"
#include "port/ConnectionSettings.h"
#include "port/DeviceDiversion.h"
#include "port/DeviceName.h"
#include "port/PortResult.h"
#include "port/TransferProgress.h"

namespace corvane {

constexpr uint32_t READ_TIMEOUT_MS = 1000;
constexpr uint32_t WRITE_TIMEOUT_MS = 5000;
// What a slow link or a busy printer may be given for its answer instead of READ_TIMEOUT_MS.
constexpr uint32_t ANSWER_TIME_MIN_MS = 100;
constexpr uint32_t ANSWER_TIME_MAX_MS = 60000;

// The answer limit of a connection: its own when it has one in range, else READ_TIMEOUT_MS.
constexpr uint32_t AnswerTimeOf(const ConnectionSettings& connection) {
    return connection.answerTimeMs >= ANSWER_TIME_MIN_MS && connection.answerTimeMs <= ANSWER_TIME_MAX_MS
               ? connection.answerTimeMs
               : READ_TIMEOUT_MS;
}

// How long the port waits on the printer: for the next bytes of an answer, and for a write to
// be taken.
struct PortLimits {
    uint32_t readTimeoutMs = READ_TIMEOUT_MS;
    uint32_t writeTimeoutMs = WRITE_TIMEOUT_MS;
};

class PrinterPort {
public:
    // `deviceRoot` is where device paths live ("/dev"); tests lay out a tree of their own.
    // `diversion`, when given, moves the print queues off a serial or parallel device while
    // the port holds it.
    explicit PrinterPort(std::string deviceRoot = std::string{DEFAULT_DEVICE_ROOT},
                         DeviceDiversion* diversion = nullptr);
    ~PrinterPort();
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    // Opens and configures the connection of `settings` (COM, LPT, USB or NET; anything else
    // fails). After a false result the caller still calls Close.
    bool Open(const ConnectionSettings& settings);

    // Every wait of Open, Write and Read also watches `cancel` (nullptr: none; the token must
    // outlive its use here). A cancel from any thread ends the wait at once and closes the
    // port: Open fails, Write and Read answer PORT_CANCELLED, and so does every Write or Read
    // after it until another token (or none) is set.
    void SetCancelToken(CancelToken* cancel) { m_cancel = cancel; }

    // Write and Read keep `progress` (nullptr: none; it must outlive its use here) told how
    // far they have got, for another thread to show while they wait.
    void SetProgress(TransferProgress* progress) { m_progress = progress; }

    // Whether Open probes a network printer (ICMP echo) before connecting; on by default.
    // Off for printers behind firewalls that drop echo requests.
    void SetReachabilityProbe(bool enabled) { m_probeBeforeConnect = enabled; }

    // The waits the next Open sets up.
    void SetLimits(const PortLimits& limits) { m_limits = limits; }

    // Writes `count` bytes; `written` receives how many the device or socket accepted.
    int32_t Write(const char* data, uint32_t count, uint32_t* written);

    // Before writing a request: drops what an earlier answer left. A serial port discards its
    // input until the line has been quiet for ten character times (QuietLine.h); a parallel or
    // USB device drops what is ready. PORT_CANCELLED on a cancel, PORT_LINE_NOT_QUIET when the
    // line never goes quiet; PORT_OK at once for the network, whose connection is new.
    int32_t DiscardStaleInput();

    // Ends a send after its last Write. A network printer is told that the job has ended and
    // given PEER_CLOSE_WAIT_MS to close its side (FinishTcpSend): PORT_CONNECTION_RESET when
    // it resets the connection instead. A device's write has already waited until the line
    // sent everything: PORT_OK.
    int32_t FinishSend();

    // Reads the answer into `buffer`, the caller's receive area of RECEIVE_AREA_SIZE bytes
    // (all zero on entry; its last byte is never written). `count` receives the bytes read.
    // `scope` is the ReceiveScope asked for. An answer larger than the area is PORT_MORE_DATA.
    int32_t Read(char* buffer, uint32_t* count, int32_t scope);

    // Closes what is open; `type` is the port type of the connection in use. Harmless when
    // nothing is open.
    void Close(PortType type);

    // Why the last Open failed (OpenFailure::None after one that succeeded).
    const OpenFailureCause& LastOpenFailure() const { return m_openFailure; }
    // Whether the last Read ended because the printer closed the connection (or hung up the
    // line) rather than by an end marker or the time limit.
    bool LastReadClosedByPrinter() const { return m_readClosedByPrinter; }

    PortType Kind() const { return m_kind; }
    const std::string& DeviceName() const { return m_deviceName; }
    // Queues paused while the device was held.
    const std::vector<std::string>& DivertedPrinters() const { return m_divertedPrinters; }

private:
    bool OpenConnection(const ConnectionSettings& settings);
    bool Fail(OpenFailure what, int systemError = 0);
    bool OpenDevice(const std::string& name, PortType requested);
    bool CloseDevice();
    void RestoreKeepingErrno();
    // The reachability probe (unless switched off) and the connection, address by address.
    bool OpenSocket(const std::string& host, uint16_t port);
    bool CloseSocket(bool abort = false);
    int32_t WriteOpenPort(const char* data, uint32_t count, uint32_t* written);
    // After a cancel: closes whatever is open, dropping what is still queued.
    int32_t CloseCancelled();

    std::string m_deviceRoot;
    PortType m_kind = PORT_NONE;
    int m_handle = -1;
    std::string m_deviceName;
    int m_socket = -1;
    uint32_t m_baudRate = 0;
    std::chrono::microseconds m_quietLineTime{0};  // COM
    bool m_writeUnfinished = false;                // the last device write gave up: drop its rest at close
    uint32_t m_deviceReadTimeout = 0;              // COM and LPT, ms
    uint32_t m_deviceWriteTimeout = 0;             // COM and LPT, ms
    uint32_t m_usbReadTimeout = 0;
    uint32_t m_usbWriteTimeout = 0;
    uint32_t m_netReceiveTimeout = 0;
    uint32_t m_netSendTimeout = 0;
    DeviceDiversion* m_diversion = nullptr;
    CancelToken* m_cancel = nullptr;
    TransferProgress* m_progress = nullptr;
    bool m_probeBeforeConnect = true;
    PortLimits m_limits;
    OpenFailureCause m_openFailure;
    bool m_readClosedByPrinter = false;
    std::vector<std::string> m_divertedPrinters;
};

}  // namespace corvane
