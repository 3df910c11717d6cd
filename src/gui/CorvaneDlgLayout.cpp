// The main window's widgets: every control named by its identifier, the captions in the
// interface language, and the layout (pages on the left; model, interface, scope and command
// buttons on the right; the check-all box below the pages).
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/InterfaceTable.h"
#include "gui/CorvaneDlg.h"
#include "gui/DlgTabAdvanced.h"
#include "gui/DlgTabInformation.h"
#include "gui/DlgTabStandard.h"
#include "gui/IpAddressEdit.h"
#include "gui/SteadyListBox.h"

using namespace corvane;

namespace {

// A caption in both languages; a control whose Japanese caption stays as in the template has
// the English one twice.
struct Caption {
    // The key that CaptionOf compares with. In TAB_LABELS nothing here reads it: there the order
    // of the rows alone places the tabs.
    int control;
    // Also the fallback: CaptionText picks it for every language other than Japanese. An "&" marks
    // the next letter as the Alt shortcut of a button or check box.
    const char* english;
    // Decoded with fromUtf8, so these literals have to reach the program as UTF-8 bytes.
    const char* japanese;
};

// clang-format off
constexpr Caption CAPTIONS[] = {
    {CONTROL_MODEL_CAPTION,       "Printer Model:",          "プリンタモデル："},
    {CONTROL_INTERFACE_GROUP,     "I/F:",                    "I/F:"},
    {CONTROL_RADIO_DRIVER,        "Driver Name:",            "ドライバ名："},
    {CONTROL_RADIO_COM,           "COM / VCOM:",             "COM / VCOM:"},
    {CONTROL_RADIO_LPT,           "LPT:",                    "LPT:"},
    {CONTROL_RADIO_USB,           "USB:",                    "USB:"},
    {CONTROL_RADIO_IP,            "IP Address:",             "IPアドレス："},
    {CONTROL_COM_DETAIL,          "&Detail...",              "詳細..."},
    {CONTROL_PORT_NUMBER_CAPTION, "Port Number:",            "ポート番号："},
    {CONTROL_FIND_PRINTER,        "&Find...",                "検索..."},
    {CONTROL_SEND,                "&Send Configuration",     "設定送信"},
    {CONTROL_IMPORT,              "&Import...",              "インポート..."},
    {CONTROL_EXPORT,              "&Export...",              "エクスポート..."},
    {CONTROL_RECEIVE,             "&Receive",                "受信"},
    {CONTROL_RESTORE_DEFAULTS,    "&Restore Defaults",       "初期値に戻す"},
    {CONTROL_EXIT,                "&Exit",                   "終了"},
    {CONTROL_CHECK_ALL,           "Check/Uncheck All Items", "全選択／全選択解除"},
    {CONTROL_VERIFY_AFTER_SEND,   "&Verify after sending",   "送信後に確認"},
};
// The rows stand in the order in which BuildWidgets adds the pages to the stack, so that a tab's
// position and its page's index agree: 1 is Advanced in both. Moving a row here means moving the
// matching addWidget call as well.
constexpr Caption TAB_LABELS[] = {
    {TAB_STANDARD,    "Standard",    "基本"},
    {TAB_ADVANCED,    "Advanced",    "拡張"},
    {TAB_INFORMATION, "Information", "情報"},
};
// clang-format on

QString CaptionText(const Caption& caption, UiLanguage language) {
    return QString::fromUtf8(language == UiLanguage::Japanese ? caption.japanese : caption.english);
}

// A linear search that ends at the first match. An identifier without a row in CAPTIONS gives an
// empty string, so such a control shows no caption instead of failing.
QString CaptionOf(int control, UiLanguage language) {
    for (const Caption& caption : CAPTIONS)
        if (caption.control == control) return CaptionText(caption, language);
    return {};
}

}  // namespace

// Hands the same pointer back, so a widget can be created, registered and stored in its member in
// one expression. The map holds a plain pointer; ownership stays with the widget's Qt parent.
// Adding a second widget under the same identifier replaces the first in the map, and Control()
// then finds only the later one.
template <typename T>
T* CCorvaneDlg::Add(int id, T* widget) {
    widget->setObjectName(QString::number(id));
    m_controls[id] = widget;
    return widget;
}

