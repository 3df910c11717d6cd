#pragma once
// HOST[:PORT] as the command line and a --targets file write a network printer, and the lines
// of such a file. Pure functions of the text, so that anything typed can be fed to them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct HostPort {
    std::string host;
    std::string port;  // 1-65535 as written; the default port when none is given
};

enum class HostPortFault : uint8_t { None, NoHost, BlankInHost, BadPort };

struct HostPortParse {
    std::optional<HostPort> value;
    HostPortFault fault = HostPortFault::None;
};

// The last ":" splits the port off; the host must be there and hold no blank or control
// character; the port, when given, is 1 to 5 digits worth 1-65535.
HostPortParse ParseHostPort(std::string_view text);

struct TargetLine {
    int number = 0;    // 1-based line number in the file
    std::string text;  // the line without its leading and trailing blanks
};

// The printer lines of a --targets file: one a line ("\n" or "\r\n"), blank lines and lines
// beginning with "#" left out.
std::vector<TargetLine> TargetLines(std::string_view bytes);

}  // namespace corvane
