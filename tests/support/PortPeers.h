#pragma once
// In-test printers for the port tests: a pseudo-terminal reached through a device tree of its
// own (so one pty can stand in for a serial port, a parallel port or a USB printer), and a
// TCP listener on loopback.

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "port/ConnectionSettings.h"
#include "support/TempFolder.h"

namespace corvane::test {

// One step of a scripted printer: wait, then write the bytes (or close when `close`).
struct PeerStep {
    int delayMs = 0;
    std::string bytes;
    bool close = false;
};

// The printer's end of a link: a pty master or an accepted socket.
class PeerLink {
public:
    virtual ~PeerLink() = default;
    virtual void Send(const std::string& bytes) = 0;
    // Everything that arrives within `waitMs` of quiet.
    virtual std::string ReceiveFor(int waitMs) = 0;
    virtual void CloseLink() = 0;
    // Runs the script on a thread of its own; joined by Join or at destruction.
    void Play(std::vector<PeerStep> script);
    void Join();

protected:
    std::thread m_player;
};

// openpty in raw mode, with device names for it under a private root: ROOT/ttyS0 (COM),
// ROOT/lp0 (LPT), ROOT/usb/lp0 (USB), each a symbolic link to the pty's terminal.
class PtyPeer : public PeerLink {
public:
    PtyPeer();
    ~PtyPeer() override;
    const std::string& DeviceRoot() const { return m_root; }
    std::string DevicePath(PortType kind) const;
    void Send(const std::string& bytes) override;
    std::string ReceiveFor(int waitMs) override;
    void CloseLink() override;
    int MasterFd() const { return m_master; }
    int TerminalFd() const { return m_terminal; }

private:
    TempFolder m_folder{"corvane-port"};
    std::string m_root;
    int m_master = -1;
    int m_terminal = -1;  // kept open so that the port's close does not hang up the master
};

// A listener on 127.0.0.1 with a free port; Accept takes the port's connection.
class TcpPeer : public PeerLink {
public:
    // `receiveBuffer` > 0 shrinks what the printer's TCP takes before its window closes.
    explicit TcpPeer(int receiveBuffer = 0);
    ~TcpPeer() override;
    uint16_t Port() const { return m_port; }
    bool Accept(int timeoutMs = 2000);
    void Send(const std::string& bytes) override;
    std::string ReceiveFor(int waitMs) override;
    void CloseLink() override;
    // Waits until bytes are waiting on the connection, without reading them.
    bool AwaitData(int timeoutMs = 2000);
    // Closes the connection with a reset (RST) instead of an orderly end.
    void ResetLink();
    void CloseListener();

private:
    int m_listener = -1;
    int m_client = -1;
    uint16_t m_port = 0;
};

ConnectionSettings DeviceSettings(PortType kind, const std::string& path);
ConnectionSettings NetSettings(const std::string& host, uint16_t port);

// A loopback port number on which nothing listens (bound and released again).
uint16_t UnusedTcpPort();

// CPU time this thread used, in microseconds.
int64_t ThreadCpuMicroseconds();

}  // namespace corvane::test