void CCorvaneDlg::BuildLaterPages() {
    if (m_advanced) return;
    const auto currentModel = [this] { return m_session.CurrentModel(); };
    // The Standard page is the widest in either language: the window keeps its size.
    m_advanced = new CDlgTabAdvanced(m_session.Advanced(), m_session.Catalogue(), currentModel, m_pages);
    m_information = new CDlgTabInformation(m_session.Information(), m_pages);
    m_pages->addWidget(m_advanced);
    m_pages->addWidget(m_information);
    connect(m_advanced, &CPageView::SendRequested, this, &CCorvaneDlg::OnSendConfiguration);
}

void CCorvaneDlg::BuildWidgets() {
    const UiLanguage language = m_session.Language();
    const auto button = [&](int id) {
        auto* push = Add(id, new QPushButton(CaptionOf(id, language), this));
        return push;
    };
    const auto label = [&](int id) { return Add(id, new QLabel(CaptionOf(id, language), this)); };

    // Pages under their tabs.
    m_tabs = Add(CONTROL_TABS, new QTabBar(this));
    m_tabs->setExpanding(false);
    for (const Caption& tab : TAB_LABELS) m_tabs->addTab(CaptionText(tab, language));
    m_pages = new QStackedWidget(this);
    const auto currentModel = [this] { return m_session.CurrentModel(); };
    m_standard = new CDlgTabStandard(m_session.Standard(), m_session.Catalogue(), currentModel, m_pages);
    m_pages->addWidget(m_standard);
    m_checkAll = Add(CONTROL_CHECK_ALL, new QCheckBox(CaptionOf(CONTROL_CHECK_ALL, language), this));

    auto* pagesColumn = new QVBoxLayout;
    pagesColumn->setSpacing(0);
    pagesColumn->addWidget(m_tabs);
    pagesColumn->addWidget(m_pages, 1);
    pagesColumn->addSpacing(6);
    pagesColumn->addWidget(m_checkAll);

    // Model.
    QLabel* modelCaption = label(CONTROL_MODEL_CAPTION);
    m_model = Add(CONTROL_MODEL, new QComboBox(this));
    modelCaption->setBuddy(m_model);

    // Interface.
    auto* group =
        Add(CONTROL_INTERFACE_GROUP, new QGroupBox(CaptionOf(CONTROL_INTERFACE_GROUP, language), this));
    auto* grid = new QGridLayout(group);
    m_interfaces = new QButtonGroup(this);
    for (const InterfaceRow& row : INTERFACES)
        m_interfaces->addButton(Add(row.radio, new QRadioButton(CaptionOf(row.radio, language), group)),
                                row.radio);
    for (const InterfaceRow& row : INTERFACES) {
        if (row.listed)
            m_portLists[static_cast<size_t>(row.choice)] = Add(row.portControl, new CSteadyListBox(group));
    }
    m_ipAddress = Add(CONTROL_IP_ADDRESS, new CIpAddressEdit(group));
    m_printerDetail = Add(CONTROL_PORT_DETAIL, new QLabel(group));
    QPushButton* detail = button(CONTROL_COM_DETAIL);
    detail->setParent(group);
    QLabel* portCaption = label(CONTROL_PORT_NUMBER_CAPTION);
    portCaption->setParent(group);
    m_portNumber = Add(CONTROL_PORT_NUMBER, new QLineEdit(group));
    m_portNumber->setMaxLength(5);
    // Digits only, typed or pasted; a paste with anything else in it is refused whole.
    m_portNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), m_portNumber));
    portCaption->setBuddy(m_portNumber);
    QPushButton* find = button(CONTROL_FIND_PRINTER);
    find->setParent(group);
    // An address and a port number are short: the boxes are as wide as their longest text.
    const QFontMetrics metrics = fontMetrics();
    m_ipAddress->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("0000.0000.0000.0000")) + 16);
    m_portNumber->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("0000000")) + 12);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    for (const InterfaceRow& row : INTERFACES) {
        QComboBox* list = m_portLists[static_cast<size_t>(row.choice)];
        if (!list) continue;
        list->setMinimumContentsLength(18);
        // The lists' tips name the chosen entry, also while the window is not active.
        if (row.tipped) list->setAttribute(Qt::WA_AlwaysShowToolTips);
    }

    // One line for each interface, its radio button and its port control; the printer's detail,
    // the serial settings button and the port number sit beside the interface they belong to.
    int line = 0;
    for (const InterfaceRow& row : INTERFACES) {
        grid->addWidget(Control(row.radio), line, 0);
        if (row.portType == PORT_COM) {
            grid->addWidget(Control(row.portControl), line, 1);
            grid->addWidget(detail, line, 2);
        } else {
            grid->addWidget(Control(row.portControl), line, 1, 1, 2,
                            row.listed ? Qt::Alignment() : Qt::AlignLeft);
        }
        ++line;
        if (row.portType == PORT_PRT) grid->addWidget(m_printerDetail, line++, 1, 1, 2);
        if (row.portType == PORT_NET) {
            grid->addWidget(portCaption, line, 0, Qt::AlignRight);
            grid->addWidget(m_portNumber, line, 1, Qt::AlignLeft);
            grid->addWidget(find, line++, 2);
        }
    }
    grid->setColumnStretch(1, 1);

    // Scope and commands.
    m_scope = Add(CONTROL_SCOPE, new QComboBox(this));
    QPushButton* send = button(CONTROL_SEND);
    send->setDefault(true);
    m_verifyAfterSend =
        Add(CONTROL_VERIFY_AFTER_SEND, new QCheckBox(CaptionOf(CONTROL_VERIFY_AFTER_SEND, language), this));
    auto* commands = new QGridLayout;
    commands->addWidget(send, 0, 0);
    commands->addWidget(m_verifyAfterSend, 0, 1);
    commands->addWidget(button(CONTROL_IMPORT), 1, 0);
    commands->addWidget(button(CONTROL_EXPORT), 1, 1);
    commands->addWidget(button(CONTROL_RECEIVE), 2, 0);
    commands->addWidget(m_scope, 2, 1);
    commands->addWidget(button(CONTROL_RESTORE_DEFAULTS), 3, 0, 1, 2);
    commands->addWidget(button(CONTROL_EXIT), 4, 0, 1, 2);

    auto* controlsColumn = new QVBoxLayout;
    controlsColumn->addWidget(modelCaption);
    controlsColumn->addWidget(m_model);
    controlsColumn->addSpacing(8);
    controlsColumn->addWidget(group);
    controlsColumn->addStretch(1);
    controlsColumn->addLayout(commands);

    // What the last command did, under everything: read after every command, never modal.
    m_statusLine = Add(CONTROL_STATUS_LINE, new QLabel(this));
    m_statusLine->setTextFormat(Qt::PlainText);
    m_statusLine->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_statusLine->setMargin(2);
    // A long path never widens the window: the text is cut to fit instead.
    m_statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_statusLine->setMinimumHeight(m_statusLine->sizeHint().height());

    auto* columns = new QHBoxLayout;
    columns->addLayout(pagesColumn, 1);
    columns->addLayout(controlsColumn);
    auto* window = new QVBoxLayout(this);
    window->addLayout(columns);
    window->addWidget(m_statusLine);
    // Fixed at what the layout and the system font ask for.
    window->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order as a person reads the window: pages, then the right column top to bottom.
    std::vector<QWidget*> order = {m_tabs, m_pages, m_checkAll, m_model};
    for (const InterfaceRow& row : INTERFACES) {
        order.push_back(Control(row.radio));
        order.push_back(Control(row.portControl));
        if (row.portType == PORT_COM) order.push_back(detail);
        if (row.portType == PORT_NET) order.insert(order.end(), {m_portNumber, find});
    }
    order.insert(order.end(), {send, m_verifyAfterSend, Control(CONTROL_IMPORT), Control(CONTROL_EXPORT),
                               Control(CONTROL_RECEIVE), m_scope, Control(CONTROL_RESTORE_DEFAULTS),
                               Control(CONTROL_EXIT)});
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}
