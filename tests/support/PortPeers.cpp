/*
 * Plays the printer's side of a connection for port tests, through a pseudo-terminal or a loopback
 * socket. A script runs on the player thread and reaches the link through the virtual Send and
 * CloseLink, while both kinds of peer share the same polling write and read helpers. The
 * descriptors are not guarded by a lock, so a test should join the player before it closes or
 * replaces the link itself. The remaining functions build connection settings and measure thread
 * time.
 */
#include "support/PortPeers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace corvane::test {

// Join an earlier script before playing another: assigning to a std::thread that is still joinable
// terminates the process. A close step ends the script, and steps after it are not run.
void PeerLink::Play(std::vector<PeerStep> script) {
    m_player = std::thread([this, script = std::move(script)] {
        for (const PeerStep& step : script) {
            if (step.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(step.delayMs));
            if (step.close) {
                CloseLink();
                return;
            }
            Send(step.bytes);
        }
    });
}

void PeerLink::Join() {
    if (m_player.joinable()) m_player.join();
}

namespace {

// Gives up after two seconds without progress, so that a port that stopped reading never
// leaves a test's printer thread hanging.
void WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        pollfd entry{fd, POLLOUT, 0};
        // The two seconds start anew after each successful write, so a slow reader is fine as long
        // as it keeps taking bytes. A descriptor of -1 is ignored by poll, so sending on a closed
        // link just waits this long and returns.
        if (poll(&entry, 1, 2000) <= 0) return;
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// The wait restarts with each chunk. With waitMs 100 and chunks at 0, 80 and 160 ms, all three are
// gathered and the call returns at about 260 ms.
std::string ReadQuietFor(int fd, int waitMs) {
    std::string bytes;
    char chunk[4096];
    pollfd entry{fd, POLLIN, 0};
    while (poll(&entry, 1, waitMs) > 0) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return bytes;
}

}  // namespace

PtyPeer::PtyPeer() {
    char name[256];
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&m_master, &m_terminal, name, &raw, nullptr) != 0) throw std::runtime_error("openpty failed");
    // On a blocking master, a large write could wait inside write itself, where the two-second
    // limit of WriteAll does not reach.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_root = m_folder.Path() + "/dev";
    std::filesystem::create_directories(m_root + "/usb");
    for (const PortType kind : {PORT_COM, PORT_LPT, PORT_USB})
        std::filesystem::create_symlink(name, DevicePath(kind));
}

PtyPeer::~PtyPeer() {
    // The player calls virtual methods and uses the master, so it has to end while this object is
    // still whole. The base class would be too late: destroying a joinable std::thread terminates
    // the process.
    Join();
    CloseLink();
    if (m_terminal >= 0) close(m_terminal);
}

std::string PtyPeer::DevicePath(PortType kind) const {
    switch (kind) {
        case PORT_COM: return m_root + "/ttyS0";
        case PORT_LPT: return m_root + "/lp0";
        case PORT_USB: return m_root + "/usb/lp0";
        // The constructor makes no link of this name, so opening it fails.
        default: return m_root + "/none";
    }
}

void PtyPeer::Send(const std::string& bytes) { WriteAll(m_master, bytes); }
std::string PtyPeer::ReceiveFor(int waitMs) { return ReadQuietFor(m_master, waitMs); }

void PtyPeer::CloseLink() {
    if (m_master >= 0) close(m_master);
    // The -1 makes a second call harmless, as when a script has closed the link and the destructor
    // closes it again.
    m_master = -1;
}

TcpPeer::TcpPeer(int receiveBuffer) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Set on the listener so that the window of the accepted connection starts small.
    if (receiveBuffer > 0)
        setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is zero, so bind picks a free one, and getsockname writes it back
    // into the same structure.
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 8) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on loopback");
    m_port = ntohs(address.sin_port);
}

TcpPeer::~TcpPeer() {
    Join();
    CloseLink();
    CloseListener();
}

bool TcpPeer::Accept(int timeoutMs) {
    pollfd entry{m_listener, POLLIN, 0};
    if (poll(&entry, 1, timeoutMs) <= 0) return false;
    // The accepted socket is non-blocking for the same reason as the pty master: WriteAll must be
    // able to give up.
    m_client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    return m_client >= 0;
}

void TcpPeer::Send(const std::string& bytes) { WriteAll(m_client, bytes); }
std::string TcpPeer::ReceiveFor(int waitMs) { return ReadQuietFor(m_client, waitMs); }

void TcpPeer::CloseLink() {
    if (m_client >= 0) close(m_client);
    m_client = -1;
}

bool TcpPeer::AwaitData(int timeoutMs) {
    if (m_client < 0) return false;
    pollfd waiting{m_client, POLLIN, 0};
    return poll(&waiting, 1, timeoutMs) == 1;
}

void TcpPeer::ResetLink() {
    if (m_client < 0) return;
    // Lingering switched on with a time of zero makes close drop unsent data and send RST.
    const linger reset{1, 0};
    setsockopt(m_client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    CloseLink();
}

void TcpPeer::CloseListener() {
    if (m_listener >= 0) close(m_listener);
    m_listener = -1;
}

ConnectionSettings DeviceSettings(PortType kind, const std::string& path) {
    ConnectionSettings settings;
    settings.portType = kind;
    settings.portName = path;
    settings.baudRate = 9600;
    settings.dataBits = 8;
    settings.stopBits = 0;
    settings.parity = 0;
    settings.flowControl = std::string(1, 'N');  // GCC 12 warns falsely (-Wrestrict) on = "N"
    return settings;
}

ConnectionSettings NetSettings(const std::string& host, uint16_t port) {
    ConnectionSettings settings;
    settings.portType = PORT_NET;
    settings.portName = host;
    settings.portNumber = std::to_string(port);
    return settings;
}

uint16_t UnusedTcpPort() {
    TcpPeer peer;
    return peer.Port();
}

int64_t ThreadCpuMicroseconds() {
    rusage usage{};
    // RUSAGE_THREAD counts the calling thread alone, so take both readings of a difference on the
    // same thread. User time of 1.2 s and system time of 0.3 s give 1000000 + 200000 + 300000 =
    // 1500000.
    getrusage(RUSAGE_THREAD, &usage);
    return int64_t{usage.ru_utime.tv_sec + usage.ru_stime.tv_sec} * 1000000 + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

}  // namespace corvane::test
