#pragma once
// One address of a discovery: does it take a connection on the printer port, and, when asked,
// is it one of our printers and which. Reads only: nothing is ever configured, and without
// identifying not one byte is sent.

#include <cstdint>
#include <string>

#include "model/PrinterModel.h"
#include "port/CancelToken.h"

namespace corvane {

// How long a discovery waits for a connection to be accepted.
constexpr int DISCOVERY_CONNECT_MS = 300;

struct ScanTarget {
    std::string host;  // an address or a host name
    uint16_t port = 9100;
    // Send the information request and the ALL request. A printer of another kind may print
    // them: only when asked for.
    bool identify = false;
    uint32_t answerTimeMs = 0;  // how long an answer may take; 0: the default limit
};

struct FoundHost {
    bool accepted = false;    // answered the reachability check and took the connection
    bool identified = false;  // identifying was tried (accepted and asked for)
    bool printer = false;     // it answered both requests as one of our printers
    PrinterModel model = 0;
    std::string serialNumber;  // as the printer sent it (Latin-1)
};

// The reachability check, then a TCP connection within DISCOVERY_CONNECT_MS that is closed
// without a byte; then, when asked, the identification. A cancel ends it at once, as not
// accepted.
FoundHost ScanHost(const ScanTarget& target, CancelToken* cancel = nullptr);

// "net:10.0.0.5:9100", "net:[2001:db8::5]:9100": how a found host is named as a target.
std::string FoundTargetText(const std::string& host, uint16_t port);

}  // namespace corvane
