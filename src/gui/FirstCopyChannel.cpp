/*
 * Lets a second process ask the first, over a Unix stream socket, to raise its window. The
 * listening side runs on Qt's event loop: OnConnection accepts askers and gives each its own
 * notifier and buffer, and OnRequest collects one line, answers it and closes. AskToRaise is the
 * blocking counterpart, bounded by one deadline for both connecting and waiting.
 */
#include "gui/FirstCopyChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// Both texts travel without their terminating null: sizeof REQUEST is 7, and 6 bytes are sent.
constexpr char REQUEST[] = "raise\n";
constexpr char ANSWER[] = "raised\n";
constexpr int RETRY_MS = 20;

using Clock = std::chrono::steady_clock;

// Never returns a negative number, which poll would take as waiting without limit.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Only this user's own processes may ask; the folder already keeps others out.
bool FromThisUser(int descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

// Connects to `address`, again while the first copy has the lock but does not listen yet.
int Connect(const sockaddr_un& address, Clock::time_point deadline) {
    while (true) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
        // Saved first because close may overwrite errno.
        const int error = errno;
        close(fd);
        // ENOENT means the name is not bound yet, ECONNREFUSED that nobody listens on it; errors
        // outside these three end the attempt at once.
        if ((error != ENOENT && error != ECONNREFUSED && error != EAGAIN) || MillisecondsLeft(deadline) == 0)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(RETRY_MS));
    }
}

}  // namespace

CFirstCopyChannel::CFirstCopyChannel(const std::string& socketPath, QWidget* window)
    : QObject(window), m_path(socketPath), m_window(window) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // bind fails on a name that already exists, even one whose owner is gone.
    unlink(socketPath.c_str());
    // The mode is narrowed before listen, so no connection can be made while the name still has
    // wider permissions.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(socketPath.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(fd, 8) != 0) {
        close(fd);
        return;
    }
    // Set only once everything has succeeded, so after a failure the destructor leaves the path
    // alone.
    m_listener = fd;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CFirstCopyChannel::OnConnection);
}

CFirstCopyChannel::~CFirstCopyChannel() {
    if (m_listener < 0) return;
    close(m_listener);
    unlink(m_path.c_str());
}

void CFirstCopyChannel::OnConnection() {
    int asker;
    // Takes every waiting asker; the listener is non-blocking, so accept4 fails once the queue is
    // empty and ends the loop.
    while ((asker = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        if (!FromThisUser(asker)) {
            close(asker);
            continue;
        }
        auto* notifier = new QSocketNotifier(asker, QSocketNotifier::Read, this);
        auto received = std::make_shared<std::string>();
        connect(notifier, &QSocketNotifier::activated, this,
                [this, asker, notifier, received] { OnRequest(asker, notifier, *received); });
    }
}

// Called for each arriving piece. After "rai" it returns and waits for more; 8 bytes without a
// newline exceed sizeof REQUEST and end the connection unanswered.
void CFirstCopyChannel::OnRequest(int asker, QSocketNotifier* notifier, std::string& received) {
    char buffer[16];
    const ssize_t count = read(asker, buffer, sizeof buffer);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (count > 0) received.append(buffer, static_cast<size_t>(count));
    const size_t end = received.find('\n');
    // A request is one short line; anything longer, or a close before it, is not one.
    if (count > 0 && end == std::string::npos && received.size() <= sizeof REQUEST) return;
    if (end != std::string::npos && received.compare(0, end + 1, REQUEST) == 0) {
        BringWindowForward();
        (void)send(asker, ANSWER, sizeof ANSWER - 1, MSG_NOSIGNAL);
    }
    // The notifier is still emitting, so it can only be deleted later; disabling it now stops it
    // watching a descriptor that is about to be closed. Its deletion also frees the buffer held by
    // the lambda.
    notifier->setEnabled(false);
    notifier->deleteLater();
    close(asker);
}

void CFirstCopyChannel::BringWindowForward() {
    if (!m_window) return;
    // raise alone does not restore a minimised window.
    if (m_window->isMinimized()) m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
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
        // The time left is worked out anew each round, so split answers and interrupted waits do
        // not extend the limit. A timeout gives 0 and ends as a failure.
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
    // The answer must match exactly; bytes after the newline make it false.
    return answered && received == ANSWER;
}
