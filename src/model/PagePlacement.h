#pragma once
// Where the rows of the Standard and Advanced pages stand: their group boxes, and each row's
// placement (held in the row itself) in row order.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/PageRows.h"

namespace corvane {

struct GroupBoxPlacement {
    int16_t id;
    std::string_view caption;
};

// In the order the page shows them, top to bottom.
extern const std::array<GroupBoxPlacement, 6> StandardGroupBoxes;
extern const std::array<GroupBoxPlacement, 1> AdvancedGroupBoxes;

// Row r's placement is StandardRows[r].placement.
extern const std::array<RowPlacement, STANDARD_ROW_COUNT> StandardPlacement;
extern const std::array<RowPlacement, ADVANCED_ROW_COUNT> AdvancedPlacement;

template <size_t N>
constexpr std::array<RowPlacement, N> PlacementOf(const std::array<PageRow, N>& rows) {
    std::array<RowPlacement, N> placement{};
    for (size_t r = 0; r < N; ++r) placement[r] = rows[r].placement;
    return placement;
}

// The line of each row's check box inside its group box and column, from 0: the rows of a
// column in the order of their tops, a row with an edit box on its own line taking two.
std::vector<int> PlacementLines(std::span<const RowPlacement> placement);

}  // namespace corvane
