/*
 * Turns the controls of one settings row into a single line of text and back again. Reading and
 * writing branch alike on the row: address box first, then plain list, then edit box with or
 * without a list beside it, so text that was read can be put back. Writing goes through the page's
 * own setters on the live session. Each branch makes its checks before its first setter, so a
 * refused text changes nothing, and an accepted one ends by ticking the row.
 */
#include "app/ItemText.h"

#include <cstdio>

#include "base/TextHelpers.h"
#include "model/CarriedText.h"
#include "pages/Ipv6Forms.h"

namespace corvane {

namespace {

SettingsPage& MutablePageOf(Session& session, const OfferedItem& item) {
    if (item.tab == TAB_STANDARD) return session.Standard();
    return session.Advanced();
}

// The list box whose entry the text names beside the edit box, if the row has one.
const ListBoxState* SideList(const PageRow& row, const RowState& state) {
    // The unit list wins when a row has both. A value list counts as a side list only next to an
    // edit box; without one it is the row's main control.
    if (row.unitList != NO_LIST) return &state.unitList;
    if (row.valueList != NO_LIST && row.editBox) return &state.valueList;
    return nullptr;
}

// The list position of `text`: its exact spelling first, else the one entry equal without
// regard to case.
std::optional<int32_t> FindChoice(const ListBoxState& list, std::string_view text) {
    std::optional<int32_t> caseless;
    for (int32_t position = 0; position < list.Count(); ++position) {
        const std::string_view entry = list.Entries()[static_cast<size_t>(position)];
        if (entry == text) return position;
        // Only the first caseless match is kept, and the scan goes on because an exact one may
        // follow: with entries "on", "ON", the text "ON" gives position 1, while "On" gives 0.
        if (!caseless && EqualIgnoringAsciiCase(entry, text)) caseless = position;
    }
    return caseless;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string DottedFields(const std::array<uint8_t, 4>& fields) {
    char text[20];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", fields[0], fields[1], fields[2], fields[3]);
    return text;
}

}  // namespace

std::string ChoicesText(const ListBoxState& list) {
    std::string text;
    for (const std::string_view entry : list.Entries()) {
        if (!text.empty()) text += ", ";
        text += entry;
    }
    return text;
}

std::string ItemText(const Session& session, const OfferedItem& item) {
    const SettingsPage& page = PageOf(session, item);
    const PageRow& row = page.Row(item.row);
    const RowState& state = page.State(item.row);
    if (row.ipAddressBox) return DottedFields(state.ipFields);
    if (!row.editBox) return state.valueList.SelectedText();
    const ListBoxState* side = SideList(row, state);
    if (!side) return state.editText;
    // Either half may be empty; the blank is written only between two non-empty halves.
    const std::string choice = side->SelectedText();
    if (state.editText.empty()) return choice;
    return choice.empty() ? state.editText : state.editText + " " + choice;
}

std::optional<std::string> SetItemText(Session& session, const OfferedItem& item, std::string_view text) {
    SettingsPage& page = MutablePageOf(session, item);
    const PageRow& row = page.Row(item.row);
    const RowState& state = page.State(item.row);
    const PrinterModel model = session.CurrentModel();
    // A free text is taken as given: its blanks are part of it.
    const bool freeText = TakesFreeText(row.entry);
    if (!freeText) text = Trimmed(text);

    if (row.ipAddressBox) {
        if (!IsDottedIPv4(text)) return std::string("four numbers 0-255 joined by dots (192.168.0.50)");
        const uint32_t address = DottedToAddress(text);
        page.SetIpFields(item.row, {static_cast<uint8_t>(address >> 24), static_cast<uint8_t>(address >> 16),
                                    static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)});
        page.SetChecked(item.row, true);
        return std::nullopt;
    }
    if (!row.editBox) {
        const std::optional<int32_t> position = FindChoice(state.valueList, text);
        if (!position) return "one of " + ChoicesText(state.valueList);
        page.ChooseValue(item.row, *position, model);
        page.SetChecked(item.row, true);
        return std::nullopt;
    }

    // An edit box, perhaps with a list beside it: the list's entry is the last word, or the
    // whole text; a row's fixed unit after the number is the unit it already has.
    std::string_view edit = text;
    std::optional<int32_t> choice;
    if (const ListBoxState* side = SideList(row, state)) {
        // "848 203dpi" splits into "848" and the entry "203dpi". A single word may be either half:
        // an entry leaves `edit` empty, anything else is the value and leaves the list as it is.
        const size_t blank = text.rfind(' ');
        const std::string_view last = blank == std::string_view::npos ? text : text.substr(blank + 1);
        choice = FindChoice(*side, last);
        if (choice) {
            edit = blank == std::string_view::npos ? std::string_view{} : text.substr(0, blank);
            if (!freeText) edit = Trimmed(edit);
        }
        if (!choice && blank != std::string_view::npos)
            return "a value, then one of " + ChoicesText(*side) + " or nothing";
    } else if (!row.fixedUnitLabel.empty() && text.size() > row.fixedUnitLabel.size() &&
               EqualIgnoringAsciiCase(text.substr(text.size() - row.fixedUnitLabel.size()),
                                      row.fixedUnitLabel) &&
               text[text.size() - row.fixedUnitLabel.size() - 1] == ' ') {
        // Reached only when a blank precedes the label; the size test earlier in the condition
        // keeps that index from wrapping below zero.
        edit = Trimmed(text.substr(0, text.size() - row.fixedUnitLabel.size()));
    }
    // Counted after the unit or entry is cut off, so only what goes into the box is measured.
    const auto limit = static_cast<size_t>(row.textLimit);
    if (edit.size() > limit) return "at most " + std::to_string(limit) + " characters";
    if (row.ipv6GroupForm && !GroupFormToByteForm(edit)) return std::string(IPV6_FORMS_TEXT);
    // The choice goes in before the text, so typed text has the last word on the edit box. Empty
    // text without a choice clears the box.
    if (choice) {
        if (row.unitList != NO_LIST)
            session.Standard().ChooseUnit(item.row, *choice);
        else
            page.ChooseValue(item.row, *choice, model);
    }
    // A unit or a resolution alone keeps the text its choice starts with.
    if (!choice || !edit.empty()) page.SetEditText(item.row, edit);
    page.SetChecked(item.row, true);
    return std::nullopt;
}

}  // namespace corvane
