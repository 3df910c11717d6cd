#pragma once
// send --verify on the command line: the read-back after a send (app/ReadBack.h) said in the
// command's words.

#include <string>
#include <vector>

#include "app/ReadBack.h"
#include "cli/CliOperator.h"
#include "cli/CommandLine.h"

namespace corvane::cli {

// What stopped the read-back, as the printer lines and stderr report a stop; `otherwise` when
// no message said.
ShownMessage ReadBackStop(const ReadBackOutcome& outcome, const std::string& otherwise);

// A UsageError, naming the option that reads from the printers, for a printer that cannot
// answer.
void RequireAnsweringPorts(const std::vector<PrinterTarget>& targets, const std::string& option);

}  // namespace corvane::cli
