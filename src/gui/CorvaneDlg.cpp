/*
 * Connects the main window's widgets to the Session, which holds the state and carries out the
 * commands. A handler typically copies the controls into the Session with ReadControls, calls the
 * Session, and draws the result with ShowState and RedrawPages. Send and Receive go on in the
 * runner and come back through OnTransferFinished, where a successful Send may be followed by a
 * read-back; IsBusy guards the handlers meanwhile. The printer list comes from a thread of its
 * own, started after the first paint, and reaches the widgets through a queued call.
 */
#include "gui/CorvaneDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <memory>

#include "app/InterfaceTable.h"
#include "app/ReadBack.h"
#include "base/TextHelpers.h"
#include "base/Version.h"
#include "cups/QueueDiscovery.h"
#include "gui/ComSettingsDlg.h"
#include "gui/DlgTabAdvanced.h"
#include "gui/DlgTabInformation.h"
#include "gui/DlgTabStandard.h"
#include "gui/FindPrinterDlg.h"
#include "gui/IpAddressEdit.h"
#include "gui/QtText.h"
#include "gui/TransferRunner.h"

using namespace corvane;

namespace {

// File work shows the wait cursor; the operator lifts it while a box or dialog is up.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each one set needs one restore. Tying the pair to a
    // scope, without copies, keeps them even on every way out.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Shows `entry` in a list, adding it when discovery did not find it (a device named on the
// command line); an empty entry leaves the list as it is.
void ShowEntry(QComboBox* list, const std::string& entry) {
    if (entry.empty()) return;
    // Without the case flag, two device names that differ only in case would count as one entry.
    int index = list->findText(FromUtf8(entry), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        list->addItem(FromUtf8(entry));
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

}  // namespace

CCorvaneDlg::CCorvaneDlg(Session& session, QWidget* parent) : QDialog(parent), m_session(session) {
    setObjectName(QStringLiteral("100"));
    setWindowTitle(QStringLiteral("Corvane ") + ProductVersionText());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_runner = new CTransferRunner(this, m_session.Language());
    // Each page draws itself from the Session as it is built.
    BuildWidgets();
    // The order matters: ShowState selects positions in lists that must be filled by then, and the
    // handlers are connected last so that this first drawing does not run them as choices of the
    // user.
    FillLists();
    ShowState();
    ConnectHandlers();
    // Installed on the application, because a filter on the window alone would not see the events
    // of its child widgets.
    qApp->installEventFilter(this);
}

// Destroying a std::thread that is still joinable ends the program. The join also keeps the window
// alive until the thread has made its last use of it, the posting of the list.
CCorvaneDlg::~CCorvaneDlg() {
    // At most the scheduler's time limit: its answer, posted to this window, goes with it.
    if (m_printerReader.joinable()) m_printerReader.join();
}

void CCorvaneDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (m_printerListAsked) return;
    // Set before the call is queued, so that further paints in the meantime do not queue it again.
    m_printerListAsked = true;
    // Once this paint is on the screen: the scheduler's library, its thread and the pages not
    // in sight stay out of the window's start.
    QMetaObject::invokeMethod(
        this,
        [this] {
            StartPrinterReader();
            BuildLaterPages();
        },
        Qt::QueuedConnection);
}

void CCorvaneDlg::setVisible(bool visible) {
    if (visible && !m_shownOnce) {
        m_shownOnce = true;
        // Polished and laid out as the show would do it first, so that the Standard page knows
        // its size and shows only what is in sight at once.
        ensurePolished();
        layout()->activate();
        m_pages->layout()->activate();
        if (m_pages->currentWidget() == m_standard) m_standard->HoldBackBoxesOutOfSight();
    }
    QDialog::setVisible(visible);
}

void CCorvaneDlg::StartPrinterReader() {
    // A thread that has finished stays joinable until it is joined, and that happens only in the
    // destructor. So a window starts one reader at most, even after the list has arrived.
    if (!m_session.Connection().PrintersAwaited() || m_printerReader.joinable()) return;
    m_printerReader = std::thread([this] {
        PrinterList printers = ListPrinters();
        // The thread touches no widget itself. With the window as context and a queued connection,
        // OnPrinterList runs in the window's thread, and the list travels inside the lambda.
        QMetaObject::invokeMethod(
            this, [this, printers = std::move(printers)] { OnPrinterList(printers); }, Qt::QueuedConnection);
    });
}

void CCorvaneDlg::OnPrinterList(const PrinterList& printers) {
    // What was typed or picked while the scheduler was being asked is saved first; ShowState below
    // would otherwise write older values over it.
    ReadControls();
    m_session.Connection().TakePrinterList(printers);
    FillPrinterList();
    ShowState();
}

QString CCorvaneDlg::ProductVersionText() {
    QStringList numbers = FromUtf8(VERSION).split('.');
    while (numbers.size() < 4) numbers << QStringLiteral("0");
    return numbers.mid(0, 4).join('.');
}

bool CCorvaneDlg::IsBusy() const { return m_runner->IsRunning(); }

// Gives null for an id that is not in the map. Callers that pass fixed ids use the result
// unchecked, so those controls must be registered by the time ConnectHandlers and ShowState run.
QWidget* CCorvaneDlg::Control(int id) const {
    const auto control = m_controls.find(id);
    return control == m_controls.end() ? nullptr : control->second;
}

void CCorvaneDlg::ConnectHandlers() {
    // The ids of the radio buttons follow one another from CONTROL_RADIO_DRIVER in the order of
    // the interface choices, so the difference is the choice. ReadControls and ShowState count the
    // same way.
    connect(m_interfaces, &QButtonGroup::idClicked, this,
            [this](int radio) { OnInterface(radio - CONTROL_RADIO_DRIVER); });
    connect(m_model, &QComboBox::currentIndexChanged, this, &CCorvaneDlg::OnSelchangeModel);
    for (const InterfaceRow& row : INTERFACES) {
        if (row.tipped)
            connect(m_portLists[static_cast<size_t>(row.choice)], &QComboBox::currentIndexChanged, this,
                    [this, choice = row.choice] { OnSelchangeList(choice); });
    }
    connect(m_scope, &QComboBox::currentIndexChanged, this, &CCorvaneDlg::OnSelchangeScope);
    connect(m_tabs, &QTabBar::currentChanged, this, &CCorvaneDlg::OnSelchangeTab);
    // The clicked signal comes from the user only, while toggled, used for the next box, also
    // comes from setChecked. That is why ShowState has to block the box below.
    connect(m_checkAll, &QCheckBox::clicked, this, &CCorvaneDlg::OnCheckAll);
    connect(m_verifyAfterSend, &QCheckBox::toggled, this, &CCorvaneDlg::OnVerifyAfterSend);
    const std::pair<int, void (CCorvaneDlg::*)()> buttons[] = {
        {CONTROL_COM_DETAIL, &CCorvaneDlg::OnDetail},
        {CONTROL_FIND_PRINTER, &CCorvaneDlg::OnFindPrinter},
        {CONTROL_SEND, &CCorvaneDlg::OnSendConfiguration},
        {CONTROL_RECEIVE, &CCorvaneDlg::OnReceive},
        {CONTROL_IMPORT, &CCorvaneDlg::OnImport},
        {CONTROL_EXPORT, &CCorvaneDlg::OnExport},
        {CONTROL_RESTORE_DEFAULTS, &CCorvaneDlg::OnRestoreDefaults},
        {CONTROL_EXIT, &CCorvaneDlg::OnExit}};
    // The cast is not checked: every id in the table has to name a button.
    for (const auto& [id, handler] : buttons)
        connect(static_cast<QAbstractButton*>(Control(id)), &QAbstractButton::clicked, this, handler);
    connect(m_standard, &CPageView::SendRequested, this, &CCorvaneDlg::OnSendConfiguration);
    connect(m_runner, &CTransferRunner::Finished, this, &CCorvaneDlg::OnTransferFinished);
}

void CCorvaneDlg::FillLists() {
    const ConnectionLists& lists = m_session.Connection().Lists();
    std::vector<std::pair<QComboBox*, const std::vector<std::string>*>> fills = {
        {m_model, &m_session.ModelNames()}, {m_scope, &m_session.ScopeNames()}};
    for (const InterfaceRow& row : INTERFACES) {
        const size_t index = static_cast<size_t>(row.choice);
        if (row.listed) fills.emplace_back(m_portLists[index], &lists.entries[index]);
    }
    for (const auto& [list, entries] : fills) {
        // The first entry added to an empty combo box becomes the current one, and this would be
        // signalled as a selection.
        const QSignalBlocker blocker(list);
        for (const std::string& entry : *entries) list->addItem(FromUtf8(entry));
    }
}

void CCorvaneDlg::FillPrinterList() {
    // InterfaceOfPortType is used without a null test, so the printer port must keep its row in
    // INTERFACES.
    QComboBox* list = m_portLists[static_cast<size_t>(InterfaceOfPortType(PORT_PRT)->choice)];
    const QSignalBlocker blocker(list);
    list->clear();
    for (const std::string& entry : m_session.Connection().Lists().Entries(PORT_PRT))
        list->addItem(FromUtf8(entry));
}

// The way from the widgets to the Session, and the counterpart of ShowState. It must run before a
// Session call that is followed by ShowState, or unsaved input in the boxes is lost.
void CCorvaneDlg::ReadControls() {
    ConnectionControls& controls = m_session.Connection().Controls();
    controls.interfaceChoice = m_interfaces->checkedId() - CONTROL_RADIO_DRIVER;
    for (const InterfaceRow& row : INTERFACES) {
        const size_t index = static_cast<size_t>(row.choice);
        // A row without a list is the network one: its name is the text of the address box.
        controls.portNames[index] =
            (row.listed ? m_portLists[index]->currentText() : m_ipAddress->Text()).toStdString();
    }
    controls.portNumber = m_portNumber->text().toStdString();
}

// Draws the controls from the Session alone, so it also serves to undo a change made while a
// transfer runs. The signals stay blocked to the end of the function; otherwise each value set
// here would come back through a handler as a new choice.
void CCorvaneDlg::ShowState() {
    const ConnectionChoice& connection = m_session.Connection();
    const ConnectionControls& controls = connection.Controls();
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* object : std::initializer_list<QObject*>{m_model, m_ipAddress, m_portNumber, m_scope,
                                                           m_tabs, m_checkAll, m_verifyAfterSend})
        blockers.push_back(std::make_unique<QSignalBlocker>(object));
    // Rows without a list leave a null in the array.
    for (QComboBox* list : m_portLists)
        if (list) blockers.push_back(std::make_unique<QSignalBlocker>(list));

