#pragma once
// Host texts of the network transport: an address in dotted form, or a name to look up.

#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// The dotted address of `host`: the text itself when IsDottedIPv4 holds, else the first IPv4
// address the resolver gives for the name. Nothing when the name does not resolve.
std::optional<std::string> ResolveHost(const std::string& host);

// The address given to the system for `host`: inet_addr of ResolveHost's text (which reads a
// part with a leading zero as octal, as the system always has).
std::optional<in_addr> ResolveHostAddress(const std::string& host);

// The TCP port of a port-number text: its decimal value, low 16 bits.
uint16_t PortNumberOf(const std::string& portNumber);

}  // namespace corvane
