#include "base/ProcFields.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "base/TextHelpers.h"

namespace corvane {

std::optional<std::string> ProcField(const char* path, const char* name) {
    FILE* file = std::fopen(path, "re");
    if (!file) return std::nullopt;
    char line[256];
    std::optional<std::string> found;
    const size_t length = std::char_traits<char>::length(name);
    while (!found && std::fgets(line, sizeof line, file)) {
        if (std::char_traits<char>::compare(line, name, length) != 0 || line[length] != ':') continue;
        const std::string_view value(line + length + 1);
        found = std::string(TrimBlanks(value.substr(0, value.find('\n'))));
    }
    std::fclose(file);
    return found;
}

std::optional<size_t> ProcKilobytes(const char* path, const char* name) {
    const std::optional<std::string> text = ProcField(path, name);
    unsigned long long kilobytes = 0;
    if (!text || std::sscanf(text->c_str(), "%llu kB", &kilobytes) != 1) return std::nullopt;
    return static_cast<size_t>(kilobytes) * 1024;
}

}  // namespace corvane