    m_model->setCurrentIndex(m_session.ModelPosition());
    m_scope->setCurrentIndex(m_session.ScopePosition());
    // A choice that has no button leaves the radio buttons as they are.
    if (QAbstractButton* radio = m_interfaces->button(CONTROL_RADIO_DRIVER + controls.interfaceChoice))
        radio->setChecked(true);
    for (const InterfaceRow& row : INTERFACES) {
        const size_t index = static_cast<size_t>(row.choice);
        if (!row.listed) {
            m_ipAddress->SetAddress(DottedToAddress(controls.portNames[index]));
            continue;
        }
        ShowEntry(m_portLists[index], controls.portNames[index]);
        // An empty printer list says why, when the scheduler did not answer.
        const std::string& unlisted = connection.Lists().printersUnlisted;
        const bool unanswered =
            row.portType == PORT_PRT && controls.tooltips[index].empty() && !unlisted.empty();
        if (row.tipped)
            m_portLists[index]->setToolTip(FromUtf8(unanswered ? unlisted : controls.tooltips[index]));
    }
    m_portNumber->setText(FromUtf8(controls.portNumber));
    m_printerDetail->setText(FromUtf8(controls.printerDetail));
    for (const int id : INTERFACE_CONTROLS) Control(id)->setEnabled(connection.IsEnabled(id));
    // The button follows the port number box because what it finds is written there and into the
    // address box.
    Control(CONTROL_FIND_PRINTER)->setEnabled(connection.IsEnabled(CONTROL_PORT_NUMBER));
    m_checkAll->setChecked(m_session.CheckAllItems());
    m_verifyAfterSend->setChecked(connection.Current().verifyAfterSend);
    m_tabs->setCurrentIndex(m_session.Tab());
    // The page has to be in the stack before it can be made current. A start on another tab than
    // Standard therefore builds the later pages here, ahead of the first paint's queued call.
    if (m_session.Tab() != TAB_STANDARD) BuildLaterPages();
    m_pages->setCurrentIndex(m_session.Tab());
    ShowStatusLine();
}

