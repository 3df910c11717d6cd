/*
 * Builds the dialog's widgets from a model that holds the texts, the entries and the selections,
 * and carries the chosen positions back on OK. Between the two the model is left alone, so closing
 * the dialog by Cancel needs no undoing.
 */
#include "gui/ComSettingsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/QtText.h"

using corvane::FromUtf8;

namespace {

// These numbers become object names. List i is 157 + i and its caption 152 + i, so the five
// captions end at 156, just before the first list.
constexpr int GROUP_ID = 151;
constexpr int FIRST_CAPTION_ID = 152;
constexpr int FIRST_LIST_ID = 157;
constexpr int OK_ID = 170;
constexpr int CANCEL_ID = 171;

QString Id(int id) { return QString::number(id); }

}  // namespace

// The order ties three things together: m_lists, the object names and the captions. The pointers
// lead into m_model and live as long as the dialog.
std::array<corvane::ComSettingsList*, 5> CComSettingsDlg::ModelLists() {
    return {&m_model.m_baudRate, &m_model.m_dataBits, &m_model.m_stopBits, &m_model.m_parity,
            &m_model.m_flowControl};
}

CComSettingsDlg::CComSettingsDlg(corvane::ConnectionSettings& current, corvane::UiLanguage language,
                                 QWidget* parent)
    : QDialog(parent), m_model(current, language) {
    setObjectName(QStringLiteral("150"));
    // Must stay ahead of the first use of a title, caption, entry or selection below.
    m_model.OnInitDialog();
    setWindowTitle(FromUtf8(m_model.m_title));

    auto* group = new QGroupBox(FromUtf8(m_model.m_captions[0]), this);
    group->setObjectName(Id(GROUP_ID));
    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto lists = ModelLists();
    for (size_t i = 0; i < lists.size(); ++i) {
        auto* list = new QComboBox(group);
        list->setObjectName(Id(FIRST_LIST_ID + static_cast<int>(i)));
        for (const std::string& entry : lists[i]->entries) list->addItem(FromUtf8(entry));
        list->setCurrentIndex(lists[i]->selected);
        // Caption 0 is the title of the group, so list i takes caption i + 1.
        auto* caption = new QLabel(FromUtf8(m_model.m_captions[i + 1]), group);
        caption->setObjectName(Id(FIRST_CAPTION_ID + static_cast<int>(i)));
        caption->setBuddy(list);
        form->addRow(caption, list);
        m_lists[i] = list;
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(FromUtf8(m_model.m_okText), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(FromUtf8(m_model.m_cancelText), QDialogButtonBox::RejectRole);
    ok->setObjectName(Id(OK_ID));
    cancel->setObjectName(Id(CANCEL_ID));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CComSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CComSettingsDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CComSettingsDlg::accept() {
    const auto lists = ModelLists();
    // The positions must be in the model before OnOK runs, as the combo boxes are unknown to it. A
    // list with no current entry gives -1.
    for (size_t i = 0; i < lists.size(); ++i) lists[i]->selected = m_lists[i]->currentIndex();
    m_model.OnOK();
    QDialog::accept();
}
