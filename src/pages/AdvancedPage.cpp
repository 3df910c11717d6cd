#include "pages/AdvancedPage.h"

namespace corvane {

namespace {

bool HasThreeRibbonChoices(PrinterModel model) {
    return model == 4 || model == 5 || model == 8 || model == 9;
}

bool HasTwoRibbonChoices(PrinterModel model) {
    return model == 6 || model == 7 || model == 10 || model == 11;
}

bool IsModel8Or9(PrinterModel model) { return model == 8 || model == 9; }

// The up-down maximum of a head-check row for a resolution: with "203dpi" the row's own
// maximum, except on models 8 and 9, which have their own bounds for both resolutions.
int32_t HeadCheckRangeMaximum(const PageRow& row, PrinterModel model, bool dpi300) {
    if (!dpi300 && !IsModel8Or9(model)) return row.rangeMaximum;
    return HeadCheckMaximum(model, dpi300 ? 1 : 0);
}

}  // namespace

AdvancedPage::AdvancedPage(UiLanguage language, PrinterModel model)
    : SettingsPage(AdvancedRows, ADVANCED_CHOICE_LISTS, language) {
    ApplyModel(model);
}

void AdvancedPage::ApplyModel(PrinterModel model) {
    ApplyAvailability(model);
    if (model == 0 && Language() == UiLanguage::English) {
        MutableState(FIX_REFLECT_SENSOR_POSITION_ROW).enabled = false;
        MutableState(FIX_REFLECT_SENSOR_ROW).enabled = false;
    }

    // Models 0 to 3 keep whichever list the previous model left.
    ListBoxState& ribbon = MutableState(RIBBON_END_DETECTION_ROW).valueList;
    const int32_t selected = ribbon.Selected();
    if (HasThreeRibbonChoices(model) && ribbon.Count() == 2) {
        ribbon.Fill(RibbonEndDetectionList(model));
        ribbon.Select(selected + 1);
    } else if (HasTwoRibbonChoices(model) && ribbon.Count() == 3) {
        ribbon.Fill(RibbonEndDetectionList(model));
        ribbon.Select(selected == 0 ? 0 : selected - 1);
    }

    RestoreDefaults(model);
}

void AdvancedPage::RestoreDefaults(PrinterModel model) {
    // The shared row restore gives the head-check rows their model 8 and 9 bounds.
    for (int r = 0; r < RowCount(); ++r) RestoreRow(r, model);
}

void AdvancedPage::SetHeadCheckRange(int row, PrinterModel model, bool dpi300) {
    RowState& state = MutableState(row);
    state.rangeMinimum = Row(row).rangeMinimum;
    state.rangeMaximum = HeadCheckRangeMaximum(Row(row), model, dpi300);
}

bool AdvancedPage::ShowItems(const ConfigCatalogue& catalogue, PrinterModel model) {
    const bool result = ShowSelectedRows(catalogue);
    for (const int row : {HEAD_CHECK_START_ROW, HEAD_CHECK_STOP_ROW}) {
        const ConfigItem& item = ItemOf(Row(row), catalogue);
        // A received resolution index other than 1 counts as "203dpi".
        if (item.selected == 1) SetHeadCheckRange(row, model, item.unitIndex == 1);
    }
    return result;
}

void AdvancedPage::ChooseValue(int row, int32_t position, PrinterModel model) {
    if (!ValidRow(row) || Row(row).valueList == NO_LIST) return;
    MutableState(row).valueList.Select(position);
    if (row == HEAD_CHECK_START_ROW || row == HEAD_CHECK_STOP_ROW) OnHeadCheckResolutionChange(row, model);
}

void AdvancedPage::OnHeadCheckResolutionChange(int row, PrinterModel model) {
    if (row != HEAD_CHECK_START_ROW && row != HEAD_CHECK_STOP_ROW) return;
    RowState& state = MutableState(row);
    const PageRow& definition = Row(row);
    // Any selection but "203dpi" counts as "300dpi" here.
    const bool dpi300 = state.valueList.Selected() != 0;
    const bool wide = IsModel8Or9(model);
    if (row == HEAD_CHECK_START_ROW)
        state.editText = std::string(definition.defaultText[0]);
    else if (dpi300)
        state.editText = std::to_string(HeadCheckMaximum(model, 1));  // "1264", "1984" on 8 and 9
    else
        state.editText = std::string(definition.defaultText[wide ? 8 : 0]);
    SetHeadCheckRange(row, model, dpi300);
}

}  // namespace corvane
