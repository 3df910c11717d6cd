#pragma once
// The main window: the model, interface and scope choices, the three pages under their tabs,
// the command buttons and the check-all box. Thin: every command goes to the Session, and
// the window draws the Session's state again afterwards. Send and Receive run their transfer
// on a worker thread behind a progress box, so the window keeps painting.

#include <QDialog>
#include <map>
#include <optional>
#include <thread>

#include "app/ReadBack.h"
#include "app/Session.h"

// Identifiers of the main window's controls beyond the interface ones (app/InterfaceTable.h).
constexpr int CONTROL_MODEL_CAPTION = 110;
constexpr int CONTROL_MODEL = 111;
constexpr int CONTROL_INTERFACE_GROUP = 120;
constexpr int CONTROL_SEND = 172;
constexpr int CONTROL_EXIT = 173;
constexpr int CONTROL_IMPORT = 174;
constexpr int CONTROL_EXPORT = 175;
constexpr int CONTROL_RESTORE_DEFAULTS = 176;
constexpr int CONTROL_RECEIVE = 177;
constexpr int CONTROL_SCOPE = 178;
constexpr int CONTROL_VERIFY_AFTER_SEND = 179;
constexpr int CONTROL_TABS = 180;
constexpr int CONTROL_CHECK_ALL = 190;
constexpr int CONTROL_STATUS_LINE = 191;
// "Find…" beside the port number, opening the dialog of gui/FindPrinterDlg.h: a number of its own.
constexpr int CONTROL_FIND_PRINTER = 4001;

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class CIpAddressEdit;
class CDlgTabStandard;
class CDlgTabAdvanced;
class CDlgTabInformation;
class CTransferRunner;

class CCorvaneDlg : public QDialog {
    Q_OBJECT

public:
    explicit CCorvaneDlg(corvane::Session& session, QWidget* parent = nullptr);
    ~CCorvaneDlg() override;

    // The product version as four numbers joined by dots ("1.0.0.0").
    static QString ProductVersionText();

    // While a Send or Receive is under way every other command waits its turn.
    bool IsBusy() const;
    CTransferRunner* Runner() const { return m_runner; }
    // A control by its identifier; null for one the window does not have.
    QWidget* Control(int id) const;

    // Escape never closes the window; Exit and the close box end it.
    void reject() override;

    // The first show lets the Standard page hold back what is out of its sight.
    void setVisible(bool visible) override;

signals:
    // A command has run to its end, its last message answered.
    void CommandFinished();

protected:
    // While a transfer runs, from its first moment on, the window takes no input: its box
    // shows only after a moment, and until then a click would still start something.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A printer list the Session awaits is asked for once the window has first been painted,
    // on a thread of its own: a scheduler may keep it waiting up to its time limit.
    void paintEvent(QPaintEvent* event) override;

private:
    // The handlers, one per control notification.
    void OnInterface(int choice);
    void OnSelchangeModel(int position);
    // An entry chosen in the list of the interface of row `choice`.
    void OnSelchangeList(int choice);
    void OnSelchangeScope(int position);
    void OnDetail();
    void OnFindPrinter();
    void OnSendConfiguration();
    void OnReceive();
    void OnImport();
    void OnExport();
    void OnRestoreDefaults();
    void OnExit();
    void OnCheckAll();
    void OnSelchangeTab(int position);
    void OnTransferFinished(const corvane::TransferRequest& request, const corvane::TransferResult& result);
    void OnVerifyAfterSend(bool checked);
    // After a Send that went through, with the box ticked: the printer read back on the worker.
    void StartReadBack();
    void FinishReadBackCommand(const corvane::TransferResult& result);

    // Names the widget by its identifier and keeps it for Control().
    template <typename T>
    T* Add(int id, T* widget);
    // Built in CorvaneDlgLayout.cpp: every control named by its identifier, the captions in
    // the interface language, the layout.
    void BuildWidgets();
    // The Advanced and Information pages: after the first paint, or once one is to be shown.
    void BuildLaterPages();
    void ConnectHandlers();
    void FillLists();
    void FillPrinterList();
    void StartPrinterReader();
    // The printer list has come: into the Session over what the controls show, then shown.
    void OnPrinterList(const corvane::PrinterList& printers);
    // What the interface controls show into the connection choice, as dialog data exchange
    // does before a handler reads them.
    void ReadControls();
    // The Session's state into the widgets, their signals blocked.
    void ShowState();
    void RedrawPages();
    // The Session's status line, cut to the window's width (the whole text in its tip).
    void ShowStatusLine();
    void StartTransfer(const std::optional<corvane::TransferRequest>& request);
    void EndCommand();

    corvane::Session& m_session;
    CTransferRunner* m_runner = nullptr;
    std::thread m_printerReader;
    bool m_printerListAsked = false;
    bool m_shownOnce = false;
    std::map<int, QWidget*> m_controls;  // by identifier

    QComboBox* m_model = nullptr;          // 111
    QButtonGroup* m_interfaces = nullptr;  // 123 to 127
    // Each interface's port control, by its row: lists 128 to 131, none for the address.
    corvane::PerInterface<QComboBox*> m_portLists{};
    QLabel* m_printerDetail = nullptr;      // 121
    CIpAddressEdit* m_ipAddress = nullptr;  // 132
    QLineEdit* m_portNumber = nullptr;      // 133
    QComboBox* m_scope = nullptr;           // 178
    QTabBar* m_tabs = nullptr;              // 180
    QStackedWidget* m_pages = nullptr;
    QCheckBox* m_checkAll = nullptr;                  // 190
    QCheckBox* m_verifyAfterSend = nullptr;           // 179
    std::optional<corvane::ReadBackPlan> m_readBack;  // the Send under way is to be read back
    bool m_readingBack = false;                       // the transfer running is that read-back
    QLabel* m_statusLine = nullptr;                   // 191
    CDlgTabStandard* m_standard = nullptr;
    CDlgTabAdvanced* m_advanced = nullptr;
    CDlgTabInformation* m_information = nullptr;
};
