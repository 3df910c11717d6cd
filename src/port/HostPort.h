#pragma once
// HOST[:PORT] as the command line and a --targets file write a network printer, and the lines
// of such a file. Pure functions of the text, so that anything typed can be fed to them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct HostPort {
    std::string host;
    std::string port;  // 1-65535 as written; the default port when none is given
};

enum class HostPortFault : uint8_t { None, NoHost, BlankInHost, BadPort, BadIpv6 };

// HOST, HOST:PORT, [IPV6], [IPV6]:PORT or an IPv6 address alone, split: the host without its
// brackets, and the port text when one follows. Two colons or more outside brackets make an
// IPv6 address, which must then be one (BadIpv6), as must what brackets hold; the port is
// checked by PortOfText.
struct HostPortSplit {
    std::string_view host;
    std::optional<std::string_view> port;
    HostPortFault fault = HostPortFault::None;
};
HostPortSplit SplitHostPort(std::string_view text);

// The value of a port text of 1 to 5 digits worth 1-65535; nothing otherwise.
std::optional<int> PortOfText(std::string_view text);

// "[2001:db8::5]:9100" for an IPv6 host, "host:9100" otherwise: how a target shows it.
std::string JoinHostPort(std::string_view host, std::string_view port);

struct HostPortParse {
    std::optional<HostPort> value;
    HostPortFault fault = HostPortFault::None;
};

// SplitHostPort's forms; the host must be there and hold no blank or control character; the
// port, when given, is 1 to 5 digits worth 1-65535.
HostPortParse ParseHostPort(std::string_view text);

struct TargetLine {
    int number = 0;    // 1-based line number in the file
    std::string text;  // the line without its leading and trailing blanks
};

// The printer lines of a --targets file: one a line ("\n" or "\r\n"), blank lines and lines
// beginning with "#" left out, and a "# comment" after a blank cut off.
std::vector<TargetLine> TargetLines(std::string_view bytes);

}  // namespace corvane
