/*
 * Both public functions copy text through one byte-wise escaper and differ only in whether CR and
 * LF survive.
 */
#include "cmdline/TerminalText.h"

#include <cstdio>

namespace corvane::cmdline {

namespace {

std::string Escaped(std::string_view text, bool keepLineEnds) {
    std::string safe;
    char escape[8];
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        const bool lineEnd = byte == '\r' || byte == '\n';
        if ((byte < 0x20 && byte != '\t' && !(lineEnd && keepLineEnds)) || byte == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            safe += escape;
        } else if (c1) {
            // The increment consumes the second byte, which would otherwise be copied raw after
            // its escape.
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[++i]));
            safe += escape;
        } else {
            safe.push_back(text[i]);
        }
    }
    return safe;
}

}  // namespace

std::string TerminalSafe(std::string_view text) { return Escaped(text, true); }

std::string OneLine(std::string_view text) { return Escaped(text, false); }

}  // namespace corvane::cmdline
