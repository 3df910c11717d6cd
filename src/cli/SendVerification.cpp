#include "cli/SendVerification.h"

#include "cli/ConfigurationRead.h"

namespace corvane::cli {

std::optional<std::vector<ItemDifference>> VerifySent(CliOperator& reader, const SharedOptions& options,
                                                      const PrinterTarget& target,
                                                      const std::vector<ItemValue>& sent) {
    std::unique_ptr<CliSession> session = ReceiveConfiguration(reader, options, target, ScopeHolding(sent));
    if (!session) return std::nullopt;
    std::optional<std::vector<ItemValue>> received = NormalisedItems(*session);
    if (!received) return std::nullopt;
    return UnconfirmedItems(sent, *received);
}

void RequireAnsweringPorts(const std::vector<PrinterTarget>& targets) {
    for (const PrinterTarget& target : targets) {
        if (target.portType == PORT_PRT)
            throw UsageError("--verify reads the printer back: a printer queue (--driver) cannot answer");
    }
}

}  // namespace corvane::cli
