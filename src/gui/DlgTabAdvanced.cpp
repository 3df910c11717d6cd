#include "gui/DlgTabAdvanced.h"

CDlgTabAdvanced::CDlgTabAdvanced(corvane::AdvancedPage& page, const corvane::ConfigCatalogue& catalogue,
                                 std::function<corvane::PrinterModel()> currentModel, QWidget* parent)
    : CPageView(
          page, catalogue, {corvane::AdvancedRows, corvane::AdvancedPlacement, corvane::AdvancedGroupBoxes},
          [&page, currentModel](int row, int position) { page.ChooseValue(row, position, currentModel()); },
          // The Advanced rows have no unit list.
          [](int, int) {}, parent) {}
