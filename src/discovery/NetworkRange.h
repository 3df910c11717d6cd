#pragma once
// The addresses a discovery looks at: IPv4 networks in CIDR form, the machine's own networks,
// and the limits that keep a scan from running for hours by a slip of the keyboard.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The addresses of an IPv4 network that hosts may hold, `count` of them from `first`
// (host byte order): a /24 gives its 254 hosts, a /31 or /32 every address it has.
struct Ipv4Range {
    uint32_t first = 0;
    uint32_t count = 0;
};

// A network named on its own is looked at up to this many addresses (a /16).
constexpr uint32_t NAMED_NETWORK_LIMIT = 65536;
// The machine's own networks, when none is named, each up to its nearest /22.
constexpr int OWN_NETWORK_PREFIX = 22;

struct NetworkParse {
    std::optional<Ipv4Range> range;
    std::string error;  // why the text is no network we look at
};

// The host-order value of a plain dotted IPv4 address ("10.77.0.5"; no octal parts, no short
// forms); nothing for any other text.
std::optional<uint32_t> DottedValue(std::string_view text);

// Whether the text is meant as a network: an address, "/" and a prefix length.
bool IsCidrText(std::string_view text);

// "192.168.0.0/24" (host bits are ignored: 192.168.0.77/24 is the same network). Refused:
// anything else, a prefix outside 0-32, and a network larger than NAMED_NETWORK_LIMIT.
NetworkParse ParseIpv4Network(std::string_view text);

// The host addresses of the network of `address` with `prefix` bits, cut down to the /22
// around `address` when it is larger.
Ipv4Range OwnNetworkRange(uint32_t address, int prefix);

// The IPv4 networks of this machine's interfaces that are up, loopback left out, each as
// OwnNetworkRange gives it; each network once.
std::vector<Ipv4Range> OwnIpv4Networks();

// "10.77.0.5" of a host-order address.
std::string DottedAddress(uint32_t address);

// "10.77.0.0/24" of the first own network, for a field to start from; empty when there is none.
std::string OwnNetworkText();

}  // namespace corvane
