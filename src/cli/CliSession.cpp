#include "cli/CliSession.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "protocol/AtomicFileWriter.h"

namespace corvane::cli {

uint16_t LanguageNumber(const SharedOptions& options) {
    // 9 is English's primary language number; anything but 17 reads as English.
    return options.japanese ? JAPANESE_LANGUAGE_NUMBER : 9;
}

void PrepareSession(Session& session, const SharedOptions& options) {
    const PrinterModel model = RequireModel(options);
    session.OnSelchangeModel(*ListPositionOfModel(model, options.language()));
    if (options.advanced) session.m_advancedEnabled = 1;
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
