#include "port/EchoPackets.h"

#include <linux/filter.h>
// Not <netinet/ip_icmp.h>: its icmphdr clashes with this one, which comes with ICMP_FILTER.
#include <linux/icmp.h>
#include <netinet/icmp6.h>
#include <netinet/ip.h>
#include <sys/socket.h>

#include <cstring>
#include <iterator>

namespace corvane {

namespace {

uint8_t EchoRequestType(int family) { return IsIpv6(family) ? ICMP6_ECHO_REQUEST : ICMP_ECHO; }
uint8_t EchoReplyType(int family) { return IsIpv6(family) ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY; }

uint16_t InternetChecksum(const unsigned char* data, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2) sum += uint32_t(data[i]) << 8 | data[i + 1];
    if (length % 2) sum += uint32_t(data[length - 1]) << 8;
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(static_cast<uint16_t>(~sum));
}

bool SameHost(const sockaddr_storage& from, const HostAddress& address) {
    if (from.ss_family != address.Family()) return false;
    if (IsIpv6(from.ss_family)) {
        return std::memcmp(&reinterpret_cast<const sockaddr_in6*>(&from)->sin6_addr,
                           &reinterpret_cast<const sockaddr_in6*>(&address.storage)->sin6_addr,
                           sizeof(in6_addr)) == 0;
    }
    return reinterpret_cast<const sockaddr_in*>(&from)->sin_addr.s_addr ==
           reinterpret_cast<const sockaddr_in*>(&address.storage)->sin_addr.s_addr;
}

}  // namespace

const EchoHeader* EchoPart(const unsigned char* packet, size_t length, int family, int socketType) {
    size_t offset = 0;
    if (socketType == SOCK_RAW && !IsIpv6(family)) {
        if (length < sizeof(iphdr)) return nullptr;
        offset = size_t{reinterpret_cast<const iphdr*>(packet)->ihl} * 4;
    }
    if (length < offset + sizeof(EchoHeader)) return nullptr;
    return reinterpret_cast<const EchoHeader*>(packet + offset);
}

bool IsOurReply(const unsigned char* packet, size_t length, int socketType, const sockaddr_storage& from,
                const HostAddress& address, uint16_t identifier, uint16_t sequence) {
    const EchoHeader* reply = EchoPart(packet, length, address.Family(), socketType);
    if (reply == nullptr || reply->type != EchoReplyType(address.Family()) || reply->code != 0) return false;
    if (ntohs(reply->sequence) != sequence) return false;
    // A datagram socket gets only its own replies (the kernel owns the identifier); a raw
    // socket sees every ICMP message, our own request on loopback included.
    if (socketType == SOCK_RAW) {
        if (!SameHost(from, address)) return false;
        if (ntohs(reply->identifier) != identifier) return false;
    }
    return true;
}

EchoHeader EchoRequest(int family, uint16_t identifier, uint16_t sequence) {
    EchoHeader request{};
    request.type = EchoRequestType(family);
    request.code = 0;
    request.identifier = htons(identifier);
    request.sequence = htons(sequence);
    // The kernel fills in an ICMPv6 checksum itself: it covers the addresses as well.
    if (!IsIpv6(family))
        request.checksum = InternetChecksum(reinterpret_cast<const unsigned char*>(&request), sizeof request);
    return request;
}

bool KeepOnlyEchoReplies(int fd, uint16_t identifier) {
    // The raw socket delivers the IP header first: X = its length, then the ICMP type and the
    // identifier at X and X + 4.
    sock_filter code[] = {
        BPF_STMT(BPF_LDX | BPF_B | BPF_MSH, 0),
        BPF_STMT(BPF_LD | BPF_B | BPF_IND, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ICMP_ECHOREPLY, 0, 3),
        BPF_STMT(BPF_LD | BPF_H | BPF_IND, 4),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, identifier, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, 0xFFFF),
        BPF_STMT(BPF_RET | BPF_K, 0),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(code)), code};
    if (setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) != 0) return false;
    // What arrived before the filter was in place is dropped unread.
    unsigned char packet[ECHO_READ_BYTES];
    while (recv(fd, packet, sizeof packet, MSG_DONTWAIT) >= 0) {
    }
    return true;
}

}  // namespace corvane
