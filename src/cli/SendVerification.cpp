#include "cli/SendVerification.h"

#include "app/ReadBack.h"
#include "cli/ConfigurationRead.h"

namespace corvane::cli {

std::optional<std::vector<ItemDifference>> VerifySent(CliOperator& reader, const SharedOptions& options,
                                                      const PrinterTarget& target,
                                                      const std::vector<ItemValue>& sent) {
    if (!AutoModel(options)) {
        CliSession session(reader, options);
        ApplyTarget(session.Connection(), target);
        return ReadBackSent(session, sent);
    }
    // The answer names the model the items are read as.
    std::unique_ptr<CliSession> session = ReceiveConfiguration(reader, options, target, ScopeHolding(sent));
    if (!session) return std::nullopt;
    return UnconfirmedIn(*session, sent);
}

void RequireAnsweringPorts(const std::vector<PrinterTarget>& targets) {
    for (const PrinterTarget& target : targets) {
        if (target.portType == PORT_PRT)
            throw UsageError("--verify reads the printer back: a printer queue (--driver) cannot answer");
    }
}

}  // namespace corvane::cli
