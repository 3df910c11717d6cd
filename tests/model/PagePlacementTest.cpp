/*
 * Cross-checks each page's placement table against its row table, then pins down the line numbers
 * PlacementLines works out. Both tables are indexed by row, so entry r of one describes entry r of
 * the other. The first test gathers identifiers and occupied lines in sets, where a failed insert
 * shows a duplicate. The second fixes a few lines by hand, where the order on the page differs
 * from the row order or a row fills two lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "model/PagePlacement.h"

namespace corvane::test {

namespace {

struct Page {
    const char* name;
    std::span<const PageRow> rows;
    std::span<const RowPlacement> placement;
    std::span<const GroupBoxPlacement> groups;
};

const Page PAGES[] = {
    {"Standard", StandardRows, StandardPlacement, StandardGroupBoxes},
    {"Advanced", AdvancedRows, AdvancedPlacement, AdvancedGroupBoxes},
};

}  // namespace

// The placement names exactly the controls the row table gives each row, every identifier
// once on its page, and no two rows of a column share a line.
TEST(PagePlacement, MatchesTheRowTables) {
    for (const Page& page : PAGES) {
        // A fatal check, since the loop below indexes placement with the row's number.
        ASSERT_EQ(page.rows.size(), page.placement.size()) << page.name;
        std::set<int> identifiers;
        // Group box identifiers go in first, so a control that reuses one of them fails in add.
        for (const GroupBoxPlacement& group : page.groups) identifiers.insert(group.id);
        const auto add = [&](int16_t id, size_t r) {
            // NO_CONTROL stands for an absent control and may occur many times, so it stays out of
            // the set.
            if (id != NO_CONTROL) {
                EXPECT_TRUE(identifiers.insert(id).second) << page.name << " row " << r;
            }
        };
        const std::vector<int> lines = PlacementLines(page.placement);
        std::set<std::tuple<int, PageColumn, int>> taken;
        for (size_t r = 0; r < page.rows.size(); ++r) {
            const PageRow& row = page.rows[r];
            const RowPlacement& place = page.placement[r];
            SCOPED_TRACE(std::string(page.name) + " row " + std::to_string(r));
            // Comparing the two conditions catches a missing control as well as one the row should
            // not have.
            EXPECT_EQ(place.valueList != NO_CONTROL, row.valueList != NO_LIST);
            EXPECT_EQ(place.unitList != NO_CONTROL, row.unitList != NO_LIST);
            EXPECT_EQ(place.editBox != NO_CONTROL, row.editBox);
            EXPECT_EQ(place.upDown != NO_CONTROL, row.upDown);
            EXPECT_EQ(place.ipAddressBox != NO_CONTROL, row.ipAddressBox);
            EXPECT_EQ(place.unitLabel != NO_CONTROL, !row.fixedUnitLabel.empty());
            EXPECT_TRUE(!place.ownLine || row.editBox);
            EXPECT_TRUE(std::any_of(page.groups.begin(), page.groups.end(),
                                    [&](const GroupBoxPlacement& g) { return g.id == place.groupBox; }));
            for (const int16_t id : {place.checkBox, place.valueList, place.editBox, place.upDown,
                                     place.unitList, place.ipAddressBox, place.unitLabel})
                add(id, r);
            EXPECT_TRUE(taken.insert({place.groupBox, place.column, lines[r]}).second);
            if (place.ownLine) {
                EXPECT_TRUE(taken.insert({place.groupBox, place.column, lines[r] + 1}).second);
            }
        }
    }
}

TEST(PagePlacement, LinesFollowTheTopsNotTheRowOrder) {
    const std::vector<int> standard = PlacementLines(StandardPlacement);
    // Page Setup, right column: rows 11, 12, 13, then 17, 18, 14, 15, 16.
    const std::pair<int, int> rightColumn[] = {{11, 0}, {12, 1}, {13, 2}, {17, 3},
                                               {18, 4}, {14, 5}, {15, 6}, {16, 7}};
    for (const auto& [row, line] : rightColumn) EXPECT_EQ(standard[static_cast<size_t>(row)], line) << row;
    // Host Name (55) keeps a line below it for its edit box, so Port Number (56) skips one.
    EXPECT_EQ(standard[55], 7);
    EXPECT_EQ(standard[56], 9);
    // USB Serial Number (41) likewise on the Advanced page.
    const std::vector<int> advanced = PlacementLines(AdvancedPlacement);
    EXPECT_EQ(advanced[41], 17);
    EXPECT_EQ(advanced[42], 19);
    EXPECT_EQ(advanced[0], 0);
    EXPECT_EQ(advanced[24], 0);
}

}  // namespace corvane::test
