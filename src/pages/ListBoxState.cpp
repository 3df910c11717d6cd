/*
 * Keeps the selected position either NO_SELECTION or inside the list: Select checks each new
 * position, and Fill goes through Clear first.
 */
#include "pages/ListBoxState.h"

namespace corvane {

std::string ListBoxState::SelectedText() const {
    if (m_selected < 0 || m_selected >= Count()) return {};
    return std::string(m_entries[static_cast<size_t>(m_selected)]);
}

void ListBoxState::Select(int32_t position) {
    m_selected = position >= 0 && position < Count() ? position : NO_SELECTION;
}

void ListBoxState::Clear() {
    m_entries.clear();
    m_selected = NO_SELECTION;
}

// Skipped empty texts shift later positions: "A", "", "B" puts "B" at position 1.
void ListBoxState::Fill(std::span<const std::string_view> texts) {
    Clear();
    m_entries.reserve(texts.size());
    for (const std::string_view text : texts)
        if (!text.empty()) m_entries.emplace_back(text);
}

}  // namespace corvane
