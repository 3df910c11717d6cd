/*
 * Reports a read-back's stop as a message and refuses targets whose port type cannot answer.
 */
#include "cli/SendVerification.h"

namespace corvane::cli {

ShownMessage ReadBackStop(const ReadBackOutcome& outcome, const std::string& otherwise) {
    if (!outcome.stop) return {0, otherwise, {}, MessageAnswer::Ok};
    // The stop's own answer is not carried over; the report has Ok either way.
    return {outcome.stop->resource, outcome.stop->text, outcome.stop->reason, MessageAnswer::Ok};
}

void RequireAnsweringPorts(const std::vector<PrinterTarget>& targets, const std::string& option) {
    for (const PrinterTarget& target : targets) {
        if (!CanAnswer(target.portType))
            throw UsageError(option +
                             " needs a printer that answers: a printer queue (--driver) only takes jobs");
    }
}

}  // namespace corvane::cli
