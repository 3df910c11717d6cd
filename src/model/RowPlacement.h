#pragma once
// Where a row of the Standard or Advanced page stands and the identifiers of its controls (a
// window names each control by its identifier).

#include <cstdint>

namespace corvane {

enum class PageColumn : uint8_t { Left, Right };

// A control identifier of 0 means the row has no such control.
constexpr int16_t NO_CONTROL = 0;

struct RowPlacement {
    int16_t groupBox = 0;
    PageColumn column = PageColumn::Left;
    int16_t top = 0;       // the check box's top in dialog units: orders the rows of a column
    bool ownLine = false;  // the edit box spans the column on a line of its own below the row
    int16_t checkBox = NO_CONTROL;
    int16_t valueList = NO_CONTROL;
    int16_t editBox = NO_CONTROL;
    int16_t upDown = NO_CONTROL;
    int16_t unitList = NO_CONTROL;
    int16_t ipAddressBox = NO_CONTROL;
    int16_t unitLabel = NO_CONTROL;  // the fixed unit text beside the edit box (PageRow::fixedUnitLabel)
};

}  // namespace corvane
