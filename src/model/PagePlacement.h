#pragma once
// Where the rows of the Standard and Advanced pages stand and the identifiers of their
// controls (a window names each control by its identifier). Row r here is row r of
// StandardRows / AdvancedRows; which controls a row has is the same in both tables.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/PageRows.h"

namespace corvane {

enum class PageColumn : uint8_t { Left, Right };

struct GroupBoxPlacement {
    int16_t id;
    std::string_view caption;
};

// A control identifier of 0 means the row has no such control.
constexpr int16_t NO_CONTROL = 0;

struct RowPlacement {
    int16_t groupBox;
    PageColumn column;
    int16_t top;   // the check box's top in dialog units: orders the rows of a column
    bool ownLine;  // the edit box spans the column on a line of its own below the row
    int16_t checkBox;
    int16_t valueList;
    int16_t editBox;
    int16_t upDown;
    int16_t unitList;
    int16_t ipAddressBox;
    int16_t unitLabel;  // the fixed unit text beside the edit box (PageRow::fixedUnitLabel)
};

// In the order the page shows them, top to bottom.
extern const std::array<GroupBoxPlacement, 6> StandardGroupBoxes;
extern const std::array<GroupBoxPlacement, 1> AdvancedGroupBoxes;

extern const std::array<RowPlacement, STANDARD_ROW_COUNT> StandardPlacement;
extern const std::array<RowPlacement, ADVANCED_ROW_COUNT> AdvancedPlacement;

// The line of each row's check box inside its group box and column, from 0: the rows of a
// column in the order of their tops, a row with an edit box on its own line taking two.
std::vector<int> PlacementLines(std::span<const RowPlacement> placement);

}  // namespace corvane
