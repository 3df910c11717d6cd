#pragma once
// What the Standard and the Advanced page have in common: one RowState per PageRow and the
// row operations whose rules are the same on both pages (restore, collect, show, re-show,
// ticks). The pages add their model-dependent lists and handlers on top.
//
// The page keeps no configuration values of its own: collect copies the ticked rows into
// their ConfigItems, show copies items back. The red mark of a row is its item's `invalid`.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/ChoiceLists.h"
#include "model/ConfigCatalogue.h"
#include "model/PageRows.h"
#include "model/PrinterModel.h"
#include "pages/RowState.h"

namespace corvane {

class SettingsPage {
public:
    virtual ~SettingsPage() = default;

    // ---- What every settings page does, each by its own model rules ----
    // Availability and captions for model m, the lists that follow the model, then
    // RestoreDefaults(m).
    virtual void ApplyModel(PrinterModel model) = 0;
    // Every row back to model m's defaults, all ticks cleared. Items are not touched.
    virtual void RestoreDefaults(PrinterModel model) = 0;
    // After a Receive or Import: shows every selected item in its row. False when the item
    // of an enabled row is invalid: a row the model does not offer is never sent, so its
    // value is not the operator's concern.
    virtual bool ShowItems(const ConfigCatalogue& catalogue, PrinterModel model) = 0;
    // What the operator chooses in a row's value list, with the handler that choice runs.
    virtual void ChooseValue(int row, int32_t position, PrinterModel model) = 0;

    int RowCount() const { return static_cast<int>(m_states.size()); }
    const PageRow& Row(int row) const { return m_rows[static_cast<size_t>(row)]; }
    const RowState& State(int row) const { return m_states[static_cast<size_t>(row)]; }
    UiLanguage Language() const { return m_language; }

    // The item a row shows, and whether its label is painted red (the item's `invalid` is 1).
    static const ConfigItem& ItemOf(const PageRow& row, const ConfigCatalogue& catalogue);
    bool IsMarked(int row, const ConfigCatalogue& catalogue) const;

    // Tick, respectively clear, every row's check box, enabled or not.
    void CheckAll();
    void UncheckAll();
    // The save at exit: hide each check box, then tick it.
    void CheckAllHidden();

    // Copies every enabled, ticked row into its item (`selected` 1 and the row's value
    // forms). Rows not taken leave their items alone. True when at least one row was taken.
    bool CollectSelected(ConfigCatalogue& catalogue) const;

    // False when some enabled row's item is selected and invalid.
    bool VerifySelected(const ConfigCatalogue& catalogue) const;

    // After a collect: marks invalid the item of every taken row whose typed free text its
    // line would not carry (model/CarriedText.h). A text read from a file or a printer went
    // through such a line already and is left as it came.
    void MarkUncarriedTexts(ConfigCatalogue& catalogue) const;

    // Why the text typed into `row` was refused, or nothing when it was not such a text.
    std::optional<std::string_view> UncarriedTextReasonOf(int row) const;

    // For every selected item: tick its row and show its value in the edit box (IPv6 rows
    // first turn the item's value back into the group form).
    void ShowSentValues(ConfigCatalogue& catalogue);

    // What the operator does to a row. Out-of-range rows and rows without the control are
    // ignored. Typed text is cut to the edit box's text limit, as the box would; a blank IP
    // address field is passed as 0.
    void SetChecked(int row, bool checked);
    void SetEditText(int row, std::string_view text);
    void SetIpFields(int row, std::array<uint8_t, 4> fields);
    // The up-down buttons and the arrow keys: the edit text read as a whole number (0 when it
    // is none, as for "", "abc" or "10.5"), moved by `delta`, kept inside the row's current
    // range and written back in decimal without separators. Typed text is never checked
    // otherwise. Rows without an up-down are ignored.
    void StepUpDown(int row, int delta);

protected:
    SettingsPage(std::span<const PageRow> rows, std::span<const ChoiceList> lists, UiLanguage language);

    bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }
    RowState& MutableState(int row) { return m_states[static_cast<size_t>(row)]; }

    // Enables every row for model m by its availability and language flags, and sets the
    // check box captions for the model.
    void ApplyAvailability(PrinterModel model);

    // One row back to model m's defaults: untick, default choice, unit default, up-down
    // range, default text, 0.0.0.0.
    void RestoreRow(int row, PrinterModel model);

    // Shows one selected item in its row (tick, list positions, edit text, IP address);
    // an invalid item leaves the edit box empty. False when the item is invalid.
    bool ShowRow(int row, const ConfigCatalogue& catalogue);

    // Every row whose item is selected through ShowRow; false when any enabled one was invalid.
    bool ShowSelectedRows(const ConfigCatalogue& catalogue);

private:
    void CollectRow(int row, ConfigItem& item) const;

    std::span<const PageRow> m_rows;
    UiLanguage m_language;
    std::vector<RowState> m_states;
};

}  // namespace corvane
