#pragma once
// The state of one drop-down list box: its entries in order and the selected position. The
// entries are views of the choice tables, which live as long as the program: filling the
// dozens of lists of a page copies no text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

constexpr int32_t NO_SELECTION = -1;

class ListBoxState {
public:
    const std::vector<std::string_view>& Entries() const { return m_entries; }
    int32_t Count() const { return static_cast<int32_t>(m_entries.size()); }
    int32_t Selected() const { return m_selected; }

    // The selected entry's text; the empty text without a selection.
    std::string SelectedText() const;

    // A position outside the list clears the selection.
    void Select(int32_t position);

    // Emptying clears the selection.
    void Clear();

    // Replaces the entries by `texts`, empty texts skipped, order kept; no selection after.
    // The texts must outlive the list (a choice table does).
    void Fill(std::span<const std::string_view> texts);

private:
    std::vector<std::string_view> m_entries;
    int32_t m_selected = NO_SELECTION;
};

}  // namespace corvane
