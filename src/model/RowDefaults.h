#pragma once
// What a restore shows in a row, as text: the entry its value list box selects in the list
// that applies to the model, or its edit text.

#include <string_view>

#include "model/ChoiceLists.h"
#include "model/PageRows.h"

namespace corvane {

// The list the row's value list box shows after a model change (empty without list box);
// the page is told by the row's entry.
ChoiceList RowValueList(const PageRow& row, PrinterModel model, UiLanguage language);

// The text of the default list position for the model; empty without list box or when the
// position lies outside the list.
std::string_view DefaultChoiceText(const PageRow& row, PrinterModel model, UiLanguage language);

}  // namespace corvane
