/*
 * Sets up a session from the shared options and carries its input and output. Import and a file
 * export hand the path to the operator first, since the session asks it through the dialog. Output
 * to stdout skips the dialog and goes through WriteOutput.
 */
#include "cli/CliSession.h"

#include <cstdio>
#include <cstring>

#include "app/SettingsFile.h"

namespace corvane::cli {

namespace {

// The language number a window in that language would read from the system.
uint16_t OptionsLanguageNumber(const SharedOptions& options) {
    // 9 is English's primary language number; anything but 17 reads as English.
    return options.japanese ? JAPANESE_LANGUAGE_NUMBER : 9;
}

}  // namespace

// A refused model throws before the later set-up steps, so no half-prepared session reaches a
// command.
CliSession::CliSession(CliOperator& person, const SharedOptions& options)
    : Session(person, OptionsLanguageNumber(options), ""), m_person(person) {
    const PrinterModel model = Use(RequireModel(options));
    OnSelchangeModel(*ListPositionOfModel(model, options.Language()));
    if (options.advanced) UnlockAdvanced();
    SetReachabilityProbe(!options.noProbe);
    Connection().Current().answerTimeMs = options.answerTimeMs;
}

std::string InputPath(const std::string& file) { return file == "-" ? STANDARD_INPUT_PATH : file; }

bool CliSession::Import(const std::string& file) {
    // Must come before OnImport, which would otherwise find the dialog cancelled.
    m_person.SetFileToOpen(InputPath(file));
    return OnImport();
}

bool WriteOutput(const SharedOptions& options, std::string_view bytes, FileAccess access) {
    if (options.ToStdout()) {
        const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        // A full fwrite may only have filled the buffer; the flush shows whether the bytes could
        // be written.
        if (written == bytes.size() && std::fflush(stdout) == 0) return true;
        PrintNote(options.json, std::string("cannot write to stdout: ") + std::strerror(errno));
        return false;
    }
    const int error = WriteFileAtomically(options.output, bytes, access);
    if (error == 0) return true;
    PrintNote(options.json, "cannot write " + options.output + ": " + WriteErrorText(options.output, error));
    return false;
}

// With a file, true says nothing about success: errors of OnExport show in the operator's exit
// code. A PrepareExport that stops also gives true, and nothing is written.
bool ExportTicked(Session& session, CliOperator& person, const SharedOptions& options) {
    if (!options.ToStdout()) {
        person.SetFileToSave(options.output);
        session.OnExport();
        return true;
    }
    return !session.PrepareExport() || WriteOutput(options, session.BuildSendArea());
}

}  // namespace corvane::cli
