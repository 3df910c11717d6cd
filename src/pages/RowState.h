#pragma once
// What the controls of one page row show. Which controls a row has is fixed by its PageRow
// (model/PageRows.h); fields of absent controls stay at their empty values.

#include <array>
#include <cstdint>
#include <string>

#include "pages/ListBoxState.h"

namespace corvane {

struct RowState {
    bool enabled = true;   // check box and every control of the row
    bool checked = false;  // the tick that selects the row's item for sending
    bool hidden = false;   // check box hidden (the save at exit hides and ticks all)
    std::string label;     // check box caption
    ListBoxState valueList;
    ListBoxState unitList;              // "INCH" / "MM" on the Standard length rows
    std::string editText;               // the edit box text, also the page's copy of it
    bool typed = false;                 // editText is the operator's own, not read from a file or a printer
    std::array<uint8_t, 4> ipFields{};  // IP address box, first field first
    int32_t rangeMinimum = 0;           // up-down range; never changes the edit text
    int32_t rangeMaximum = 0;
};

}  // namespace corvane
