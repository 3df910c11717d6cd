#pragma once
// Work on many printers at once, as send and receive do for a site: as many printers at a
// time as the descriptors and memory allow (or --jobs), one result line per printer in the
// order they were named, each printed as soon as it and those before it are done, and on a
// terminal one status line kept up to date. A stop signal ends the run early and keeps every
// result.

#include <cstddef>
#include <functional>
#include <string>

#include "cli/FleetLines.h"
#include "port/CancelToken.h"

namespace corvane::cli {

// Runs `talk` with the status line cleared and no other printer's line printed meanwhile: for
// a printer's work that puts a question to the person or prints notes in the middle of a run.
using FleetForeground = std::function<void(const std::function<void()>& talk)>;

struct FleetSettings {
    // At most this many printers at once; 0: as many as the descriptors and memory allow.
    int jobs = 0;
    // With standard error a terminal, the line "37 of 120 done, 2 failed, 4 waiting on a
    // connection" stays up to date there, cleared before each result line and at the end.
    bool progress = false;
};

// What a printer's work gets from the run.
struct FleetContext {
    // Cancelled when a stop signal comes: every transfer of the work watches it.
    CancelToken& cancel;
    const FleetForeground& foreground;
};

// Printer i's work, run on a thread of the fleet (it must be safe to run so).
using FleetWork = std::function<FleetOutcome(size_t, const FleetContext&)>;
// Printer i's line when a stop signal cut it short or kept it from starting.
using FleetInterruptedLine = std::function<std::string(size_t)>;

struct FleetEnd {
    bool anyFailed = false;
    int stopSignal = 0;  // SIGTERM, SIGINT or SIGHUP when one ended the run early
    // 128 + the signal; else EXIT_FAILED when a printer failed, EXIT_DONE when none did.
    int ExitCode() const;
};

// Runs `work` for printers 0..count-1. A few printers start at once; while printers wait and
// those running are slow (waiting on the network or a device), more start beside them, up to
// what the descriptors and memory allow, or up to `settings.jobs` (all at once then).
//
// On SIGTERM, SIGINT or SIGHUP no further printer starts, the running transfers are
// cancelled, and every printer's line is printed in order: the finished ones as they are,
// those that then failed and those never started as `interrupted`.
FleetEnd RunFleet(size_t count, const FleetSettings& settings, const FleetWork& work,
                  const FleetInterruptedLine& interrupted);

}  // namespace corvane::cli
