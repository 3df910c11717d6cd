/*
 * Backs up many printers into one folder, one file each. BackUpSite checks the folder and works
 * out every path before RunFleet starts, so a usage error appears before any printer is contacted.
 * BackUpOne then gives each target its own operator and session, receives, builds the bytes and
 * writes them, and reports a failure as that printer's outcome.
 */
#include "cli/SiteBackup.h"

#include <sys/stat.h>

#include <cstring>
#include <set>

#include "app/ItemComparison.h"
#include "base/AtomicFileWriter.h"
#include "cli/ConfigurationRead.h"
#include "cli/FleetRun.h"
#include "protocol/CommandWriter.h"
#include "protocol/WireConstants.h"

namespace corvane::cli {

namespace {

// stat follows symbolic links, so a link to a folder counts; a path that cannot be examined does
// not.
bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The settings file of everything received, as `receive -o FILE` writes it.
std::optional<std::string> ReceivedFile(CliSession& session) {
    session.UnlockAdvanced();
    // Nothing ticked still gives a file, holding just the framed end line; nullopt is kept for an
    // export that could not be prepared.
    if (TickedItems(session).empty()) return Frame(std::string(END_LINE));
    if (!session.PrepareExport()) return std::nullopt;
    return session.BuildSendArea();
}

FleetOutcome BackUpOne(const SharedOptions& options, const PrinterTarget& target, int32_t scope,
                       const std::string& path) {
    CliOperator person(options.yes, options.json);
    person.SetEcho(false);
    std::unique_ptr<CliSession> session = ReceiveConfiguration(person, options, target, scope);
    std::optional<std::string> bytes;
    if (session) bytes = ReceivedFile(*session);
    // Empty both when no session came back and when the export could not be prepared, so one
    // branch reports both.
    if (!bytes) {
        return FailedOutcome(target.label, StopOr(person, "not written: nothing usable was received"),
                             options.json);
    }
    const FileAccess access = session->HoldsCredential() ? FileAccess::OwnerOnly : FileAccess::Shared;
    if (const int error = WriteFileAtomically(path, *bytes, access); error != 0) {
        const ShownMessage failure{
            0, "cannot write " + path + ": " + std::strerror(error), {}, MessageAnswer::Ok};
        return FailedOutcome(target.label, failure, options.json);
    }
    return {FormatFleetLine({target.label, "ok", {path}, {{"file", path}}}, options.json), false};
}

}  // namespace

// Different labels can give one name: "a:1" and "a_1" both become "a_1.prn", which is why
// BackUpSite looks for duplicates.
std::string BackupFileName(const std::string& targetLabel) {
    std::string name;
    for (const char c : targetLabel) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '-' || c == '_';
        name.push_back(kept ? c : '_');
    }
    // A name of dots alone would be the folder or its parent.
    if (name.find_first_not_of('.') == std::string::npos) name = "_" + name;
    // An empty label ends up as "_.prn" and ".." as "_...prn".
    return name + ".prn";
}

int BackUpSite(const SharedOptions& options, const std::vector<PrinterTarget>& targets, int32_t scope,
               int jobs, const std::string& folder) {
    // The empty case must be refused here, since folder.back() below needs at least one character.
    if (folder.empty() || folder == "-" || !IsFolder(folder))
        throw UsageError("receive from several printers writes one file each: -o must name a folder");
    std::vector<std::string> paths;
    std::set<std::string> taken;
    for (const PrinterTarget& target : targets) {
        const std::string name = BackupFileName(target.label);
        if (!taken.insert(name).second)
            throw UsageError("two printers would share the file " + name + ": name each printer once");
        paths.push_back(folder + (folder.back() == '/' ? "" : "/") + name);
    }
    // The index picks both target and path, so the two vectors must keep the same order.
    const bool failed = RunFleet(targets.size(), jobs, !options.json,
                                 [&](size_t i) { return BackUpOne(options, targets[i], scope, paths[i]); });
    return failed ? EXIT_FAILED : EXIT_DONE;
}

}  // namespace corvane::cli
