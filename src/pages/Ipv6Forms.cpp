/*
 * Converts IPv6 addresses between colon-separated hexadecimal groups and sixteen comma-separated
 * decimal bytes. Neither direction reports an error: absent or unreadable pieces become zero, so
 * validation belongs to the caller.
 */
#include "pages/Ipv6Forms.h"

#include <array>
#include <cstdio>

#include "base/TextHelpers.h"

namespace corvane {

namespace {

constexpr size_t GROUP_COUNT = 8;
constexpr size_t BYTE_COUNT = 16;

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strictly the leading hexadecimal digits: no blanks, sign or "0x" are skipped.
int ReadLeadingHex(std::string_view piece) {
    int number = 0;
    for (const char c : piece) {
        const int digit = HexDigitValue(c);
        if (digit < 0) break;
        number = number * 16 + digit;
    }
    return number;
}

std::string_view Characters(std::string_view group, size_t first, size_t count) {
    // substr throws when the start lies beyond the end, so absent characters are answered with an
    // empty view.
    if (first >= group.size()) return {};
    return group.substr(first, count);
}

}  // namespace

std::string GroupFormToByteForm(std::string_view text) {
    std::array<std::string_view, GROUP_COUNT> groups{};
    size_t start = 0;
    // The bound includes text.size() so that a trailing colon still yields an empty last group.
    // Groups after the eighth are ignored.
    for (size_t g = 0; g < GROUP_COUNT && start <= text.size(); ++g) {
        const size_t colon = text.find(':', start);
        if (colon == std::string_view::npos) {
            groups[g] = text.substr(start);
            break;
        }
        groups[g] = text.substr(start, colon - start);
        start = colon + 1;
    }
    std::string bytes;
    for (size_t g = 0; g < GROUP_COUNT; ++g) {
        // Each group gives two bytes, high one first: "fe80" becomes 254,128.
        for (const size_t first : {size_t{0}, size_t{2}}) {
            if (!bytes.empty()) bytes += ',';
            bytes += std::to_string(ReadLeadingHex(Characters(groups[g], first, 2)));
        }
    }
    return bytes;
}

std::string ByteFormToGroupForm(std::string_view text) {
    const std::vector<std::string> parts = SplitText(text, ",");
    std::string groups;
    for (size_t k = 0; k < BYTE_COUNT; ++k) {
        // The mask keeps the value to two hexadecimal digits, which is all `digits` has room for
        // besides the terminator.
        const unsigned byte =
            k < parts.size() ? static_cast<unsigned>(ReadLeadingInteger(parts[k])) & 0xFFU : 0U;
        if (k > 0 && k % 2 == 0) groups += ':';
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        groups += digits;
    }
    return groups;
}

}  // namespace corvane
