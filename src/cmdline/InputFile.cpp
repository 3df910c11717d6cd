#include "cmdline/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cmdline/SharedOptions.h"

namespace corvane::cli {

std::string ReadInputFile(const std::string& path, const std::string& what) {
    const bool standardInput = path == "-";
    const std::string name = what + " " + (standardInput ? std::string("(standard input)") : path);
    const int fd = standardInput ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw UsageError("cannot read " + name + ": " + std::strerror(errno));
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        throw UsageError("cannot read " + name + ": it is a folder");
    }
    // One byte past the limit is enough to tell; a pipe or a device is never read further.
    std::string bytes;
    char buffer[65536];
    int error = 0;
    while (bytes.size() <= MAX_INPUT_BYTES) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    if (!standardInput) close(fd);
    if (error != 0) throw UsageError("cannot read " + name + ": " + std::strerror(error));
    if (bytes.size() > MAX_INPUT_BYTES) throw UsageError(name + " is larger than 1 MiB");
    return bytes;
}

}  // namespace corvane::cli