// Shortens the text in the middle, so that its beginning and its end stay readable, and puts the
// whole text into the tooltip only when something was cut. Before the label has a width there is
// no room to measure, and the text is set in full.
void CCorvaneDlg::ShowStatusLine() {
    const QString text = FromUtf8(m_session.StatusLine());
    const int room = m_statusLine->contentsRect().width() - 2 * m_statusLine->margin();
    const QString shown =
        room > 0 ? m_statusLine->fontMetrics().elidedText(text, Qt::ElideMiddle, room) : text;
    m_statusLine->setText(shown);
    m_statusLine->setToolTip(shown == text ? QString() : text);
}

void CCorvaneDlg::RedrawPages() {
    m_standard->Redraw();
    // One pointer stands for both later pages: once it is set, m_information is used without a
    // test.
    if (!m_advanced) return;  // built later from what the Session holds then
    m_advanced->Redraw();
    m_information->Redraw();
}

// ---- Interface choice and lists ----

void CCorvaneDlg::OnInterface(int choice) {
    // Busy: the controls go back to what the Session holds, and nothing else happens.
    if (IsBusy()) return ShowState();
    ReadControls();
    // The Session answers with the id of the control that should get the focus. The focus is set
    // after ShowState, since that call may only just have enabled the control, and a disabled one
    // does not take it.
    const int focus = m_session.Connection().OnInterface(choice);
    ShowState();
    if (QWidget* control = Control(focus)) control->setFocus();
}

