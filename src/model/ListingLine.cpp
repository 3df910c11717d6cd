#include "model/ListingLine.h"

#include <array>

namespace corvane {

namespace {
// One entry per byte value: a load per byte where five comparisons would branch.
constexpr std::array<uint8_t, 256> SEPARATOR_BYTES = [] {
    std::array<uint8_t, 256> table{};
    for (const char c : {',', ':', '\t', '\r', '\n'}) table[static_cast<unsigned char>(c)] = 1;
    return table;
}();
// The cast keeps bytes above 127 from becoming negative indexes where char is signed.
constexpr bool IsSeparator(char c) { return SEPARATOR_BYTES[static_cast<unsigned char>(c)] != 0; }
}  // namespace

void ListingLine::Split(std::string_view line) {
    m_line = line;
    m_textStart = line.size();
    fieldCount = 0;
    size_t position = 0;
    while (true) {
        while (position < line.size() && IsSeparator(line[position])) ++position;
        if (fieldCount == 1) m_textStart = position;
        if (position >= line.size() || line[position] == ';') return;
        const size_t start = position;
        while (position < line.size() && !IsSeparator(line[position])) ++position;
        if (fieldCount < LISTING_FIELD_CAPACITY) {
            m_spans[fieldCount] = {static_cast<uint32_t>(start), static_cast<uint32_t>(position - start)};
        }
        ++fieldCount;
    }
}

}  // namespace corvane
