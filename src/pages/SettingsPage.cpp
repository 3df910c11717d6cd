/*
 * Moves values between a page's row controls and the configuration items, with row r of the
 * definition table always paired with state r. Sending starts with CollectSelected, which copies
 * enabled, ticked rows into their items; MarkUncarriedTexts can then flag typed text as invalid,
 * and ShowSentValues puts the results back on the page. Receiving goes through ShowSelectedRows,
 * which calls ShowRow for the selected items. Disabled rows are never collected and never make a
 * check fail, even when ticked.
 */
#include "pages/SettingsPage.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "base/TextHelpers.h"
#include "model/CarriedText.h"
#include "pages/Ipv6Forms.h"

namespace corvane {

namespace {

// The fields are joined by commas, not dots. The longest result, "255,255,255,255", is 15
// characters plus the terminator, so it fits the buffer.
std::string FormatIpFields(const std::array<uint8_t, 4>& fields) {
    char text[20];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", fields[0], fields[1], fields[2], fields[3]);
    return text;
}

// The most significant byte becomes the first field: 0xC0A80102 gives 192, 168, 1, 2.
std::array<uint8_t, 4> AddressFields(uint32_t address) {
    return {static_cast<uint8_t>(address >> 24), static_cast<uint8_t>(address >> 16),
            static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)};
}

// An optional sign and decimal digits, nothing else; 0 for any other text. Numbers too long
// for 64 bits count as the far end of their sign, so they step down from the range maximum.
int64_t WholeNumberOrZero(std::string_view text) {
    // from_chars accepts a leading minus but no plus, so the plus is dropped first; a lone "+"
    // then leaves nothing and counts as 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return 0;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Must precede the range test: on overflow from_chars still moves past all the digits, so
    // trailing text such as the ".5" of "10.5" is caught here whatever the size of the number.
    if (end != text.data() + text.size()) return 0;
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? std::numeric_limits<int64_t>::min()
                                   : std::numeric_limits<int64_t>::max();
    return error == std::errc() ? value : 0;
}

}  // namespace

// Keeps only a view of `rows`, so that table must outlive the page. Lists are filled but nothing
// is selected yet; defaults and ranges arrive when the derived constructor applies its model.
SettingsPage::SettingsPage(std::span<const PageRow> rows, std::span<const ChoiceList> lists,
                           UiLanguage language)
    : m_rows(rows), m_language(language), m_states(rows.size()) {
    for (size_t r = 0; r < rows.size(); ++r) {
        const PageRow& row = rows[r];
        RowState& state = m_states[r];
        state.label = std::string(EntryLabel(row.entry));
        if (row.valueList != NO_LIST) state.valueList.Fill(lists[static_cast<size_t>(row.valueList)]);
        if (row.unitList != NO_LIST) state.unitList.Fill(lists[static_cast<size_t>(row.unitList)]);
    }
}

const ConfigItem& SettingsPage::ItemOf(const PageRow& row, const ConfigCatalogue& catalogue) {
    return catalogue.items[static_cast<size_t>(row.entry)];
}

bool SettingsPage::IsMarked(int row, const ConfigCatalogue& catalogue) const {
    return ValidRow(row) && ItemOf(Row(row), catalogue).invalid == 1;
}

void SettingsPage::CheckAll() {
    for (RowState& state : m_states) state.checked = true;
}

void SettingsPage::UncheckAll() {
    for (RowState& state : m_states) state.checked = false;
}

// Nothing in this class shows the boxes again. Disabled rows are ticked too, but CollectSelected
// still skips them.
void SettingsPage::CheckAllHidden() {
    for (RowState& state : m_states) {
        state.hidden = true;
        state.checked = true;
    }
}

