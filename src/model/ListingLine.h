#pragma once
// One line of a configuration listing, cut into fields: what the enumerations and the value
// rules look at.

#include <array>
#include <cstdint>
#include <string_view>

namespace corvane {

// Lines longer than this are read as several lines.
constexpr std::size_t LISTING_LINE_CAPACITY = 99;
// Fields kept per line; further fields are only counted.
constexpr int LISTING_FIELD_CAPACITY = 17;

// Holds positions in the line given to Split, never a copy: the line must outlive the fields.
struct ListingLine {
    // Every field found, also those beyond the ones kept.
    int32_t fieldCount = 0;

    // Field k as written (0 the item name, 1 the value, 2 the unit or the next part of the
    // value); empty when the line has no such field. Names, units and words are compared
    // ignoring ASCII case.
    std::string_view Field(int k) const {
        if (k < 0 || k >= fieldCount || k >= LISTING_FIELD_CAPACITY) return {};
        return m_line.substr(m_spans[k].start, m_spans[k].length);
    }

    // A free text as the value: from the first character after the separators behind the
    // name up to the first tab, CR or LF, or the end of the line. Commas, colons, semicolons
    // and blanks belong to it, which the fields would cut or end at.
    std::string_view Text() const {
        const std::string_view rest = m_line.substr(m_textStart);
        return rest.substr(0, rest.find_first_of("\t\r\n"));
    }

    // Cuts `line` at ",", ":", tab, CR and LF. Runs of separators count as one, leading
    // ones are ignored, blanks belong to the fields, and a field that begins with ";" ends
    // the line (the rest is a comment).
    void Split(std::string_view line);

private:
    struct Span {
        uint32_t start = 0;
        uint32_t length = 0;
    };
    std::string_view m_line;
    std::size_t m_textStart = 0;
    std::array<Span, LISTING_FIELD_CAPACITY> m_spans{};
};

}  // namespace corvane
