#pragma once
// Texts from files and printers are Latin-1 bytes; what the operator reads is UTF-8.

#include <string>
#include <string_view>

namespace corvane {

std::string Latin1ToUtf8(std::string_view bytes);

}  // namespace corvane
