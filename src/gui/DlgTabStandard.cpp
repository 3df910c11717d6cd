#include "gui/DlgTabStandard.h"

CDlgTabStandard::CDlgTabStandard(corvane::StandardPage& page, const corvane::ConfigCatalogue& catalogue,
                                 std::function<corvane::PrinterModel()> currentModel, QWidget* parent)
    : CPageView(
          page, catalogue, {corvane::StandardRows, corvane::StandardPlacement, corvane::StandardGroupBoxes},
          [&page, currentModel](int row, int position) { page.ChooseValue(row, position, currentModel()); },
          [&page](int row, int position) { page.ChooseUnit(row, position); }, parent) {}
