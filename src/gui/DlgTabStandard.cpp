/*
 * Hands the Standard page's tables to the shared page view, with a unit handler that captures the
 * page by reference, so the page must outlive the view.
 */
#include "gui/DlgTabStandard.h"

CDlgTabStandard::CDlgTabStandard(corvane::StandardPage& page, const corvane::ConfigCatalogue& catalogue,
                                 CurrentModelFunction currentModel, QWidget* parent)
    : CPageView(
          page, catalogue,
          {corvane::StandardRows, corvane::StandardPlacement, corvane::StandardGroupBoxes,
           corvane::STANDARD_CHOICE_LISTS},
          std::move(currentModel), [&page](int row, int position) { page.ChooseUnit(row, position); },
          parent) {}
