#pragma once
// The backup of a site: receive from many printers at once and write one settings file per
// printer into a folder, named after its target, with one result line per printer.

#include <string>
#include <vector>

#include "cmdline/PrinterTarget.h"
#include "cmdline/SharedOptions.h"

namespace corvane::cli {

// "127.0.0.1:9100" -> "127.0.0.1_9100.prn": the target with every character but letters,
// digits, ".", "-" and "_" as "_".
std::string BackupFileName(const std::string& targetLabel);

// Receives `scope` from every printer, `jobs` at a time, into `folder`; a result line per
// printer: "TARGET<TAB>ok<TAB>FILE" or "TARGET<TAB>failed<TAB>…". EXIT_FAILED when any failed.
// A UsageError when the folder is none or two printers would share a file.
int BackUpSite(const SharedOptions& options, const std::vector<PrinterTarget>& targets, int32_t scope,
               int jobs, const std::string& folder);

}  // namespace corvane::cli
