#pragma once
// Work on many printers at once, as send and receive do for a site: a number of printers at a
// time, one result line per printer in the order they were named, each printed as soon as it
// and those before it are done, and on a terminal one status line kept up to date.

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CliOperator.h"

namespace corvane::cli {

struct FleetOutcome {
    std::string line;  // ended by "\n"
    bool failed = false;
};

// Runs `work` for printers 0..count-1, `jobs` at a time but never more than the open-files
// limit allows, on the calling thread and threads of its own (`work` must be safe to run so).
// With `progress` and standard error a terminal, the line "37 of 120 done, 2 failed, 4
// waiting on a connection" stays up to date there and is cleared before each result line and
// at the end. True when any printer failed.
bool RunFleet(size_t count, int jobs, bool progress, const std::function<FleetOutcome(size_t)>& work);

// Runs `talk` with the status line cleared and no other printer's line printed meanwhile: for
// a printer's work that puts a question to the person or prints notes in the middle of a run.
using FleetForeground = std::function<void(const std::function<void()>& talk)>;
// RunFleet with a foreground for `work`.
bool RunFleet(size_t count, int jobs, bool progress,
              const std::function<FleetOutcome(size_t, const FleetForeground&)>& work);

// One printer's result line: "TARGET<TAB>RESULT" and the fields, each on one line; in JSON
// {"target":…,"result":…} and the details.
struct FleetLine {
    std::string target;
    std::string result;  // "ok", "failed", "differs"
    std::vector<std::string> fields;
    nlohmann::ordered_json details = nlohmann::ordered_json::object();
};
std::string FormatFleetLine(const FleetLine& line, bool json);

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