void CCorvaneDlg::OnSelchangeModel(int position) {
    if (IsBusy()) return ShowState();
    ReadControls();
    m_session.OnSelchangeModel(position);
    ShowState();
    // The pages are drawn apart from the controls, so ShowState alone would leave them with the
    // previous model's content.
    RedrawPages();
}

void CCorvaneDlg::OnSelchangeList(int choice) {
    if (IsBusy()) return ShowState();
    const size_t index = static_cast<size_t>(choice);
    // An empty list has no entry to take over. The test also keeps a change to "nothing selected"
    // from reaching the Session as a name.
    if (m_session.Connection().Lists().entries[index].empty()) return;
    ReadControls();
    m_session.Connection().OnSelchangeList(choice, m_portLists[index]->currentText().toStdString());
    ShowState();
}

void CCorvaneDlg::OnSelchangeScope(int position) {
    if (IsBusy()) return ShowState();
    m_session.OnSelchangeScope(position);
}

void CCorvaneDlg::OnDetail() {
    // A button has no value that would need putting back, so a busy window just returns here,
    // where the list handlers call ShowState.
    if (IsBusy()) return;
    CComSettingsDlg dialog(m_session.Connection().Current(), m_session.Language(), this);
    dialog.exec();
}

// The host chosen goes into the address and port boxes as if typed there; its model, when it
// was identified and the model list shows it, is chosen as if picked from the list.
void CCorvaneDlg::OnFindPrinter() {
    if (IsBusy()) return;
    // Hands the dialog the port number that is in the box now, not the one last saved.
    ReadControls();
    CFindPrinterDlg dialog(m_session.Language(), m_session.Connection().Controls().portNumber,
                           m_session.Connection().Current().answerTimeMs, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) return;
    const CFindPrinterDlg::Choice& chosen = *dialog.Chosen();
    m_ipAddress->SetAddress(DottedToAddress(chosen.address));
    m_portNumber->setText(FromUtf8(chosen.port));
    // Two steps bring the new address into use: from the boxes into the controls, then from the
    // controls into the connection. Both come before the model is set, whose handler draws
    // everything again from the Session.
    ReadControls();
    m_session.Connection().ReadConnectionControls();
    if (!chosen.model) return;
    // The signal is left unblocked on purpose: it runs OnSelchangeModel. When the position is the
    // current one already, Qt sends none and nothing changes.
    if (const std::optional<int> position = ListPositionOfModel(*chosen.model, m_session.Language()))
        m_model->setCurrentIndex(*position);
}

