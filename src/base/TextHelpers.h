#pragma once
// Small text helpers shared by the pages, the connection layer and the parser.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// ASCII-only case: bytes above 127 stay as they are (the printer's code page is not ours to fold).
constexpr char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string ToUpperAscii(std::string text);

// Inline: the listing parser compares names, units and words with it.
constexpr bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) return false;
    }
    return true;
}

// Cuts `text` at every occurrence of `separator`, left to right. Empty pieces between two
// separators count; a separator at the very end gives no empty last piece; a text without
// the separator (also the empty text) gives one piece. An empty separator never matches.
std::vector<std::string> SplitText(std::string_view text, std::string_view separator);

// `text` without the blanks (spaces and tabs) at either end.
std::string_view TrimBlanks(std::string_view text);

// Four pieces at ".", each non-empty, all decimal digits, each at most 255.
bool IsDottedIPv4(std::string_view text);

// Reads a number the way atoi does: leading blanks, an optional sign, then decimal digits up
// to the first other character; no digits give 0. Values beyond 32 bits saturate instead of
// being undefined.
int32_t ReadLeadingInteger(std::string_view text);

// The four "."-separated parts p1..p4, each read like atoi (a missing part counts 0), packed
// as (p1 << 24) | (p2 << 16) | (p3 << 8) | p4 in 32-bit arithmetic: no range check.
uint32_t DottedToAddress(std::string_view text);

}  // namespace corvane
