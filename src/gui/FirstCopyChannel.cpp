#include "gui/FirstCopyChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr char REQUEST[] = "raise\n";
constexpr char ANSWER[] = "raised\n";
constexpr int RETRY_MS = 20;

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Only this user's own processes may ask; the folder already keeps others out.
bool FromThisUser(qintptr descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

// Connects to `address`, again while the first copy has the lock but does not listen yet.
int Connect(const sockaddr_un& address, Clock::time_point deadline) {
    while (true) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
        const int error = errno;
        close(fd);
        if ((error != ENOENT && error != ECONNREFUSED && error != EAGAIN) || MillisecondsLeft(deadline) == 0)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(RETRY_MS));
    }
}

}  // namespace

CFirstCopyChannel::CFirstCopyChannel(const std::string& socketPath, QWidget* window)
    : QObject(window), m_server(new QLocalServer(this)), m_window(window) {
    const QString name = QString::fromStdString(socketPath);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name);
    m_server->listen(name);
    connect(m_server, &QLocalServer::newConnection, this, &CFirstCopyChannel::OnConnection);
}

bool CFirstCopyChannel::Listening() const { return m_server->isListening(); }

void CFirstCopyChannel::OnConnection() {
    while (QLocalSocket* asker = m_server->nextPendingConnection()) {
        connect(asker, &QLocalSocket::disconnected, asker, &QObject::deleteLater);
        if (!FromThisUser(asker->socketDescriptor())) {
            asker->abort();
            continue;
        }
        connect(asker, &QLocalSocket::readyRead, this, [this, asker] {
            if (!asker->canReadLine()) {
                // A request is one short line; anything longer is not one.
                if (asker->bytesAvailable() > static_cast<qint64>(sizeof REQUEST)) asker->abort();
                return;
            }
            if (asker->readLine() != QByteArray(REQUEST)) {
                asker->abort();
                return;
            }
            if (m_window) {
                if (m_window->isMinimized()) m_window->showNormal();
                m_window->raise();
                m_window->activateWindow();
            }
            asker->write(ANSWER);
            asker->disconnectFromServer();
        });
    }
}

bool CFirstCopyChannel::AskToRaise(const std::string& socketPath, int limitMs) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    const int fd = Connect(address, deadline);
    if (fd < 0) return false;
    bool answered =
        send(fd, REQUEST, sizeof REQUEST - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof REQUEST - 1);
    std::string received;
    while (answered && received.find('\n') == std::string::npos) {
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        char buffer[16];
        const ssize_t count = ready > 0 ? read(fd, buffer, sizeof buffer) : 0;
        if (count <= 0) {
            answered = false;
            break;
        }
        received.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    return answered && received == ANSWER;
}
