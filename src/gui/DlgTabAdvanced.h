#pragma once
// The Advanced page: the 46 factory rows in one group box. A choice of head-check resolution
// restarts that row's edit box and up-down range.

#include "gui/PageView.h"
#include "pages/AdvancedPage.h"

class CDlgTabAdvanced : public CPageView {
    Q_OBJECT

public:
    CDlgTabAdvanced(corvane::AdvancedPage& page, const corvane::ConfigCatalogue& catalogue,
                    CurrentModelFunction currentModel, QWidget* parent = nullptr);
};
