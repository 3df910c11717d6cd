/*
 * Turns a host into an IPv4 address and a port text into a 16-bit number. ResolveHostAddress goes
 * through ResolveHost, so a name and a dotted address end up in the same conversion.
 */
#include "port/NetAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstdio>

#include "base/TextHelpers.h"

namespace corvane {

std::optional<std::string> ResolveHost(const std::string& host) {
    if (IsDottedIPv4(host)) return host;
    if (host.empty()) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
    // The AF_INET hint makes this cast valid. The first result is used, and s_addr is in network
    // order, so bytes[0] is the leading part on any machine.
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address->sin_addr.s_addr);
    char dotted[16];
    std::snprintf(dotted, sizeof dotted, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    freeaddrinfo(found);
    return std::string{dotted};
}

std::optional<in_addr> ResolveHostAddress(const std::string& host) {
    const std::optional<std::string> dotted = ResolveHost(host);
    if (!dotted) return std::nullopt;
    in_addr address{};
    address.s_addr = inet_addr(dotted->c_str());
    return address;
}

uint16_t PortNumberOf(const std::string& portNumber) {
    // The low 16 bits are kept, so a parsed 65537 becomes 1.
    return static_cast<uint16_t>(static_cast<uint32_t>(ReadLeadingInteger(portNumber)) & 0xFFFFu);
}

}  // namespace corvane
