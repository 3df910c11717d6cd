#pragma once
// The inventory of a site: the information of many printers at once, one line per printer.

#include <vector>

#include "cli/CommandLine.h"

namespace corvane::cli {

// Receives the serial number and the counters of every printer, `jobs` at a time: one line per
// printer in the order they were named, "TARGET<TAB>ok<TAB>SERIAL<TAB>PRINT<TAB>SERVICE<TAB>CUT"
// or "TARGET<TAB>failed<TAB>…"; with --json one object per printer. EXIT_FAILED when any failed.
int TakeInventory(const SharedOptions& options, const std::vector<PrinterTarget>& targets, int jobs);

}  // namespace corvane::cli