// Writes just the item fields that the row's controls stand for, leaving the others and `invalid`
// as they were. The steps run in a fixed order, so where two controls target the same field the
// later one wins.
void SettingsPage::CollectRow(int row, ConfigItem& item) const {
    const PageRow& definition = Row(row);
    const RowState& state = State(row);
    item.selected = 1;
    if (definition.valueList != NO_LIST) {
        switch (definition.listTarget) {
            case ListTarget::Value: item.value = state.valueList.SelectedText(); break;
            case ListTarget::UnitIndex: item.unitIndex = state.valueList.Selected(); break;
            case ListTarget::Unit: item.unit = state.valueList.SelectedText(); break;
        }
    }
    if (definition.unitList != NO_LIST) item.unit = state.unitList.SelectedText();
    // A text that is no IPv6 address goes as an empty value, which the check refuses: never as
    // typed, where sixteen numbers between colons would pass for the byte form.
    if (definition.editBox)
        item.value =
            definition.ipv6GroupForm ? GroupFormToByteForm(state.editText).value_or("") : state.editText;
    if (definition.ipAddressBox) item.value = FormatIpFields(state.ipFields);
}

// `selected` is only ever set here, so an item selected earlier stays selected when its row is no
// longer ticked.
bool SettingsPage::CollectSelected(ConfigCatalogue& catalogue) const {
    int taken = 0;
    for (int r = 0; r < RowCount(); ++r) {
        const RowState& state = State(r);
        if (!state.enabled || !state.checked) continue;
        CollectRow(r, catalogue.items[static_cast<size_t>(Row(r).entry)]);
        ++taken;
    }
    return taken != 0;
}

// Goes by the items' flags, not the ticks, and computes no validity itself: `invalid` has to be up
// to date before the call.
bool SettingsPage::VerifySelected(const ConfigCatalogue& catalogue) const {
    for (int r = 0; r < RowCount(); ++r) {
        if (!State(r).enabled) continue;
        const ConfigItem& item = ItemOf(Row(r), catalogue);
        if (item.selected == 1 && item.invalid == 1) return false;
    }
    return true;
}

std::optional<std::string_view> SettingsPage::UncarriedTextReasonOf(int row) const {
    if (!ValidRow(row) || !State(row).typed || !TakesFreeText(Row(row).entry)) return std::nullopt;
    return UncarriedTextReason(State(row).editText);
}

void SettingsPage::MarkUncarriedTexts(ConfigCatalogue& catalogue) const {
    for (int r = 0; r < RowCount(); ++r) {
        const RowState& state = State(r);
        // The same enabled-and-ticked test as in CollectSelected, so an item that was not taken is
        // not marked. The flag is only raised, never lowered.
        if (!state.enabled || !state.checked || !UncarriedTextReasonOf(r)) continue;
        catalogue.items[static_cast<size_t>(Row(r).entry)].invalid = 1;
    }
}

// IPv6 items are rewritten in the catalogue too, so this may run only once per collect: a second
// pass would read "fe80:0000:…" as one part with no leading number and produce all zeros. `typed`
// is left alone, so the operator's own text is still checked at the next collect.
void SettingsPage::ShowSentValues(ConfigCatalogue& catalogue) {
    for (int r = 0; r < RowCount(); ++r) {
        const PageRow& definition = Row(r);
        ConfigItem& item = catalogue.items[static_cast<size_t>(definition.entry)];
        if (item.selected != 1) continue;
        RowState& state = MutableState(r);
        state.checked = true;
        if (!definition.editBox) continue;
        if (definition.ipv6GroupForm) {
            // A refused address stays in the box as typed, to be corrected.
            if (item.invalid == 1) continue;
            item.value = ByteFormToGroupForm(item.value);
        }
        state.editText = item.value;
    }
}

void SettingsPage::SetChecked(int row, bool checked) {
    if (ValidRow(row)) MutableState(row).checked = checked;
}

void SettingsPage::SetEditText(int row, std::string_view text) {
    if (!ValidRow(row) || !Row(row).editBox) return;
    const auto limit = static_cast<size_t>(Row(row).textLimit);
    RowState& state = MutableState(row);
    state.editText = std::string(text.substr(0, limit));
    state.typed = true;
}

