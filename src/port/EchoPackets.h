#pragma once
// The echo request and reply as the reachability probe writes and reads them, for ICMP and
// ICMPv6 alike: pure functions of the bytes, apart from the filter fitted to a socket.

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>
#include <cstdint>

#include "port/NetAddress.h"

namespace corvane {

inline bool IsIpv6(int family) { return family == AF_INET6; }

// The echo request and reply of ICMP and of ICMPv6 share this layout.
struct EchoHeader {
    uint8_t type;
    uint8_t code;
    uint16_t checksum;
    uint16_t identifier;
    uint16_t sequence;
};

// What a probe reads of a datagram: an IPv4 header at its longest and the echo header. A
// socket hands over a datagram whole whatever the buffer, and only its start is looked at; the
// probes run on a fleet's small per-printer stacks.
constexpr size_t ECHO_READ_BYTES = 60 + sizeof(EchoHeader);

// The ICMP message inside what a socket delivered: raw IPv4 sockets deliver the IP header too.
const EchoHeader* EchoPart(const unsigned char* packet, size_t length, int family, int socketType);

// Whether a packet from `from` answers our request `sequence` to `address`.
bool IsOurReply(const unsigned char* packet, size_t length, int socketType, const sockaddr_storage& from,
                const HostAddress& address, uint16_t identifier, uint16_t sequence);

// The request, its checksum filled in where the kernel does not fill it in itself.
EchoHeader EchoRequest(int family, uint16_t identifier, uint16_t sequence);

// Lets a raw ICMP socket deliver only the echo replies that carry `identifier` (a datagram
// socket gets only its own from the kernel already). False when the system refuses the
// filter; the socket then delivers everything as before.
bool KeepOnlyEchoReplies(int fd, uint16_t identifier);

}  // namespace corvane
