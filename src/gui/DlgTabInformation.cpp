/*
 * Builds one caption and one value label per information item, then copies the page model's values
 * into the value labels on each Redraw. The model is held by reference, so it has to outlive the
 * widget.
 */
#include "gui/DlgTabInformation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int GROUP_BOX = 3001;
constexpr int FIRST_CAPTION = 3002;
// Captions take 3002 to 3005 and values start right after them, so a fifth item would give its
// caption the first value's identifier.
constexpr int FIRST_VALUE = 3006;

}  // namespace

CDlgTabInformation::CDlgTabInformation(const corvane::InformationPage& page, QWidget* parent)
    : QWidget(parent), m_page(page) {
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("Printer Information"), this);
    box->setObjectName(QString::number(GROUP_BOX));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < corvane::INFORMATION_ITEM_COUNT; ++i) {
        auto* caption =
            new QLabel(QString::fromLatin1(corvane::INFORMATION_CAPTIONS[static_cast<size_t>(i)]), box);
        caption->setObjectName(QString::number(FIRST_CAPTION + i));
        auto* value = new QLabel(box);
        value->setTextFormat(Qt::PlainText);  // what a printer reports is never markup
        value->setObjectName(QString::number(FIRST_VALUE + i));
        grid->addWidget(caption, i, 0);
        grid->addWidget(value, i, 1);
        m_values[static_cast<size_t>(i)] = value;
    }
    layout->addWidget(box);
    layout->addStretch(1);
    // Has to follow the loop: Redraw uses every pointer in m_values, and they are null until then.
    Redraw();
}

void CDlgTabInformation::Redraw() {
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(QString::fromLatin1(m_page.Values()[i]));
}
