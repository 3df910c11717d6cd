/*
 * Answers from the environment, the file system and at most one loopback connection whether
 * libcups is worth asking. The checks run from cheap to slow, and the first hit ends them: a
 * configured server counts as a yes without being contacted.
 */
#include "cups/LocalScheduler.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "port/ReachabilityProbe.h"

namespace corvane {

namespace {
// Debian's libcups looks for the scheduler at this socket before it tries localhost.
constexpr const char* SCHEDULER_SOCKET = "/run/cups/cups.sock";
constexpr const char* SYSTEM_CLIENT_CONF = "/etc/cups/client.conf";
constexpr uint16_t IPP_PORT = 631;
constexpr int LOCALHOST_CONNECT_MS = 100;

// A variable set to empty text counts as unset.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

uint16_t SchedulerPort() {
    // libcups takes the port from IPP_PORT as well.
    const char* value = std::getenv("IPP_PORT");
    // Text without leading digits parses as 0, so "abc", "0" and "70000" all fall back to 631,
    // while "8631" is used.
    const long port = value != nullptr ? std::strtol(value, nullptr, 10) : 0;
    return port > 0 && port <= 65535 ? static_cast<uint16_t>(port) : IPP_PORT;
}
}  // namespace

bool LocalSchedulerMayBeRunning() {
    if (IsSet("CUPS_SERVER") || IsSet("CUPS_SERVERROOT") || Exists(SYSTEM_CLIENT_CONF)) return true;
    if (IsSet("HOME") && Exists(std::string(std::getenv("HOME")) + "/.cups/client.conf")) return true;
    if (Exists(SCHEDULER_SOCKET)) return true;
    in_addr localhost{};
    localhost.s_addr = htonl(INADDR_LOOPBACK);
    return TcpProbe(Ipv4Address(localhost), SchedulerPort(), LOCALHOST_CONNECT_MS);
}

}  // namespace corvane
