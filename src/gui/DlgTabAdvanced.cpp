/*
 * Hands the Advanced page's tables to the shared page view; the empty unit handler is never
 * called, since rows without a unit list connect none.
 */
#include "gui/DlgTabAdvanced.h"

CDlgTabAdvanced::CDlgTabAdvanced(corvane::AdvancedPage& page, const corvane::ConfigCatalogue& catalogue,
                                 CurrentModelFunction currentModel, QWidget* parent)
    // The Advanced rows have no unit list.
    : CPageView(page, catalogue,
                {corvane::AdvancedRows, corvane::AdvancedPlacement, corvane::AdvancedGroupBoxes,
                 corvane::ADVANCED_CHOICE_LISTS},
                std::move(currentModel), {}, parent) {}
