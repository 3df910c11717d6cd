/*
 * Lets one instance per lock file run by holding an flock on an open descriptor. Acquire returns
 * false only when another holder has the lock; any other failure returns true, so true does not
 * prove the lock is held. The kernel drops the lock when the process ends, so a file left behind
 * blocks nobody.
 */
#include "gui/SingleInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

std::string CSingleInstanceLock::DefaultPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty or relative value falls through to the temporary folder.
    if (runtime && runtime[0] == '/') return std::string(runtime) + "/corvane.lock";
    // No runtime folder: the user id keeps two users of one machine apart.
    std::error_code error;
    std::string folder = std::filesystem::temp_directory_path(error).string();
    if (error || folder.empty()) folder = "/tmp";
    return folder + "/corvane-" + std::to_string(getuid()) + ".lock";
}

CSingleInstanceLock::~CSingleInstanceLock() { Release(); }

bool CSingleInstanceLock::Acquire(const std::string& path) {
    // A second open of the same path would conflict even with this object's own lock.
    Release();
    // O_NOFOLLOW: a link planted in a shared temporary folder is not followed.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return true;
    int locked;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Read before close(), which may overwrite errno.
        const bool held = errno == EWOULDBLOCK;
        close(descriptor);
        return !held;
    }
    m_descriptor = descriptor;
    return true;
}

void CSingleInstanceLock::Release() {
    if (m_descriptor < 0) return;
    flock(m_descriptor, LOCK_UN);
    close(m_descriptor);
    // Makes a repeated Release, such as the destructor's, do nothing.
    m_descriptor = -1;
}
