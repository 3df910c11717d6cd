#pragma once
// Texts from files and printers are Latin-1 bytes; what the operator reads is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

std::string Latin1ToUtf8(std::string_view bytes);

// The Latin-1 bytes of a UTF-8 text; nothing when the text is not UTF-8 or holds a character
// Latin-1 lacks (a character that does not fit is never silently replaced).
std::optional<std::string> Utf8ToLatin1(std::string_view text);

}  // namespace corvane
