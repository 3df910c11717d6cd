#pragma once
// The reachability probe run before every network connection: one ICMP or ICMPv6 echo request.

#include <cstdint>

#include "port/CancelToken.h"
#include "port/NetAddress.h"

namespace corvane {

constexpr int PROBE_TIMEOUT_MS = 500;
constexpr int PROBE_TTL = 255;

enum class ProbeOutcome : uint8_t { Answered, NoAnswer, Unavailable };

// One echo request without data, TTL (hop limit) 255, ICMP or ICMPv6 by the address family, over a datagram ICMP socket (SOCK_DGRAM) or a raw
// one (SOCK_RAW) that the calling thread keeps for its probes and closes when it ends. Only a
// reply to this very request counts, not a late one to an earlier probe. Unavailable when the
// system does not allow this kind of socket. `systemError` (may be null) learns what the system
// said of a request that failed (ENETUNREACH, EHOSTUNREACH, EACCES, ...), 0 when it only heard
// no reply.
ProbeOutcome EchoProbe(const HostAddress& address, int socketType, int timeoutMs = PROBE_TIMEOUT_MS,
                       const CancelToken* cancel = nullptr, int* systemError = nullptr);

// While one exists, the raw-socket echo probes of every thread share one socket per address
// family: a raw ICMP socket receives every echo reply of the machine, so a thousand probes on
// sockets of their own would cost the kernel a thousand deliveries of each reply. One reader
// thread hands each reply to the probe waiting for its sequence and source address. Made by a
// fleet once it works more than a few printers at once; until then, and for a single printer,
// each thread keeps its own socket and there is no reader.
class SharedProbeSockets {
public:
    SharedProbeSockets();
    ~SharedProbeSockets();
    SharedProbeSockets(const SharedProbeSockets&) = delete;
    SharedProbeSockets& operator=(const SharedProbeSockets&) = delete;
};

// A TCP connection to the port within the limit, closed again at once.
bool TcpProbe(const HostAddress& address, uint16_t port, int timeoutMs = PROBE_TIMEOUT_MS,
              const CancelToken* cancel = nullptr, int* systemError = nullptr);

// The echo over a datagram socket, else over a raw one; where the system allows neither, a
// TCP connection to `port`. A socket that exists but hears no reply fails the probe, and so
// does a cancel. `systemError` as for EchoProbe.
bool ProbeReachable(const HostAddress& address, uint16_t port, const CancelToken* cancel = nullptr,
                    int* systemError = nullptr);

}  // namespace corvane
