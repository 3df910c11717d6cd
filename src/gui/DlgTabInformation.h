#pragma once
// The Information page: the printer's serial number and counters, read only, as the last
// information Receive left them (empty before the first). It neither scrolls nor takes the
// focus.

#include <QWidget>
#include <array>

#include "pages/InformationPage.h"

class QLabel;

class CDlgTabInformation : public QWidget {
    Q_OBJECT

public:
    explicit CDlgTabInformation(const corvane::InformationPage& page, QWidget* parent = nullptr);

    // The four values from the page model.
    void Redraw();

private:
    const corvane::InformationPage& m_page;
    std::array<QLabel*, corvane::INFORMATION_ITEM_COUNT> m_values{};
};
