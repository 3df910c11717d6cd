#pragma once
// One line of a configuration listing, cut into fields: what the enumerations and the value
// rules look at.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// Lines longer than this are read as several lines.
constexpr std::size_t LISTING_LINE_CAPACITY = 99;
// Fields kept per line; further fields are only counted.
constexpr int LISTING_FIELD_CAPACITY = 17;

struct ListingLine {
    // Every field found, also those beyond the ones kept.
    int32_t fieldCount = 0;

    // Field k (0 the item name, 1 the value, 2 the unit or the next part of the value) in
    // ASCII upper case and as written; empty when the line has no such field.
    std::string_view UpperField(int k) const { return Field(m_upper, k); }
    std::string_view WrittenField(int k) const { return Field(m_written, k); }

    // Cuts `line` at ",", ":", tab, CR and LF. Runs of separators count as one, leading
    // ones are ignored, blanks belong to the fields, and a field that begins with ";" ends
    // the line (the rest is a comment).
    void Split(std::string_view line);

private:
    struct Span {
        uint32_t start = 0;
        uint32_t length = 0;
    };
    std::string_view Field(const std::string& text, int k) const {
        if (k < 0 || k >= fieldCount || k >= LISTING_FIELD_CAPACITY) return {};
        return std::string_view(text).substr(m_spans[k].start, m_spans[k].length);
    }

    std::string m_written;
    std::string m_upper;
    std::array<Span, LISTING_FIELD_CAPACITY> m_spans{};
};

}  // namespace corvane
