#pragma once
// "Find…" beside the port number: a discovery of a network on a worker thread, with progress
// and Cancel, and a table of what answered on the printer port. "Identify" (off until ticked)
// also asks each host for its information and configuration, which a printer of another kind
// may print. Use hands the chosen host to the main window.

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "discovery/HostScan.h"
#include "model/PrinterModel.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace corvane {
class CancelToken;
}

// Identifiers of the dialog and its controls, a range of their own.
constexpr int DIALOG_FIND_PRINTER = 4000;
constexpr int CONTROL_FIND_NETWORK_CAPTION = 4010;
constexpr int CONTROL_FIND_NETWORK = 4011;
constexpr int CONTROL_FIND_SCAN = 4012;
constexpr int CONTROL_FIND_CANCEL = 4013;
constexpr int CONTROL_FIND_IDENTIFY = 4014;
constexpr int CONTROL_FIND_WARNING = 4015;
constexpr int CONTROL_FIND_PROGRESS = 4016;
constexpr int CONTROL_FIND_TABLE = 4017;
constexpr int CONTROL_FIND_USE = 4018;
constexpr int CONTROL_FIND_CLOSE = 4019;

class CFindPrinterDlg : public QDialog {
    Q_OBJECT

public:
    // The host Use chose: an IPv4 address, its port, and its model when it was identified.
    struct Choice {
        std::string address;
        std::string port;
        std::optional<corvane::PrinterModel> model;
    };

    // `port` is the main window's port number, the port the scan tries; `answerTimeMs` its
    // answer limit (0: the default), which identifying keeps to.
    CFindPrinterDlg(corvane::UiLanguage language, const std::string& port, uint32_t answerTimeMs,
                    QWidget* parent = nullptr);
    ~CFindPrinterDlg() override;

    const std::optional<Choice>& Chosen() const { return m_chosen; }
    bool IsScanning() const { return m_scanning; }

    void reject() override;

signals:
    // A scan has ended, finished or cancelled, and its rows are in the table.
    void ScanFinished();

private:
    void OnScan();
    void OnCancel();
    void OnUse();
    void OnFound(size_t index, const corvane::FoundHost& found);
    void OnScanDone();
    void ShowButtons();
    void StopScan();
    QString Text(const char* english, const char* japanese) const;

    corvane::UiLanguage m_language;
    uint16_t m_port;
    uint32_t m_answerTimeMs;
    QLineEdit* m_network = nullptr;
    QPushButton* m_scan = nullptr;
    QPushButton* m_cancel = nullptr;
    QCheckBox* m_identify = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_use = nullptr;

    std::vector<corvane::ScanTarget> m_targets;
    std::vector<std::optional<corvane::FoundHost>> m_found;  // by target, once done
    size_t m_done = 0;
    bool m_scanning = false;
    std::unique_ptr<corvane::CancelToken> m_cancelToken;
    std::thread m_worker;
    std::optional<Choice> m_chosen;
};
