#pragma once
// send --verify: after a send that went through, the printer is asked for the scopes that
// hold the sent items, and every sent item whose received value differs or is missing is
// reported in the form diff prints.

#include <optional>
#include <string>
#include <vector>

#include "app/ItemComparison.h"
#include "cli/CliOperator.h"
#include "cmdline/PrinterTarget.h"
#include "cmdline/SharedOptions.h"

namespace corvane::cli {

// The sent items the printer does not confirm, read as the model of `options` (the model they
// were sent for, never auto: a part of the items may fit several models); nothing when it
// could not be asked (`reader` was told why). Reading back is part of --verify: the reader
// answers its question Yes.
std::optional<std::vector<ItemDifference>> VerifySent(CliOperator& reader, const SharedOptions& options,
                                                      const PrinterTarget& target,
                                                      const std::vector<ItemValue>& sent);

// A UsageError, naming the option that reads from the printers, for a printer that cannot
// answer: a printer queue only takes jobs.
void RequireAnsweringPorts(const std::vector<PrinterTarget>& targets, const std::string& option);

}  // namespace corvane::cli