// ---- Pages ----

void CCorvaneDlg::OnCheckAll() {
    if (IsBusy()) return ShowState();
    ReadControls();
    m_session.OnCheckAll(m_checkAll->isChecked());
    RedrawPages();
    ShowState();
}

void CCorvaneDlg::OnSelchangeTab(int position) {
    if (IsBusy()) return ShowState();
    // The page changes only once the tab command has answered: a declined warning never
    // paints the Advanced page.
    const int shown = m_session.OnSelchangeTab(position);
    // Moving the bar back to the old tab would otherwise count as another tab change and ask the
    // Session again.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentIndex(shown);
    if (shown != TAB_STANDARD) BuildLaterPages();
    m_pages->setCurrentIndex(shown);
}

// ---- Commands ----

void CCorvaneDlg::OnSendConfiguration() {
    if (IsBusy()) return;
    ReadControls();
    // No value means that there is nothing to transfer. The call still goes on to StartTransfer,
    // which then ends the command at once.
    const std::optional<TransferRequest> request = m_session.PrepareSend();
    // Planned while the pages still show what goes; run once the Send went through.
    m_readBack.reset();
    if (request && m_verifyAfterSend->isChecked()) m_readBack = PrepareReadBack(m_session, *request);
    // The pages show the sent values again, red where a value was refused.
    RedrawPages();
    StartTransfer(request);
}

// Stored at once and not through ReadControls, which does not look at this box.
void CCorvaneDlg::OnVerifyAfterSend(bool checked) {
    m_session.Connection().Current().verifyAfterSend = checked;
}

void CCorvaneDlg::OnReceive() {
    if (IsBusy()) return;
    ReadControls();
    m_readBack.reset();
    StartTransfer(m_session.PrepareReceive());
}

void CCorvaneDlg::StartTransfer(const std::optional<TransferRequest>& request) {
    if (!request) {
        EndCommand();
        return;
    }
    // Marks the coming result as that of the command itself; only StartReadBack sets the flag.
    m_readingBack = false;
    // The last command's line goes as this one starts.
    ShowStatusLine();
    m_runner->Start(*request);
}

// The runner reports both kinds of transfer through one signal, and m_readingBack tells them
// apart. After a Send that went through, a planned read-back starts and the command stays open; in
// the other cases it ends here.
void CCorvaneDlg::OnTransferFinished(const TransferRequest& request, const TransferResult& result) {
    if (m_readingBack) {
        FinishReadBackCommand(result);
        return;
    }
    const bool through = m_session.Finish(request, result);
    if (through && request.kind == TransferKind::Send && m_readBack) {
        StartReadBack();
        return;
    }
    m_readBack.reset();
    EndCommand();
}

