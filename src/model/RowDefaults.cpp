/*
 * Turns a row's stored default position into text by first picking the list that fits the row's
 * page, the model and, on the Standard page, the language.
 */
#include "model/RowDefaults.h"

namespace corvane {

namespace {

// Entries 0..92 are shown on the Standard page, the rest on the Advanced page.
bool IsStandardRow(const PageRow& row) { return row.entry < STANDARD_ROW_COUNT; }

}  // namespace

ChoiceList RowValueList(const PageRow& row, PrinterModel model, UiLanguage language) {
    if (row.valueList == NO_LIST) {
        return {};
    }
    // List numbers count within one page, so the page decides which lookup receives the number.
    return IsStandardRow(row) ? StandardListFor(row.valueList, model, language)
                              : AdvancedListFor(row.valueList, model);
}

std::string_view DefaultChoiceText(const PageRow& row, PrinterModel model, UiLanguage language) {
    if (model < 0 || model >= MODEL_COUNT) {
        return {};
    }
    const ChoiceList list = RowValueList(row, model, language);
    const int32_t position = row.defaultChoice[model];
    // Without a list box the list is empty, so even position 0 ends here.
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) {
        return {};
    }
    return list[position];
}

}  // namespace corvane
