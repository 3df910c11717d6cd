#pragma once
// Host texts of the network transport: an address in dotted form, an IPv6 address, or a name
// to look up.

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The dotted address of `host`: the text itself when IsDottedIPv4 holds, else the first IPv4
// address the resolver gives for the name. Nothing when the name does not resolve. What the
// window's IPv4 address box shows.
std::optional<std::string> ResolveHost(const std::string& host);

// One address of a host as the socket calls take it, IPv4 or IPv6, port 0.
struct HostAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;

    int Family() const { return storage.ss_family; }
    // The same address with `port` set, for connect().
    HostAddress WithPort(uint16_t port) const;
    // "10.0.0.5", "2001:db8::5".
    std::string Text() const;
    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

HostAddress Ipv4Address(in_addr address);

// Whether the text is an IPv6 address as inet_pton reads it, optionally with a "%zone".
bool IsIpv6Address(std::string_view text);

// Every address the network transport tries for `host`, in order: a dotted IPv4 text as
// inet_addr reads it (a part with a leading zero is octal, as the system always has), an IPv6
// address as it is, or each distinct IPv4 and IPv6 address the resolver gives for a name, in
// its order. Empty when the name does not resolve.
std::vector<HostAddress> ResolveHostAddresses(const std::string& host);

// The TCP port of a port-number text: its decimal value, low 16 bits.
uint16_t PortNumberOf(const std::string& portNumber);

}  // namespace corvane
