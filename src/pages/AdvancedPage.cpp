#include "pages/AdvancedPage.h"

#include "model/ModelTraits.h"

namespace corvane {

namespace {

// The up-down maximum of a head-check row for a resolution: with "203dpi" the row's own
// maximum, except on the wide-head models, which have their own bounds for both resolutions.
int32_t HeadCheckRangeMaximum(const PageRow& row, PrinterModel model, bool dpi300) {
    if (!dpi300 && !TraitsOf(model).wideHead) return row.rangeMaximum;
    return HeadCheckMaximum(model, dpi300 ? 1 : 0);
}

}  // namespace

AdvancedPage::AdvancedPage(UiLanguage language, PrinterModel model)
    : SettingsPage(AdvancedRows, ADVANCED_CHOICE_LISTS, language) {
    ApplyModel(model);
}

void AdvancedPage::ApplyModel(PrinterModel model) {
    ApplyAvailability(model);
    if (TraitsOf(model).fixReflectItems && Language() == UiLanguage::English) {
        MutableState(FIX_REFLECT_SENSOR_POSITION_ROW).enabled = false;
        MutableState(FIX_REFLECT_SENSOR_ROW).enabled = false;
    }

    // Models 0 to 3 keep whichever list the previous model left.
    ListBoxState& ribbon = MutableState(RIBBON_END_DETECTION_ROW).valueList;
    const int32_t selected = ribbon.Selected();
    const RibbonEndChoices choices = TraitsOf(model).ribbonEndChoices;
    if (choices == RibbonEndChoices::QuickNormalSlow && ribbon.Count() == 2) {
        ribbon.Fill(RibbonEndDetectionList(model));
        ribbon.Select(selected + 1);
    } else if (choices == RibbonEndChoices::NormalSlowNoQuick && ribbon.Count() == 3) {
        ribbon.Fill(RibbonEndDetectionList(model));
        ribbon.Select(selected == 0 ? 0 : selected - 1);
    }

    RestoreDefaults(model);
}

void AdvancedPage::RestoreDefaults(PrinterModel model) {
    // The shared row restore gives the head-check rows their wide-head bounds.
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
    if (dpi300 && row == HEAD_CHECK_STOP_ROW)
        state.editText = std::to_string(HeadCheckMaximum(model, 1));  // "1264", "1984" on 8 and 9
    else
        state.editText = std::string(definition.defaultText[static_cast<size_t>(model)]);
    SetHeadCheckRange(row, model, dpi300);
}

}  // namespace corvane
