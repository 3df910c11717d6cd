#pragma once
// The Session a corvane-cli command runs on, set up from the shared options.

#include <string>
#include <string_view>

#include "app/Session.h"
#include "base/AtomicFileWriter.h"
#include "cli/CliOperator.h"
#include "cli/CommandLine.h"

namespace corvane::cli {

// A Session in the language of the options, with the model of --model chosen in the model
// list (pages to its defaults) and, with --advanced, the Advanced items unlocked as an
// accepted warning would. A bad --model throws UsageError.
class CliSession : public Session {
public:
    CliSession(CliOperator& person, const SharedOptions& options);

    // The Import flow with `file` ("-": standard input) as the open dialog's choice; false
    // when it stopped.
    bool Import(const std::string& file);

private:
    CliOperator& m_person;
};

// The path a file argument names: "-" is standard input.
std::string InputPath(const std::string& file);

// Writes bytes to -o's file (atomically; a device or FIFO in place) or, without -o or with
// "-", to stdout. On failure prints one line to stderr and answers false.
bool WriteOutput(const SharedOptions& options, std::string_view bytes,
                 FileAccess access = FileAccess::Shared);

// The Export flow on the ticked rows: into -o's file as the save dialog's choice, or the
// checked bytes to stdout. False only when stdout would not take them.
bool ExportTicked(Session& session, CliOperator& person, const SharedOptions& options);

}  // namespace corvane::cli
