/*
 * Checks how ListBoxState keeps its selection consistent with its entries while it is filled,
 * selected and cleared.
 */
#include <gtest/gtest.h>

#include <array>

#include "pages/ListBoxState.h"

namespace corvane::test {

TEST(ListBoxState, SelectionRules) {
    constexpr std::array<std::string_view, 4> texts = {"OFF", "", "ON", "AUTO"};
    ListBoxState list;
    EXPECT_EQ(list.Selected(), NO_SELECTION);
    EXPECT_EQ(list.SelectedText(), "");
    list.Fill(texts);
    EXPECT_EQ(list.Entries(), (std::vector<std::string_view>{"OFF", "ON", "AUTO"}));  // empty texts skipped
    EXPECT_EQ(list.Selected(), NO_SELECTION);

    // All cases run on one list, so an invalid position must also drop the selection before it.
    // Position 3 is invalid because skipping the empty text leaves only 0 to 2.
    const std::pair<int32_t, int32_t> selections[] = {
        {2, 2}, {0, 0}, {3, NO_SELECTION}, {-1, NO_SELECTION}, {1, 1}, {-7, NO_SELECTION}};
    for (const auto& [position, selected] : selections) {
        list.Select(position);
        EXPECT_EQ(list.Selected(), selected) << position;
        EXPECT_EQ(list.SelectedText(),
                  selected == NO_SELECTION ? "" : list.Entries()[static_cast<size_t>(selected)]);
    }

    list.Select(1);
    list.Clear();  // emptying clears the selection
    EXPECT_EQ(list.Selected(), NO_SELECTION);
    list.Fill(texts);
    EXPECT_EQ(list.Selected(), NO_SELECTION);  // refilling does not bring it back
    // No Clear comes between this time, so Fill itself must drop the selection.
    list.Select(2);
    list.Fill(texts);
    EXPECT_EQ(list.Selected(), NO_SELECTION);
}

}  // namespace corvane::test
