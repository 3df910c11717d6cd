/*
 * Turns host texts into socket addresses and back. ResolveHostAddresses tries the dotted form
 * first, then an IPv6 literal, then a name lookup; ResolveHost gives only one IPv4 address, as
 * text. Both use LookUp, which hides the resolver's list and reports failure as an empty result.
 * Addresses carry port 0 until WithPort makes a copy with the port set.
 */
#include "port/NetAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstdio>
#include <cstring>

#include "base/TextHelpers.h"

namespace corvane {

namespace {

// Compares the raw socket address, so an IPv6 scope counts too: the same link-local address on two
// interfaces stays two entries.
bool SameAddress(const HostAddress& a, const HostAddress& b) {
    return a.length == b.length && std::memcmp(&a.storage, &b.storage, a.length) == 0;
}

std::vector<HostAddress> LookUp(const std::string& host, int family, int flags) {
    addrinfo hints{};
    hints.ai_family = family;
    // Without a socket type the resolver may list each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    std::vector<HostAddress> addresses;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return addresses;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        if ((entry->ai_family != AF_INET && entry->ai_family != AF_INET6) ||
            entry->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        HostAddress address;
        // Copied out because freeaddrinfo below releases the resolver's list.
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
        address.length = entry->ai_addrlen;
        bool seen = false;
        for (const HostAddress& earlier : addresses) seen = seen || SameAddress(earlier, address);
        if (!seen) addresses.push_back(address);
    }
    freeaddrinfo(found);
    return addresses;
}

}  // namespace

std::optional<std::string> ResolveHost(const std::string& host) {
    if (IsDottedIPv4(host)) return host;
    if (host.empty()) return std::nullopt;
    const std::vector<HostAddress> found = LookUp(host, AF_INET, 0);
    if (found.empty()) return std::nullopt;
    const auto* address = reinterpret_cast<const sockaddr_in*>(&found.front().storage);
    // The address is in network byte order, so its bytes in memory are already in dotted order.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address->sin_addr.s_addr);
    char dotted[16];
    std::snprintf(dotted, sizeof dotted, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return std::string{dotted};
}

HostAddress HostAddress::WithPort(uint16_t port) const {
    HostAddress copy = *this;
    if (Family() == AF_INET6) {
        reinterpret_cast<sockaddr_in6*>(&copy.storage)->sin6_port = htons(port);
    } else {
        reinterpret_cast<sockaddr_in*>(&copy.storage)->sin_port = htons(port);
    }
    return copy;
}

std::string HostAddress::Text() const {
    // Starts empty, so a failed inet_ntop yields an empty text. A zone is not part of the output.
    char text[INET6_ADDRSTRLEN] = "";
    if (Family() == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_addr, text, sizeof text);
    } else {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&storage)->sin_addr, text, sizeof text);
    }
    return text;
}

HostAddress Ipv4Address(in_addr address) {
    HostAddress host;
    auto* ipv4 = reinterpret_cast<sockaddr_in*>(&host.storage);
    ipv4->sin_family = AF_INET;
    ipv4->sin_addr = address;
    host.length = sizeof(sockaddr_in);
    return host;
}

bool IsIpv6Address(std::string_view text) {
    // inet_pton takes no zone, so it is cut off first: "fe80::1%eth0" is checked as "fe80::1",
    // then "eth0" by form alone.
    const std::string address(text.substr(0, text.find('%')));
    in6_addr parsed{};
    if (inet_pton(AF_INET6, address.c_str(), &parsed) != 1) return false;
    // A zone names an interface: letters, digits and a few marks, never empty.
    if (address.size() == text.size()) return true;
    const std::string_view zone = text.substr(address.size() + 1);
    if (zone.empty() || zone.size() > 15) return false;
    for (const char c : zone) {
        const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '-' || c == '_';
        if (!fits) return false;
    }
    return true;
}

std::vector<HostAddress> ResolveHostAddresses(const std::string& host) {
    if (host.empty()) return {};
    if (IsDottedIPv4(host)) {
        in_addr address{};
        address.s_addr = inet_addr(host.c_str());
        return {Ipv4Address(address)};
    }
    // Goes through the resolver and not inet_pton so that a zone ends up in the socket address;
    // AI_NUMERICHOST rules out a name lookup.
    if (IsIpv6Address(host)) return LookUp(host, AF_INET6, AI_NUMERICHOST);
    return LookUp(host, AF_UNSPEC, 0);
}

uint16_t PortNumberOf(const std::string& portNumber) {
    // Larger values wrap: 74636 becomes 9100.
    return static_cast<uint16_t>(static_cast<uint32_t>(ReadLeadingInteger(portNumber)) & 0xFFFFu);
}

}  // namespace corvane
