#pragma once
// A small initialisation-file reader and writer: "[section]" lines and "key=value" lines.
// It reads UTF-16LE with a byte-order mark and UTF-8, writes a file back in the encoding it
// was read in (UTF-16LE with a byte-order mark for a new one), and changes only the lines of
// the keys written, so a file edited by hand keeps its comments, order and other keys.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class IniFile {
public:
    // Longest value handed out, in UTF-16 units: the profile functions read into 4096 units.
    static constexpr size_t VALUE_LIMIT = 4095;
    // Larger files are not profiles of ours and are not read.
    static constexpr size_t FILE_LIMIT = 1024 * 1024;

    enum class Encoding { Utf16Le, Utf8, Utf8WithBom };

    // An empty file that will be written as UTF-16LE with a byte-order mark.
    IniFile() = default;

    static IniFile FromBytes(std::string_view bytes);
    // Nothing when the file is missing, unreadable or too large.
    static std::optional<IniFile> Load(const std::string& path);

    // The value of `key` in `section` (both compared without case): blanks around it removed,
    // one pair of surrounding quotes removed. Nothing when the key or the section is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Replaces the key's line, or adds it at the end of the section (adding the section at the
    // end of the file when needed). False, and nothing changed, for a value holding a line
    // break or a key that could not be read back as written.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    std::string ToBytes() const;
    // Writes a temporary file in the same folder and renames it over `path`, so that a failed
    // write leaves the old file as it was. False when anything failed.
    bool Save(const std::string& path) const;

    Encoding FileEncoding() const { return m_encoding; }

private:
    struct Line {
        std::string text;  // UTF-8, without its line end
        std::string end;   // "\r\n", "\n", "\r" or empty for a last line without one
    };
    // Index of the section's header line, if any.
    std::optional<size_t> FindSection(std::string_view section) const;

    std::vector<Line> m_lines;
    std::string m_lineEnd = "\r\n";  // for lines we add
    Encoding m_encoding = Encoding::Utf16Le;
};

}  // namespace corvane
