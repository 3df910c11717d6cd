/*
 * Reads a settings file or standard input within a size limit and brings its text to the line form
 * the parser is given. AppendSettingsLines does the reading, then AlignPrefixLines checks how the
 * text begins.
 */
#include "app/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/BoundedRead.h"
#include "base/OwnDescriptor.h"
#include "protocol/WireConstants.h"

namespace corvane {

namespace {

// substr stops at the end of a shorter text, which then simply compares unequal.
bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace

void AppendAsCrLfLines(std::string_view bytes, std::string& text) {
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool lastWithoutEnd = end == std::string_view::npos;
        if (lastWithoutEnd) end = bytes.size();
        size_t lineEnd = end;
        // The guard keeps an empty first line from reading before the buffer. "A\r\nB" gives "A"
        // and "B", each with LINE_END; a last piece without a newline keeps its '\r'.
        if (!lastWithoutEnd && lineEnd > start && bytes[lineEnd - 1] == '\r') --lineEnd;
        text.append(bytes.substr(start, lineEnd - start));
        text.append(LINE_END);
        start = end + 1;
    }
}

std::string ShownFileName(const std::string& path) {
    return path == STANDARD_INPUT_PATH ? "standard input" : path;
}

SettingsReadResult AppendSettingsLines(const std::string& path, std::string& text, bool regularOnly) {
    // Standard input is read as it stands, not reopened.
    const std::optional<int> own = regularOnly ? std::nullopt : OwnDescriptorNamed(path);
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer. An own descriptor is
    // duplicated, so the close calls below end only the copy.
    const int flags = O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK | O_NOCTTY : 0);
    const int fd = own ? fcntl(*own, F_DUPFD_CLOEXEC, 0) : open(path.c_str(), flags);
    if (fd < 0) return SettingsReadResult::CannotOpen;
    struct stat info {};
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || (regularOnly && !S_ISREG(info.st_mode))) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : S_ISREG(info.st_mode) ? errno : EINVAL;
        close(fd);
        errno = error;
        return SettingsReadResult::CannotOpen;
    }
    if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > MAX_SETTINGS_FILE_BYTES) {
        close(fd);
        return SettingsReadResult::TooLarge;
    }
    // A file that grew since, or a pipe, shows as more than the limit.
    const std::optional<std::string> bytes = ReadAtMost(fd, MAX_SETTINGS_FILE_BYTES);
    // Saved because close may change errno, from which ReadSettingsFile takes its reason.
    const int error = errno;
    close(fd);
    if (!bytes) {
        errno = error;
        return SettingsReadResult::CannotOpen;
    }
    if (bytes->size() > MAX_SETTINGS_FILE_BYTES) return SettingsReadResult::TooLarge;
    AppendAsCrLfLines(*bytes, text);
    return SettingsReadResult::Ok;
}

std::optional<int> AlignPrefixLines(std::string& text) {
    if (StartsWith(text, COMMAND_PREFIX)) return 0;
    // The text lacks only the leading line end, so one is added and reported as a shift of 1. Any
    // other beginning leaves the text unchanged.
    if (StartsWith(text, PREFIX_TILDE_LINE) || StartsWith(text, PREFIX_ESC_LINE)) {
        text.insert(0, LINE_END);
        return 1;
    }
    return std::nullopt;
}

// "/data/a.prn" gives "/data/" and "a.prn".
RememberedLocation SplitChosenPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

}  // namespace corvane
