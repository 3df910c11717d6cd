/*
 * Keeps an INI file as a list of lines, so that one value can change while the other lines keep
 * their text and order. FromBytes tells the encoding by the byte-order mark, converts to UTF-8 and
 * cuts the text into lines, each with its own line end. Get and Set search those lines on every
 * call, as no index of sections or keys is kept, and ToBytes joins them and returns to the
 * encoding found. A change by Set stays in memory until Save, or a caller using ToBytes, writes it
 * out.
 */
#include "profile/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/AtomicFileWriter.h"
#include "base/BoundedRead.h"
#include "base/TextHelpers.h"

namespace corvane {

namespace {
constexpr std::string_view UTF16LE_BOM = "\xFF\xFE";
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr char32_t REPLACEMENT = 0xFFFD;

// Example: U+20AC takes the three-byte branch, giving 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, which is
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16LE (without its mark) to UTF-8; an unpaired surrogate becomes U+FFFD and an odd last
// byte is dropped.
std::string Utf16LeToUtf8(std::string_view bytes) {
    std::string out;
    const size_t units = bytes.size() / 2;
    // The low byte comes first. The casts keep a byte from 0x80 up from being sign-extended into
    // the other half of the unit.
    auto unit = [&](size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    };
    for (size_t i = 0; i < units; ++i) {
        const char16_t first = unit(i);
        if (first >= 0xD800 && first <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            // Each half of the pair carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200, which is U+1F600.
            AppendUtf8(out,
                       0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (first >= 0xD800 && first <= 0xDFFF) {
            AppendUtf8(out, REPLACEMENT);
        } else {
            AppendUtf8(out, first);
        }
    }
    return out;
}

// Decodes one UTF-8 sequence at `i`; a malformed one gives U+FFFD and moves one byte on.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The leading one bits of the first byte give the length; 0 marks a byte that cannot start a
    // sequence.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return REPLACEMENT;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        // Moving on by one byte and not by the whole length keeps what follows: C3 41 gives U+FFFD
        // and then "A".
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return REPLACEMENT;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

void AppendUtf16Le(std::string& out, char16_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

std::string Utf8ToUtf16Le(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            // The reverse of the pairing above: U+1F600 less 0x10000 is 0xF600, whose upper bits
            // 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            AppendUtf16Le(out, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            AppendUtf16Le(out, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            AppendUtf16Le(out, static_cast<char16_t>(c > 0x10FFFF ? REPLACEMENT : c));
        }
    }
    return out;
}

// The first `limit` UTF-16 units of a UTF-8 text, never cutting a character in two.
std::string FirstUtf16Units(const std::string& text, size_t limit) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t c = NextCodePoint(text, i);
        // A character beyond U+FFFF takes two units. With a limit of 2, "a" followed by U+1F600
        // comes to 3, so only "a" is returned.
        units += c >= 0x10000 ? 2 : 1;
        if (units > limit) return text.substr(0, start);
    }
    return text;
}

// "[name]" with blanks allowed around it; the name is what lies between the brackets.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    // Anything after the first "]" is ignored, so "[Name] note" still opens the section Name.
    const size_t close = trimmed.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(trimmed.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing for any other line.
std::optional<std::string_view> KeyOf(std::string_view line) {
    // The first "=" divides the line, so a value may itself contain "=". In "; key=1" the key
    // found is "; key", which keeps a line commented out this way from matching.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return TrimBlanks(line.substr(0, equals));
}

// Removes one pair of equal quotes at most; a single quote character alone stays as it is.
std::string Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

// Blanks at either end, or surrounding quotes, would be lost on reading: such a value is
// written inside quotes, which reading removes again.
std::string AsWritten(std::string_view value) {
    // A value that already has quotes around it gets a second pair: "a" with its quotes is written
    // as ""a"", and reading takes off just the outer ones.
    const bool needsQuotes =
        !value.empty() && (value.front() == ' ' || value.front() == '\t' || value.back() == ' ' ||
                           value.back() == '\t' || Unquoted(value) != value);
    return needsQuotes ? "\"" + std::string(value) + "\"" : std::string(value);
}

}  // namespace

IniFile IniFile::FromBytes(std::string_view bytes) {
    IniFile file;
    std::string text;
    if (bytes.starts_with(UTF16LE_BOM)) {
        text = Utf16LeToUtf8(bytes.substr(UTF16LE_BOM.size()));
        file.m_encoding = Encoding::Utf16Le;
    } else if (bytes.starts_with(UTF8_BOM)) {
        text = std::string(bytes.substr(UTF8_BOM.size()));
        file.m_encoding = Encoding::Utf8WithBom;
    } else if (bytes.empty()) {
        // Empty input is treated like a new profile and will be written as UTF-16LE.
        file.m_encoding = Encoding::Utf16Le;
    } else {
        text = std::string(bytes);
        file.m_encoding = Encoding::Utf8;
    }
    bool endChosen = false;
    size_t start = 0;
    while (start < text.size()) {
        const size_t stop = text.find_first_of("\r\n", start);
        Line line;
        if (stop == std::string::npos) {
            line.text = text.substr(start);
            start = text.size();
        } else {
            line.text = text.substr(start, stop - start);
            // CR LF counts as one line end; a lone CR or LF is one too.
            const size_t endLength =
                (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n') ? 2 : 1;
            line.end = text.substr(stop, endLength);
            start = stop + endLength;
            // The first line end found becomes the one for lines that Set adds; existing lines
            // keep their own, even in a mixed file.
            if (!endChosen) {
                file.m_lineEnd = line.end;
                endChosen = true;
            }
        }
        file.m_lines.push_back(std::move(line));
    }
    return file;
}

std::optional<IniFile> IniFile::Load(const std::string& path) {
    // Read at start-up: a FIFO or device of the profile's name must not hold the window up.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    // The check is made on the open descriptor, so it concerns the very file that is then read.
    // O_NONBLOCK above lets the open of a FIFO return without waiting for a writer.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) bytes = ReadAtMost(fd, FILE_LIMIT);
    close(fd);
    if (!bytes || bytes->size() > FILE_LIMIT) return std::nullopt;
    return FromBytes(*bytes);
}

// The first section of that name is the one used; a later one with the same name is not searched
// by Get or Set.
std::optional<size_t> IniFile::FindSection(std::string_view section) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = SectionName(m_lines[i].text);
        if (name && EqualIgnoringAsciiCase(*name, section)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    const auto header = FindSection(section);
    if (!header) return std::nullopt;
    // The search ends at the next section header. Of duplicate keys the first counts, the same one
    // that Set replaces.
    for (size_t i = *header + 1; i < m_lines.size() && !SectionName(m_lines[i].text); ++i) {
        const auto lineKey = KeyOf(m_lines[i].text);
        if (!lineKey || !EqualIgnoringAsciiCase(*lineKey, key)) continue;
        const std::string_view text = m_lines[i].text;
        // Quotes come off before the limit is applied, so they do not use up any of its units.
        return FirstUtf16Units(Unquoted(TrimBlanks(text.substr(text.find('=') + 1))), VALUE_LIMIT);
    }
    return std::nullopt;
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    // A line break would start a line of its own: a value could then plant other keys.
    if (value.find_first_of("\r\n") != std::string_view::npos) return false;
    // A key with "=" would be cut short on reading, and one starting with "[" could turn the line
    // into a section header. Blanks at the ends would be trimmed by KeyOf, so the key would not be
    // found again.
    if (TrimBlanks(key) != key || key.empty() || key.find_first_of("=[]\r\n") != std::string_view::npos)
        return false;
    const std::string text = std::string(key) + "=" + AsWritten(value);

    std::optional<size_t> header = FindSection(section);
    if (!header) {
        // A last line without a line end gets one first; otherwise the new header would be joined
        // to its text.
        if (!m_lines.empty() && m_lines.back().end.empty()) m_lines.back().end = m_lineEnd;
        m_lines.push_back({"[" + std::string(section) + "]", m_lineEnd});
        header = m_lines.size() - 1;
    }
    size_t insertAt = *header + 1;
    for (size_t i = *header + 1; i < m_lines.size() && !SectionName(m_lines[i].text); ++i) {
        const auto lineKey = KeyOf(m_lines[i].text);
        if (lineKey && EqualIgnoringAsciiCase(*lineKey, key)) {
            // Only the text is replaced, so the line keeps its own line end. The key is now
            // spelled as the caller gave it.
            m_lines[i].text = text;
            return true;
        }
        if (!TrimBlanks(m_lines[i].text).empty()) insertAt = i + 1;
    }
    // After the section's last line that is not blank, so blank lines before the next
    // section stay where they are.
    if (insertAt == m_lines.size() && !m_lines.empty() && m_lines.back().end.empty())
        m_lines.back().end = m_lineEnd;
    // Example: with "[S]", "A=1", a blank line and "[T]", insertAt is 2, so the new key lands
    // right after "A=1". In a section without any lines it follows the header.
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{text, m_lineEnd});
    return true;
}

std::string IniFile::ToBytes() const {
    std::string text;
    // Each line brings its own end, so a last line that had none still has none.
    for (const Line& line : m_lines) text += line.text + line.end;
    switch (m_encoding) {
        case Encoding::Utf16Le: return std::string(UTF16LE_BOM) + Utf8ToUtf16Le(text);
        case Encoding::Utf8WithBom: return std::string(UTF8_BOM) + text;
        case Encoding::Utf8: break;
    }
    return text;
}

bool IniFile::Save(const std::string& path) const {
    return WriteFileAtomically(path, ToBytes(), FileAccess::Shared) == 0;
}

}  // namespace corvane
