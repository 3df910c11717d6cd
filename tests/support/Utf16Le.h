#pragma once
// ASCII text as a UTF-16LE file with its byte-order mark, as the profile is stored.

#include <string>
#include <string_view>

namespace corvane::test {

inline std::string Utf16Le(std::string_view ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

}  // namespace corvane::test
