#pragma once
// What send and check make sure of before anything leaves: the window shows refused values
// in red and lets the operator decide, a command line must not send stand-ins for them, nor
// drop items the model lacks without a word.

#include <string>
#include <vector>

#include "app/Session.h"
#include "cli/CliOperator.h"
#include "cli/CommandLine.h"

namespace corvane::cli {

struct FileItem {
    int entry = 0;
    std::string name;   // as the file wrote it, with the catalogue's name beside it when that is another
    std::string value;  // as the file wrote it (UTF-8, one line), credentials masked
};

// Items of the imported file whose value was refused (the Import marked them invalid).
std::vector<FileItem> RefusedItems(const Session& session);

// Items of the imported file that the chosen model (in the chosen language) does not offer.
std::vector<FileItem> UnavailableItems(const Session& session);

// Advanced items of the imported file while the Advanced items are locked (no --advanced).
std::vector<FileItem> LockedAdvancedItems(const Session& session);

// After a completed Import: false, with one line per item on stderr, when an item was refused
// or, without --skip-unavailable, is not offered or is a locked Advanced item; with it, the
// items left out are listed.
// `stopped`, when given (many printers), receives those lines joined by "; ".
bool ImportedFileMayGoOn(const Session& session, CliOperator& person, const SharedOptions& options,
                         std::string* stopped = nullptr);

}  // namespace corvane::cli
