/*
 * Reads through a fixed stack buffer; the path variant only adds opening and closing around the
 * descriptor variant.
 */
#include "base/BoundedRead.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace corvane {

std::optional<std::string> ReadAtMost(int fd, size_t limit) {
    std::string bytes;
    char piece[4096];
    while (bytes.size() <= limit) {
        // With limit 10 and 10 bytes held this asks for 1: getting it makes 11 and ends the loop.
        const ssize_t got = read(fd, piece, std::min(sizeof piece, limit + 1 - bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.append(piece, static_cast<size_t>(got));
    }
    return bytes;
}

std::optional<std::string> ReadFileAtMost(const char* path, size_t limit) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes = ReadAtMost(fd, limit);
    // close may change errno, which callers read after a failure.
    const int error = errno;
    close(fd);
    errno = error;
    return bytes;
}

}  // namespace corvane
