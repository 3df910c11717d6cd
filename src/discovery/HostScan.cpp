/*
 * Finds out whether a host takes a TCP connection and, if the target asks for it, which printer
 * model answers there. The connection test comes first, so no Session is built for a host that
 * fails it. Identification sends two receives through one session and fills in the printer fields
 * only at the very end, so a failure or cancellation on the way leaves them untouched.
 */
#include "discovery/HostScan.h"

#include "app/ModelDetection.h"
#include "app/QuietOperator.h"
#include "app/Session.h"
#include "app/Transfer.h"
#include "port/HostPort.h"
#include "port/NetAddress.h"
#include "port/PortWait.h"
#include "port/ReachabilityProbe.h"

namespace corvane {

namespace {

// English, the language whose model list holds all twelve models.
constexpr uint16_t ENGLISH_LANGUAGE_NUMBER = 9;

bool AcceptsConnection(const std::string& host, uint16_t port, CancelToken* cancel) {
    for (const HostAddress& address : ResolveHostAddresses(host)) {
        if (IsCancelled(cancel)) return false;
        // Both probes must succeed on the same address; otherwise the next resolved address gets
        // its turn.
        if (ProbeReachable(address, port, cancel) && TcpProbe(address, port, DISCOVERY_CONNECT_MS, cancel))
            return true;
    }
    return false;
}

// A receive of `scope` as the window would make it, through the session's own port.
std::optional<TransferResult> Receive(Session& session, int32_t scope, CancelToken* cancel) {
    session.OnSelchangeScope(scope);
    const std::optional<TransferRequest> request = session.PrepareReceive();
    if (!request) return std::nullopt;
    TransferResult result = Transfer(*request, cancel);
    if (result.error != 0) return std::nullopt;
    // Only the information answer goes through Finish, since Identify reads the serial number from
    // the session; the full listing is used raw, from the returned result.
    if (scope == SCOPE_INFORMATION && !session.Finish(*request, result)) return std::nullopt;
    return result;
}

// The information request first: what does not answer it as a printer does (silence, noise)
// gets no second request.
void Identify(const ScanTarget& target, CancelToken* cancel, FoundHost& found) {
    QuietOperator nobody;
    Session session(nobody, ENGLISH_LANGUAGE_NUMBER, "");
    session.OnSelchangeModel(0);
    session.Connection().ChooseTarget(PORT_NET, target.host, std::to_string(target.port));
    session.Connection().Current().answerTimeMs = target.answerTimeMs;
    if (!Receive(session, SCOPE_INFORMATION, cancel)) return;
    const std::string serialNumber = session.Information().Values()[0];
    const std::optional<TransferResult> all = Receive(session, SCOPE_ALL, cancel);
    if (!all) return;
    const std::vector<PrinterModel> models = ModelsMatchingListing(all->received, SCOPE_ALL);
    // No match and several matches are treated alike: the host stays accepted and identified, but
    // printer remains false and the serial number is dropped.
    if (models.size() != 1) return;
    found.printer = true;
    found.model = models.front();
    found.serialNumber = serialNumber;
}

}  // namespace

FoundHost ScanHost(const ScanTarget& target, CancelToken* cancel) {
    FoundHost found;
    found.accepted = AcceptsConnection(target.host, target.port, cancel);
    if (!found.accepted || !target.identify) return found;
    // Set before the attempt, so it says that identification was tried, not that it succeeded.
    found.identified = true;
    Identify(target, cancel, found);
    return found;
}

std::string FoundTargetText(const std::string& host, uint16_t port) {
    return "net:" + JoinHostPort(host, std::to_string(port));
}

}  // namespace corvane
