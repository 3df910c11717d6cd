#pragma once
// The Standard page: 93 rows over StandardRows, with the model-dependent Print Speed,
// Function Select and (English) Emulation Select lists and the unit and Print Method
// handlers. Every operation that depends on the model takes the model the caller worked out
// once with CurrentModel.

#include "pages/SettingsPage.h"

namespace corvane {

class StandardPage : public SettingsPage {
public:
    // Fills every list box from its choice list (Emulation Select replaced in English),
    // then ApplyModel(model).
    StandardPage(UiLanguage language, PrinterModel model);

    // Availability and captions, the Print Speed and Function Select lists, RestoreDefaults.
    void ApplyModel(PrinterModel model) override;

    // Every row back to model m's defaults, all ticks cleared. Items are not touched.
    void RestoreDefaults(PrinterModel model) override;

    // After a Receive or Import: rebuild the Print Speed list for the loaded print method,
    // then show every selected item in its row. False when a shown item is invalid.
    bool ShowItems(const ConfigCatalogue& catalogue, PrinterModel model) override;

    // What the operator chooses in a row's list boxes. Choosing in the Print Method list runs
    // OnPrintMethodChange, choosing in a unit list runs OnUnitChange.
    void ChooseValue(int row, int32_t position, PrinterModel model) override;
    void ChooseUnit(int row, int32_t position);

    // The Print Speed list for the chosen print method, on models 4, 5, 10 and 11.
    void OnPrintMethodChange(PrinterModel model);
    // The edit box of a unit row restarts at the chosen unit's starting value.
    void OnUnitChange(int row);

private:
    void SetSpeedAndFunctionLists(PrinterModel model);
};

}  // namespace corvane
