#pragma once
// Small pieces the simulator tests share.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RawClient.h"
#include "support/SimulatedPrinter.h"

namespace corvane::testing {

// One request over a fresh TCP connection; the answer as it came.
inline Received Ask(const SimulatedPrinter& printer, const std::string& request, int timeoutMs = 3000,
                    const std::function<bool(const std::string&)>& done = EndsWithEndLine) {
    RawClient client = RawClient::Tcp(printer.Port());
    if (!client.Ok() || !client.Send(request)) return {};
    return client.Receive(timeoutMs, done);
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
}

// A scratch file name in a folder of this test process's own, removed first; the folder goes
// when the process ends.
inline std::string ScratchFile(const std::string& name) {
    // clang-format off
    static const struct ScratchFolder {
        std::string path;
        ScratchFolder() {
            std::string pattern = ::testing::TempDir() + "corvane-sim-XXXXXX";
            if (mkdtemp(pattern.data())) path = pattern + "/";
        }
        ~ScratchFolder() {
            if (!path.empty()) std::filesystem::remove_all(path);
        }
    } folder;
    // clang-format on
    std::string path = (folder.path.empty() ? ::testing::TempDir() : folder.path) + name;
    unlink(path.c_str());
    return path;
}

}  // namespace corvane::testing