void CCorvaneDlg::StartReadBack() {
    const QString target = CTransferRunner::TargetText(m_readBack->request.connection);
    const QString label = m_session.Language() == UiLanguage::Japanese
                              ? target + QStringLiteral(" から読み戻して確認しています…")
                              : QStringLiteral("Reading back from ") + target + QStringLiteral(" to verify…");
    // Must be set before the start, so that the result goes to FinishReadBackCommand and not to
    // the Session as a second Send.
    m_readingBack = true;
    m_runner->Start(m_readBack->request, label);
}

void CCorvaneDlg::FinishReadBackCommand(const TransferResult& result) {
    m_readingBack = false;
    // The plan is needed to judge the answer, so it is dropped only after this call.
    const ReadBackOutcome outcome = FinishReadBack(*m_readBack, result);
    m_readBack.reset();
    // A read-back the person cancelled has nothing to report: the status line keeps the Send's.
    if (!result.cancelled) m_session.ShowBox(ReadBackMessage(outcome, m_session.Language()));
    EndCommand();
}

// The common end of the commands, whether or not a transfer took place. The signal comes last, so
// a receiver finds the pages and controls already up to date.
void CCorvaneDlg::EndCommand() {
    RedrawPages();
    ShowState();
    emit CommandFinished();
}

void CCorvaneDlg::OnImport() {
    if (IsBusy()) return;
    ReadControls();
    {
        // The inner block ends the wait cursor before the pages are drawn and CommandFinished is
        // sent.
        const WaitCursor busy;
        m_session.OnImport();
    }
    EndCommand();
}

void CCorvaneDlg::OnExport() {
    if (IsBusy()) return;
    ReadControls();
    {
        const WaitCursor busy;
        m_session.OnExport();
    }
    EndCommand();
}

void CCorvaneDlg::OnRestoreDefaults() {
    if (IsBusy()) return;
    ReadControls();
    m_session.OnRestoreDefaults();
    EndCommand();
}

void CCorvaneDlg::OnExit() {
    if (IsBusy()) return;
    ReadControls();
    bool confirmed = false;
    {
        const WaitCursor busy;
        confirmed = m_session.OnExit();
    }
    // The code given to done is what exec returns, and CCorvaneApp makes it the exit code of the
    // program. Without confirmation the window stays as it is.
    if (confirmed) done(m_session.ExitCode());
}

// ---- Keys and closing ----

bool CCorvaneDlg::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu: {
            // The progress box and the boxes over it are windows of their own: they answer.
            auto* widget = qobject_cast<QWidget*>(watched);
            // Returning true drops the event, so during a transfer neither mouse nor keyboard
            // reaches a widget of this window. The test compares the top-level window, which
            // leaves events of separate dialogs alone. Painting and timers are not in the list and
            // go on.
            if (IsBusy() && widget && widget->window() == this) return true;
            break;
        }
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog would close with its own result here, past the Session's question. Left empty, so that
// the window ends only through OnExit or closeEvent.
void CCorvaneDlg::reject() {}

void CCorvaneDlg::keyPressEvent(QKeyEvent* event) {
    // Escape is taken here and goes no further; other keys keep QDialog's handling, such as Enter
    // for the default button.
    if (event->key() == Qt::Key_Escape || IsBusy()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CCorvaneDlg::closeEvent(QCloseEvent* event) {
    // Refused from the start, so each early return below leaves the window open; only a confirmed
    // close accepts the event.
    event->ignore();
    if (IsBusy()) return;
    ReadControls();
    bool confirmed = false;
    {
        const WaitCursor busy;
        confirmed = m_session.OnClose();
    }
    if (!confirmed) return;
    event->accept();
    // Passes on the Session's exit code, as OnExit does, so that exec returns it instead of a
    // plain rejection.
    done(m_session.ExitCode());
}
