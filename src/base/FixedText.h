#pragma once
// A short text held in place, up to CAPACITY characters. A table of them holds no pointers:
// in a position-independent program a table with pointers is relocated, and so copied page by
// page, at every start, whether the run reads it or not.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvane {

template <size_t CAPACITY>
class FixedText {
    static_assert(CAPACITY < 256, "the length is kept in one byte");

public:
    constexpr FixedText() = default;
    // Tables are built at compile time, where a text that does not fit stops the build.
    consteval FixedText(std::string_view text) : m_length(static_cast<uint8_t>(text.size())) {
        if (text.size() > CAPACITY) throw "text longer than its FixedText";
        for (size_t k = 0; k < text.size(); ++k) m_text[k] = text[k];
    }
    consteval FixedText(const char* text) : FixedText(std::string_view(text)) {}

    constexpr std::string_view View() const { return {m_text, m_length}; }
    constexpr operator std::string_view() const { return View(); }
    constexpr const char* data() const { return m_text; }
    constexpr size_t size() const { return m_length; }
    constexpr bool empty() const { return m_length == 0; }

    friend constexpr bool operator==(const FixedText& a, std::string_view b) { return a.View() == b; }

private:
    char m_text[CAPACITY]{};
    uint8_t m_length = 0;
};

}  // namespace corvane
