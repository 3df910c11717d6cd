#pragma once
// Reading settings files (".prn" and the start-up preset) and the start test they share with
// a printer's answer.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// A settings file holds one configuration command; anything larger is not one of ours.
constexpr size_t MAX_SETTINGS_FILE_BYTES = 1024 * 1024;

enum class SettingsReadResult { Ok, CannotOpen, TooLarge };

// Standard input as a path: read as it stands, never reopened.
constexpr const char* STANDARD_INPUT_PATH = "/dev/fd/0";

// How a message names the file: standard input by that name, any other by its path.
std::string ShownFileName(const std::string& path);

// Reads the file as text lines and appends each line followed by CR LF to `text`. LF or
// CR LF ends a line, a lone CR stays inside its line, a last line without an end counts.
// Files over MAX_SETTINGS_FILE_BYTES are refused without being read into memory. CannotOpen
// leaves errno saying why.
// `regularOnly`: opened without waiting and read only when it is a regular file, for the
// files read at start-up, which a FIFO or device of the same name must never hold up.
SettingsReadResult AppendSettingsLines(const std::string& path, std::string& text, bool regularOnly = false);

// Cuts raw bytes into lines as AppendSettingsLines does and appends them with CR LF.
void AppendAsCrLfLines(std::string_view bytes, std::string& text);

// Makes exactly two lines precede the listing, so that the parser's load mode skips them:
// the whole COMMAND_PREFIX leaves the text as it is (line shift 0); only its first or only
// its second line gets CR LF put in front (line shift 1); neither gives nothing.
std::optional<int> AlignPrefixLines(std::string& text);

// The remembered folder (up to and including the last "/") and file name of a chosen path.
struct RememberedLocation {
    std::string folder;
    std::string fileName;
};
RememberedLocation SplitChosenPath(const std::string& path);

}  // namespace corvane
