#pragma once
// The Standard page: the 93 Standard rows in six group boxes. A choice in the Print Method
// list rebuilds the speed list, a choice in a unit list restarts its edit box.

#include "gui/PageView.h"
#include "pages/StandardPage.h"

class CDlgTabStandard : public CPageView {
    Q_OBJECT

public:
    CDlgTabStandard(corvane::StandardPage& page, const corvane::ConfigCatalogue& catalogue,
                    CurrentModelFunction currentModel, QWidget* parent = nullptr);
};
