#include "base/ProcFields.h"

#include <cstdio>
#include <string>

namespace corvane {

std::optional<size_t> ProcKilobytes(const char* path, const char* name) {
    FILE* file = std::fopen(path, "re");
    if (!file) return std::nullopt;
    char line[256];
    std::optional<size_t> found;
    const size_t length = std::char_traits<char>::length(name);
    while (!found && std::fgets(line, sizeof line, file)) {
        unsigned long long kilobytes = 0;
        if (std::char_traits<char>::compare(line, name, length) == 0 &&
            std::sscanf(line + length, ": %llu kB", &kilobytes) == 1)
            found = static_cast<size_t>(kilobytes) * 1024;
    }
    std::fclose(file);
    return found;
}

}  // namespace corvane
