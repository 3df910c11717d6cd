#include "model/ListingLine.h"

#include "base/TextHelpers.h"

namespace corvane {

namespace {
constexpr bool IsSeparator(char c) { return c == ',' || c == ':' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

void ListingLine::Split(std::string_view line) {
    m_written.assign(line);
    m_upper.assign(line);
    for (char& c : m_upper) c = ToUpperAscii(c);
    fieldCount = 0;
    size_t position = 0;
    while (true) {
        while (position < line.size() && IsSeparator(line[position])) ++position;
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
