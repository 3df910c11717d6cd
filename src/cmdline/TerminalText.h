#pragma once
// Text from files, printers and arguments on its way to a terminal.

#include <string>
#include <string_view>

namespace corvane::cmdline {

// Control characters (C0 but tab and the line ends, DEL, UTF-8 encoded C1) shown as escapes
// instead of being obeyed.
std::string TerminalSafe(std::string_view text);

// The same, with the line ends too, for texts that must stay on one line.
std::string OneLine(std::string_view text);

}  // namespace corvane::cmdline
