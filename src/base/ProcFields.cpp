#include "base/ProcFields.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/TextHelpers.h"

namespace corvane {

std::optional<std::string> ProcField(const char* path, const char* name) {
    // Read in small pieces, without stdio: its buffer would be a heap block of 4 KB a call, and
    // a fleet's writers ask often.
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const std::string_view wanted(name);
    char line[256];
    size_t length = 0;
    bool tooLong = false;  // no field of these files is; such a line is passed over whole
    std::optional<std::string> found;
    const auto lookAtLine = [&] {
        const std::string_view text(line, length);
        if (!tooLong && text.size() > wanted.size() && text.substr(0, wanted.size()) == wanted &&
            text[wanted.size()] == ':')
            found = std::string(TrimBlanks(text.substr(wanted.size() + 1)));
        length = 0;
        tooLong = false;
    };
    char chunk[512];
    ssize_t got = 0;
    while (!found && (got = read(fd, chunk, sizeof chunk)) != 0) {
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (ssize_t k = 0; k < got && !found; ++k) {
            if (chunk[k] == '\n')
                lookAtLine();
            else if (length < sizeof line)
                line[length++] = chunk[k];
            else
                tooLong = true;
        }
    }
    if (!found && got == 0) lookAtLine();
    close(fd);
    return found;
}

std::optional<size_t> ProcKilobytes(const char* path, const char* name) {
    const std::optional<std::string> text = ProcField(path, name);
    unsigned long long kilobytes = 0;
    if (!text || std::sscanf(text->c_str(), "%llu kB", &kilobytes) != 1) return std::nullopt;
    return static_cast<size_t>(kilobytes) * 1024;
}

}  // namespace corvane
