#pragma once
// The Standard page: the 93 Standard rows in six group boxes. A choice in the Print Method
// list rebuilds the speed list, a choice in a unit list restarts its edit box.

#include <functional>

#include "gui/PageView.h"
#include "pages/StandardPage.h"

class CDlgTabStandard : public CPageView {
    Q_OBJECT

public:
    // currentModel answers the model the page works with (CurrentModel), asked at each choice.
    CDlgTabStandard(corvane::StandardPage& page, const corvane::ConfigCatalogue& catalogue,
                    std::function<corvane::PrinterModel()> currentModel, QWidget* parent = nullptr);
};
