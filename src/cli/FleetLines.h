#pragma once
// The result lines of a run of many printers: one a printer, "TARGET<TAB>RESULT" and its
// fields, or in JSON one object a line.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CliOperator.h"

namespace corvane::cli {

struct FleetOutcome {
    std::string line;  // ended by "\n"
    bool failed = false;
};

// One printer's result line: "TARGET<TAB>RESULT" and the fields, each on one line; in JSON
// {"target":…,"result":…} and the details.
struct FleetLine {
    std::string target;
    std::string result;  // "ok", "failed", "differs", "interrupted"
    std::vector<std::string> fields;
    nlohmann::ordered_json details = nlohmann::ordered_json::object();
};
std::string FormatFleetLine(const FleetLine& line, bool json);

// The line of a printer that a stop signal cut short, or that it kept from starting.
std::string InterruptedLine(const std::string& target, bool json);

// "failed", the message that stopped the printer and, when known, why.
FleetLine FailedLine(const std::string& target, const ShownMessage& stop);

// The outcome of a printer that failed: its "failed" line.
FleetOutcome FailedOutcome(const std::string& target, const ShownMessage& stop, bool json);

// What stopped the printer: the last message a failed person was shown, or nothing.
const ShownMessage* StopOf(const CliOperator& person);

// What stopped the printer, or `otherwise` when the person was shown nothing that says.
ShownMessage StopOr(const CliOperator& person, const std::string& otherwise);

// The status line's text; `quieting` of the `waiting` wait for their serial line to be quiet.
std::string FleetProgressText(size_t done, size_t count, size_t failed, size_t waiting, size_t quieting = 0);

}  // namespace corvane::cli
