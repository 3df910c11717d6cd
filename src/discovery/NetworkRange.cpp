/*
 * Turns the text of a network, or the interfaces of this machine, into ranges of host addresses,
 * and turns addresses back into dotted text. Addresses are held in host byte order so that masks
 * and shifts work on plain numbers, and ntohl stands wherever a system structure is read. Named
 * and own networks both end in HostsOf; a named one that is too large is refused with a reason,
 * while an own one is narrowed around the address of its interface.
 */
#include "discovery/NetworkRange.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "base/TextHelpers.h"

namespace corvane {

namespace {

// Prefix 0 has its own case because shifting a 32-bit value by 32 is undefined. Prefix 22 shifts
// by 10 and gives 0xFFFFFC00.
uint32_t MaskOf(int prefix) { return prefix == 0 ? 0 : ~uint32_t{0} << (32 - prefix); }

int PrefixOfMask(uint32_t mask) {
    int prefix = 0;
    while (prefix < 32 && (mask & (uint32_t{1} << (31 - prefix))) != 0) ++prefix;
    return prefix;
}

// The hosts of a network: without its network and broadcast addresses where it has them.
Ipv4Range HostsOf(uint32_t address, int prefix) {
    const uint32_t network = address & MaskOf(prefix);
    // Needs 64 bits, since a /0 has 2^32 addresses. A /24 has 256: its range starts at .1 and
    // counts 254.
    const uint64_t size = uint64_t{1} << (32 - prefix);
    if (size <= 2) return {network, static_cast<uint32_t>(size)};
    return {network + 1, static_cast<uint32_t>(size - 2)};
}

}  // namespace

std::optional<uint32_t> DottedValue(std::string_view text) {
    const std::string address(text);
    in_addr parsed{};
    // Plain dotted decimal only: inet_pton takes no octal parts and no short forms.
    if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) return std::nullopt;
    return ntohl(parsed.s_addr);
}

bool IsCidrText(std::string_view text) {
    const size_t slash = text.find('/');
    return slash != std::string_view::npos && DottedValue(text.substr(0, slash)).has_value();
}

NetworkParse ParseIpv4Network(std::string_view text) {
    const size_t slash = text.find('/');
    const std::optional<uint32_t> address =
        slash == std::string_view::npos ? std::nullopt : DottedValue(text.substr(0, slash));
    const std::string_view length = slash == std::string_view::npos ? "" : text.substr(slash + 1);
    // The test for one or two digits comes before the conversion, so a sign, a space or a long
    // number ends as -1 and is refused.
    const bool digits = !length.empty() && length.size() <= 2 &&
                        length.find_first_not_of("0123456789") == std::string_view::npos;
    const int prefix = digits ? static_cast<int>(ReadLeadingInteger(std::string(length))) : -1;
    if (!address || prefix < 0 || prefix > 32)
        return {std::nullopt, "not an IPv4 network: give ADDRESS/PREFIX such as 192.168.0.0/24"};
    if (prefix < 16)
        return {std::nullopt,
                "a /" + std::to_string(prefix) +
                    " is more than the 65 536 addresses a discovery looks at: name /16 networks or "
                    "smaller"};
    return {HostsOf(*address, prefix), {}};
}

Ipv4Range OwnNetworkRange(uint32_t address, int prefix) {
    return HostsOf(address, std::max(prefix, OWN_NETWORK_PREFIX));
}

std::vector<Ipv4Range> OwnIpv4Networks() {
    std::vector<Ipv4Range> ranges;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return ranges;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // An interface may come without an address, so the null tests must stand before the family
        // is read.
        if (entry->ifa_addr == nullptr || entry->ifa_netmask == nullptr ||
            entry->ifa_addr->sa_family != AF_INET)
            continue;
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
        const uint32_t address =
            ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
        const uint32_t mask =
            ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask)->sin_addr.s_addr);
        const Ipv4Range range = OwnNetworkRange(address, PrefixOfMask(mask));
        // Two interfaces in one network give the same range, which would otherwise be scanned
        // twice.
        const bool seen = std::any_of(ranges.begin(), ranges.end(), [&](const Ipv4Range& known) {
            return known.first == range.first && known.count == range.count;
        });
        if (!seen) ranges.push_back(range);
    }
    freeifaddrs(interfaces);
    return ranges;
}

std::string DottedAddress(uint32_t address) {
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

std::string OwnNetworkText() {
    const std::vector<Ipv4Range> own = OwnIpv4Networks();
    if (own.empty()) return {};
    const Ipv4Range& range = own.front();
    // The smallest network that holds the range.
    int prefix = 32;
    while (prefix > 0 && (uint64_t{1} << (32 - prefix)) < uint64_t{range.count} + (range.count > 2 ? 2 : 0))
        --prefix;
    return DottedAddress(range.first & MaskOf(prefix)) + "/" + std::to_string(prefix);
}

}  // namespace corvane
