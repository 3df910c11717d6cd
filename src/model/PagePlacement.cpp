#include "model/PagePlacement.h"

#include <algorithm>
#include <map>
#include <utility>

namespace corvane {

// clang-format off
constexpr std::array<GroupBoxPlacement, 6> StandardGroupBoxes{{
    {1100, "Global Config"},
    {1200, "Page Setup"},
    {1300, "System Setup"},
    {1400, "After Print Setup"},
    {1600, "Interface Menu"},
    {1500, "Option Interface Menu"},
}};

constexpr std::array<GroupBoxPlacement, 1> AdvancedGroupBoxes{{
    {2001, "Factory Mode"},
}};
// clang-format on

std::vector<int> PlacementLines(std::span<const RowPlacement> placement) {
    std::vector<size_t> order(placement.size());
    for (size_t r = 0; r < order.size(); ++r) order[r] = r;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return placement[a].top < placement[b].top; });
    std::map<std::pair<int16_t, PageColumn>, int> nextLine;
    std::vector<int> lines(placement.size());
    for (const size_t r : order) {
        int& line = nextLine[{placement[r].groupBox, placement[r].column}];
        lines[r] = line;
        line += placement[r].ownLine ? 2 : 1;
    }
    return lines;
}

}  // namespace corvane
