/*
 * Trims, splits and uppercases text and reads decimal numbers and dotted addresses from it. Both
 * address functions cut their text with SplitText; the check then insists on plain digits, while
 * the conversion hands each part to ReadLeadingInteger and takes whatever that makes of it.
 * Nothing is kept between calls.
 */
#include "base/TextHelpers.h"

#include <limits>

namespace corvane {

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at start each time without moving it, and the loop would
    // never end.
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t start = 0;
    while (true) {
        const size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            // A separator at the very end leaves nothing behind it: no empty last piece,
            // unless the text is empty altogether.
            if (start < text.size() || pieces.empty()) pieces.emplace_back(text.substr(start));
            return pieces;
        }
        // "a..b" cut at "." gives "a", "" and "b".
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

bool IsDottedIPv4(std::string_view text) {
    const std::vector<std::string> pieces = SplitText(text, ".");
    if (pieces.size() != 4) return false;
    for (const std::string& piece : pieces) {
        if (piece.empty()) return false;
        int number = 0;
        for (const char c : piece) {
            if (c < '0' || c > '9') return false;
            // Leading zeros are digits too; stop before a long piece could overflow.
            number = number * 10 + (c - '0');
            if (number > 255) return false;
        }
    }
    return true;
}

int32_t ReadLeadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t magnitude = 0;
    // The magnitude is held at 2147483648, one above the largest int32_t, because the lowest value
    // needs it: "-9999999999" gives -2147483648, while "9999999999" is lowered to 2147483647
    // below.
    constexpr int64_t LIMIT = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > LIMIT) magnitude = LIMIT;
    }
    const int64_t result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(result);
}

uint32_t DottedToAddress(std::string_view text) {
    const std::vector<std::string> parts = SplitText(text, ".");
    uint32_t address = 0;
    for (size_t k = 0; k < 4; ++k) {
        const uint32_t part = k < parts.size() ? static_cast<uint32_t>(ReadLeadingInteger(parts[k])) : 0U;
        // "10.1" gives 0x0A010000; a fifth part is never looked at.
        address |= part << (8 * (3 - k));
    }
    return address;
}

std::string ToUpperAscii(std::string text) {
    for (char& c : text) c = ToUpperAscii(c);
    return text;
}

}  // namespace corvane
