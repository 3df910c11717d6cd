#include "cmdline/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "base/BoundedRead.h"

namespace corvane::cmdline {

Usable<std::string> ReadInputFile(const std::string& path, const std::string& what) {
    const bool standardInput = path == "-";
    const std::string name = what + " " + (standardInput ? std::string("(standard input)") : path);
    const int fd = standardInput ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Refusal{"cannot read " + name + ": " + std::strerror(errno)};
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        return Refusal{"cannot read " + name + ": it is a folder"};
    }
    const std::optional<std::string> bytes = ReadAtMost(fd, MAX_INPUT_BYTES);
    const int error = errno;
    if (!standardInput) close(fd);
    if (!bytes) return Refusal{"cannot read " + name + ": " + std::strerror(error)};
    if (bytes->size() > MAX_INPUT_BYTES) return Refusal{name + " is larger than 1 MiB"};
    return *bytes;
}

}  // namespace corvane::cmdline
