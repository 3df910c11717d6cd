/*
 * Appends received bytes to a file through one descriptor, held from Open until the object is
 * destroyed.
 */
#include "Recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace corvane::sim {

Recorder::~Recorder() {
    if (m_fd >= 0) ::close(m_fd);
}

bool Recorder::Open(const std::string& path) {
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    return m_fd >= 0;
}

void Recorder::Append(std::string_view bytes) {
    while (m_fd >= 0 && !bytes.empty()) {
        ssize_t put = ::write(m_fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        // A write may take only part of the bytes, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(put));
    }
}

}  // namespace corvane::sim
