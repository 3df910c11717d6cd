#pragma once
// The Session a corvane-cli command runs on, set up from the shared options.

#include <string>
#include <string_view>

#include "app/Session.h"
#include "cli/CliOperator.h"
#include "cli/SharedOptions.h"

namespace corvane::cli {

// The language number a window in that language would read from the system.
uint16_t LanguageNumber(const SharedOptions& options);

// Chooses the model of --model in the model list (pages to its defaults) and, with
// --advanced, unlocks the Advanced items as an accepted warning would.
void PrepareSession(Session& session, const SharedOptions& options);

// Writes bytes to `path` (atomically) or, when it is empty, to stdout. On failure prints
// one line to stderr and answers false.
bool WriteOutput(const std::string& path, std::string_view bytes);

// The Export flow on the ticked rows: into `output` as the save dialog's choice, or, when it
// is empty, the checked bytes to stdout. False only when stdout would not take them.
bool ExportTicked(Session& session, CliOperator& person, const std::string& output);

}  // namespace corvane::cli
