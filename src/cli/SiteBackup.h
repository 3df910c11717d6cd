#pragma once
// The backup of a site: receive from many printers at once and write one settings file per
// printer into a folder, named after its target, with one result line per printer.

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace corvane::cli {

// Longest name BackupFileName gives: with the temporary name beside it well inside the file
// systems' 255 bytes.
constexpr size_t BACKUP_NAME_LIMIT = 200;

// "127.0.0.1:9100" -> "127.0.0.1_9100.prn": the target with every character but letters,
// digits, ".", "-" and "_" as "_". A longer name than BACKUP_NAME_LIMIT is cut and ends in a
// short hash of the whole target ("…-1a2b3c4d.prn"), so every printer still gets a file.
std::string BackupFileName(const std::string& targetLabel);

// Receives `scope` from every printer, at most `jobs` at a time (0: as many as the system
// allows), into `folder`; a result line per printer: "TARGET<TAB>ok<TAB>FILE",
// "TARGET<TAB>failed<TAB>…" or "TARGET<TAB>interrupted". The exit status of the run.
// A UsageError when the folder is none or two printers would share a file.
int BackUpSite(const SharedOptions& options, const std::vector<PrinterTarget>& targets, int32_t scope,
               int jobs, const std::string& folder);

}  // namespace corvane::cli
