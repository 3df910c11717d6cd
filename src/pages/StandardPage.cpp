#include "pages/StandardPage.h"

#include <array>
#include <string_view>

#include "model/ModelTraits.h"

namespace corvane {

namespace {

// Starting value of a unit row's edit box after its unit list box changes: index 0 is
// "INCH", any other index "MM". Not converted from the old unit.
struct UnitStart {
    EntryNumber entry;
    std::string_view inch;
    std::string_view millimetre;
};

// clang-format off
constexpr std::array<UnitStart, 8> UNIT_STARTS = {{
    {CONTINUOUS_MEDIA_LENGTH_ENTRY, "4.00", "101.6"},
    {VERTICAL_POSITION_ENTRY, "0.00", "0.0"},
    {HORIZONTAL_SHIFT_ENTRY, "0.00", "0.0"},
    {VERTICAL_IMAGE_SHIFT_ENTRY, "0.00", "0.0"},
    {SMALL_MEDIA_LENGTH_ENTRY, "1.00", "25.4"},
    {TOP_FORM_LENGTH_ENTRY, "1.38", "35.0"},
    {MAX_MEDIA_LENGTH_ENTRY, "10.00", "254.0"},
    {PAPER_POSITION_ENTRY, "0.00", "0.0"},
}};
// clang-format on

// The speed list a model change starts from before a model with fewer "TT" speeds cuts it.
constexpr size_t REWINDER_SPEED_COUNT = 9;
constexpr size_t MODEL_CHANGE_SPEED_COUNT = 5;

}  // namespace

StandardPage::StandardPage(UiLanguage language, PrinterModel model)
    : SettingsPage(StandardRows, STANDARD_CHOICE_LISTS, language) {
    if (language == UiLanguage::English)
        MutableState(EMULATION_SELECT_ROW).valueList.Fill(EmulationSelectList(UiLanguage::English));
    ApplyModel(model);
}

void StandardPage::SetSpeedAndFunctionLists(PrinterModel model) {
    ListBoxState& speed = MutableState(PRINT_SPEED_ROW).valueList;
    ListBoxState& function = MutableState(FUNCTION_SELECT_ROW).valueList;
    const size_t expected = TraitsOf(model).rewinder ? REWINDER_SPEED_COUNT : MODEL_CHANGE_SPEED_COUNT;
    if (speed.Entries().size() != expected) {
        speed.Clear();
        function.Clear();
    }
    // Nine speeds with the rewinder, three or five on the others by their "TT" speeds.
    speed.Fill(SpeedListAfterModelChange(model));
    function.Fill(FunctionSelectList(model));
}

void StandardPage::ApplyModel(PrinterModel model) {
    ApplyAvailability(model);
    SetSpeedAndFunctionLists(model);
    RestoreDefaults(model);
}

void StandardPage::RestoreDefaults(PrinterModel model) {
    for (int r = 0; r < RowCount(); ++r) RestoreRow(r, model);
}

bool StandardPage::ShowItems(const ConfigCatalogue& catalogue, PrinterModel model) {
    if (SpeedsFollowPrintMethod(model)) {
        const int32_t printMethod = ItemOf(Row(PRINT_METHOD_ROW), catalogue).choiceIndex;
        ListBoxState& speed = MutableState(PRINT_SPEED_ROW).valueList;
        speed.Fill(SpeedList(model, printMethod));
        // Never leave the rebuilt list without a selection, also when the speed item itself
        // was not received.
        speed.Select(Row(PRINT_SPEED_ROW).defaultChoice[static_cast<size_t>(model)]);
    }
    return ShowSelectedRows(catalogue);
}

void StandardPage::ChooseValue(int row, int32_t position, PrinterModel model) {
    if (!ValidRow(row) || Row(row).valueList == NO_LIST) return;
    MutableState(row).valueList.Select(position);
    if (row == PRINT_METHOD_ROW) OnPrintMethodChange(model);
}

void StandardPage::ChooseUnit(int row, int32_t position) {
    if (!ValidRow(row) || Row(row).unitList == NO_LIST) return;
    MutableState(row).unitList.Select(position);
    OnUnitChange(row);
}

void StandardPage::OnPrintMethodChange(PrinterModel model) {
    if (!SpeedsFollowPrintMethod(model)) return;
    ListBoxState& speed = MutableState(PRINT_SPEED_ROW).valueList;
    speed.Fill(SpeedList(model, State(PRINT_METHOD_ROW).valueList.Selected()));
    // The fastest speed both methods offer: "4 IPS" on models 4 and 5, "6 IPS" on 10 and 11.
    speed.Select(TraitsOf(model).speedsTT - 1);
}

void StandardPage::OnUnitChange(int row) {
    if (!ValidRow(row)) return;
    for (const UnitStart& start : UNIT_STARTS) {
        if (start.entry != Row(row).entry) continue;
        RowState& state = MutableState(row);
        state.editText = std::string(state.unitList.Selected() == 0 ? start.inch : start.millimetre);
        return;
    }
}

}  // namespace corvane
