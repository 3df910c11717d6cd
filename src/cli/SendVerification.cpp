/*
 * Reads a printer back through a session of its own to find the sent items it does not confirm,
 * and turns printer queues away, since they cannot answer.
 */
#include "cli/SendVerification.h"

#include "app/ReadBack.h"
#include "cli/CliSession.h"

namespace corvane::cli {

std::optional<std::vector<ItemDifference>> VerifySent(CliOperator& reader, const SharedOptions& options,
                                                      const PrinterTarget& target,
                                                      const std::vector<ItemValue>& sent) {
    CliSession session(reader, options);
    ApplyTarget(session.Connection(), target);
    return ReadBackSent(session, sent);
}

void RequireAnsweringPorts(const std::vector<PrinterTarget>& targets, const std::string& option) {
    // One queue among the targets refuses them all: with two network printers and a queue, send
    // stops here before any of the three gets a job.
    for (const PrinterTarget& target : targets) {
        if (target.portType == PORT_PRT)
            throw UsageError(option +
                             " needs a printer that answers: a printer queue (--driver) only takes jobs");
    }
}

}  // namespace corvane::cli
