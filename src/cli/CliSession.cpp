#include "cli/CliSession.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/AtomicFileWriter.h"

namespace corvane::cli {

namespace {

// The language number a window in that language would read from the system.
uint16_t LanguageNumber(const SharedOptions& options) {
    // 9 is English's primary language number; anything but 17 reads as English.
    return options.japanese ? JAPANESE_LANGUAGE_NUMBER : 9;
}

}  // namespace

CliSession::CliSession(CliOperator& person, const SharedOptions& options)
    : Session(person, LanguageNumber(options), ""), m_person(person) {
    const PrinterModel model = RequireModel(options);
    OnSelchangeModel(*ListPositionOfModel(model, options.language()));
    if (options.advanced) UnlockAdvanced();
}

bool CliSession::Import(const std::string& file) {
    m_person.SetFileToOpen(file);
    return OnImport();
}

bool WriteOutput(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        if (written == bytes.size() && std::fflush(stdout) == 0) return true;
        std::fprintf(stderr, "corvane-cli: cannot write to stdout: %s\n", std::strerror(errno));
        return false;
    }
    const int error = WriteFileAtomically(path, bytes, FileAccess::Shared);
    if (error == 0) return true;
    std::fprintf(stderr, "corvane-cli: cannot write %s: %s\n", path.c_str(), std::strerror(error));
    return false;
}

bool ExportTicked(Session& session, CliOperator& person, const std::string& output) {
    if (!output.empty()) {
        person.SetFileToSave(output);
        session.OnExport();
        return true;
    }
    return !session.PrepareExport() || WriteOutput("", session.BuildSendArea());
}

}  // namespace corvane::cli
