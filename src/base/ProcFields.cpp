#include "base/ProcFields.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextHelpers.h"

namespace corvane {

namespace {

// The texts of the fields `names` of the /proc file at `path`, in one pass, each nothing where
// it is not there. Read in small pieces, without stdio: its buffer would be a heap block of
// 4 KB a call, and a fleet's writers ask often.
std::vector<std::optional<std::string>> ProcFields(const char* path,
                                                   std::initializer_list<const char*> names) {
    std::vector<std::optional<std::string>> found(names.size());
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return found;
    size_t left = names.size();
    char line[256];
    size_t length = 0;
    bool tooLong = false;  // no field of these files is; such a line is passed over whole
    const auto lookAtLine = [&] {
        const std::string_view text(line, length);
        size_t k = 0;
        for (const std::string_view wanted : names) {
            if (!found[k] && !tooLong && text.size() > wanted.size() &&
                text.substr(0, wanted.size()) == wanted && text[wanted.size()] == ':') {
                found[k] = std::string(TrimBlanks(text.substr(wanted.size() + 1)));
                --left;
            }
            ++k;
        }
        length = 0;
        tooLong = false;
    };
    char chunk[512];
    ssize_t got = 0;
    while (left > 0 && (got = read(fd, chunk, sizeof chunk)) != 0) {
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (ssize_t k = 0; k < got && left > 0; ++k) {
            if (chunk[k] == '\n')
                lookAtLine();
            else if (length < sizeof line)
                line[length++] = chunk[k];
            else
                tooLong = true;
        }
    }
    if (left > 0 && got == 0) lookAtLine();
    close(fd);
    return found;
}

}  // namespace

std::optional<std::string> ProcField(const char* path, const char* name) {
    return std::move(ProcFields(path, {name}).front());
}

std::optional<size_t> ProcKilobytes(const char* path, std::initializer_list<const char*> names) {
    size_t total = 0;
    for (const std::optional<std::string>& text : ProcFields(path, names)) {
        unsigned long long kilobytes = 0;
        if (!text || std::sscanf(text->c_str(), "%llu kB", &kilobytes) != 1) return std::nullopt;
        total += static_cast<size_t>(kilobytes) * 1024;
    }
    return total;
}

}  // namespace corvane