void SettingsPage::SetIpFields(int row, std::array<uint8_t, 4> fields) {
    if (ValidRow(row) && Row(row).ipAddressBox) MutableState(row).ipFields = fields;
}

void SettingsPage::StepUpDown(int row, int delta) {
    if (!ValidRow(row) || !Row(row).upDown) return;
    RowState& state = MutableState(row);
    // Ordering the bounds lets a reversed range work, and 64-bit arithmetic keeps low - 1 and high
    // + 1 from overflowing.
    const int64_t low = std::min(state.rangeMinimum, state.rangeMaximum);
    const int64_t high = std::max(state.rangeMinimum, state.rangeMaximum);
    // Clamped before the step so that a huge typed number cannot overflow the sum.
    const int64_t position = std::clamp(WholeNumberOrZero(state.editText), low - 1, high + 1);
    // The one-unit margin makes the first step back land on the bound: with a range of 0 to 999,
    // "5000" is held at 1000, and a delta of -1 gives 999.
    state.editText = std::to_string(std::clamp(position + delta, low, high));
}

// Ticks are not touched here; they go when the defaults are restored.
void SettingsPage::ApplyAvailability(PrinterModel model) {
    for (int r = 0; r < RowCount(); ++r) {
        RowState& state = MutableState(r);
        state.enabled = RowEnabled(Row(r), model, m_language);
        state.label = std::string(CheckBoxLabel(Row(r), model));
    }
}

// The lists must already hold the model's entries, because Select clears the selection when the
// default lies outside them: position 4 in a three-entry list leaves nothing chosen. Availability,
// caption and hiding stay as they are.
void SettingsPage::RestoreRow(int row, PrinterModel model) {
    const PageRow& definition = Row(row);
    RowState& state = MutableState(row);
    const auto m = static_cast<size_t>(model);
    state.checked = false;
    if (definition.valueList != NO_LIST) state.valueList.Select(definition.defaultChoice[m]);
    if (definition.unitList != NO_LIST) state.unitList.Select(definition.unitDefault);
    if (definition.upDown) {
        state.rangeMinimum = definition.rangeMinimum;
        state.rangeMaximum = RestoredRangeMaximum(definition, model);
    }
    if (definition.editBox) state.editText = std::string(definition.defaultText[m]);
    state.typed = false;
    if (definition.ipAddressBox) state.ipFields = {0, 0, 0, 0};
}

bool SettingsPage::ShowRow(int row, const ConfigCatalogue& catalogue) {
    const PageRow& definition = Row(row);
    const ConfigItem& item = ItemOf(definition, catalogue);
    RowState& state = MutableState(row);
    state.checked = true;
    if (definition.valueList != NO_LIST)
        state.valueList.Select(definition.listTarget == ListTarget::UnitIndex ? item.unitIndex
                                                                              : item.choiceIndex);
    if (definition.unitList != NO_LIST) state.unitList.Select(item.unitIndex);
    if (definition.editBox) state.editText = item.value;
    // Received text counts as not typed, so UncarriedTextReasonOf passes over it until the
    // operator edits the box.
    state.typed = false;
    if (definition.ipAddressBox) state.ipFields = AddressFields(DottedToAddress(item.value));
    if (item.invalid != 1) return true;
    // Only the edit text is dropped; the tick and the list positions of an invalid item remain
    // visible.
    if (definition.editBox) state.editText.clear();
    return false;
}

bool SettingsPage::ShowSelectedRows(const ConfigCatalogue& catalogue) {
    bool result = true;
    // ShowRow runs before the enabled test, so disabled rows are refreshed too, and a failure does
    // not stop the rows after it from being shown.
    for (int r = 0; r < RowCount(); ++r)
        if (ItemOf(Row(r), catalogue).selected == 1 && !ShowRow(r, catalogue) && State(r).enabled)
            result = false;
    return result;
}

}  // namespace corvane
