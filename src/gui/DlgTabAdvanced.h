#pragma once
// The Advanced page: the 46 factory rows in one group box. A choice of head-check resolution
// restarts that row's edit box and up-down range.

#include <functional>

#include "gui/PageView.h"
#include "pages/AdvancedPage.h"

class CDlgTabAdvanced : public CPageView {
    Q_OBJECT

public:
    // currentModel answers the model the page works with (CurrentModel), asked at each choice.
    CDlgTabAdvanced(corvane::AdvancedPage& page, const corvane::ConfigCatalogue& catalogue,
                    std::function<corvane::PrinterModel()> currentModel, QWidget* parent = nullptr);
};
