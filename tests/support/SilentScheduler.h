#pragma once
// A CUPS scheduler that takes every connection and never answers: a hung cupsd, or a socket
// someone else put where CUPS_SERVER points. Its path goes into CUPS_SERVER.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "support/TempFolder.h"

namespace corvane::test {

class SilentScheduler {
public:
    SilentScheduler() {
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
        // Connections wait in the backlog, accepted by the kernel, read by nobody.
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_fd, 64) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~SilentScheduler() {
        if (m_fd >= 0) close(m_fd);
    }
    SilentScheduler(const SilentScheduler&) = delete;
    SilentScheduler& operator=(const SilentScheduler&) = delete;

    bool Listening() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }

private:
    TempFolder m_folder{"corvane-silent"};
    std::string m_path = m_folder.Path() + "/cups.sock";
    int m_fd = -1;
};

}  // namespace corvane::test
