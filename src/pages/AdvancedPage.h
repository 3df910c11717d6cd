#pragma once
// The Advanced page: 46 factory rows over AdvancedRows, with the Ribbon End Detection list
// that follows the model, the head-check positions whose up-down range follows the chosen
// resolution, and the two rows that model 0 keeps off in the English interface.

#include "pages/SettingsPage.h"

namespace corvane {

class AdvancedPage : public SettingsPage {
public:
    // Fills every list box from its choice list, then ApplyModel(model).
    AdvancedPage(UiLanguage language, PrinterModel model);

    // Availability and captions, the Ribbon End Detection list, RestoreDefaults.
    void ApplyModel(PrinterModel model) override;

    // Every row back to model m's defaults, all ticks cleared; on models 8 and 9 the
    // head-check positions go up to 1344.
    void RestoreDefaults(PrinterModel model) override;

    // Shows every selected item in its row; the head-check positions get the range of the
    // received resolution. No list is rebuilt. False when a shown item is invalid.
    bool ShowItems(const ConfigCatalogue& catalogue, PrinterModel model) override;

    // What the operator chooses in a row's list box; choosing a head-check resolution runs
    // OnHeadCheckResolutionChange.
    void ChooseValue(int row, int32_t position, PrinterModel model) override;

    // Head-check start (row 36) or stop (row 37): restart the edit box and set the up-down
    // maximum for the selected resolution.
    void OnHeadCheckResolutionChange(int row, PrinterModel model);

private:
    void SetHeadCheckRange(int row, PrinterModel model, bool dpi300);
};

// Rows model 0 keeps disabled in the English interface although the model data allows them:
// "Fix Reflect Sensor Position" and "Fix Reflect Sensor".
constexpr int FIX_REFLECT_SENSOR_POSITION_ROW = 3;
constexpr int FIX_REFLECT_SENSOR_ROW = 14;

}  // namespace corvane
