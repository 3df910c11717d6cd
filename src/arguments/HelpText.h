#pragma once
// A command's help: what it does, its usage line, its positionals, options and commands, each
// with its description in a column of the program's width, and the footer.

#include <string>

#include "arguments/ArgumentParser.h"

namespace corvane::arguments {

// The help of `command`, its usage line naming it `usageName` ("corvane-cli send").
std::string HelpText(const Command& command, const std::string& usageName);

// One entry: its names and value, then its description from column `width` on.
std::string OptionLine(const Option& option, bool positional, size_t width);

}  // namespace corvane::arguments
