/*
 * Scans a network for hosts that accept a connection on one port, lists them and lets one be
 * picked. OnScan turns the typed text into targets and starts a worker thread, which posts each
 * result, then its end, to the interface thread as queued calls to OnFound and OnScanDone. Only
 * that thread touches the widgets and m_found, so they need no lock. One index ties together a
 * target, its m_found slot and the user data of its table row.
 */
#include "gui/FindPrinterDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/TextEncoding.h"
#include "discovery/NetworkRange.h"
#include "discovery/NetworkScan.h"
#include "gui/QtText.h"
#include "port/CancelToken.h"
#include "port/NetAddress.h"

using namespace corvane;

namespace {

// As many addresses at a time as a /24 has: an address that does not answer costs the whole
// reachability limit, and a network is done in about that.
constexpr size_t SCAN_JOBS = 256;

QString Id(int id) { return QString::number(id); }

// The order must match the header labels and the cells array in OnFound; COLUMN_COUNT stays last
// because it sizes both.
enum Column { COLUMN_ADDRESS, COLUMN_PORT, COLUMN_MODEL, COLUMN_SERIAL, COLUMN_COUNT };

}  // namespace

QString CFindPrinterDlg::Text(const char* english, const char* japanese) const {
    return QString::fromUtf8(m_language == UiLanguage::Japanese ? japanese : english);
}

CFindPrinterDlg::CFindPrinterDlg(UiLanguage language, const std::string& port, uint32_t answerTimeMs,
                                 QWidget* parent)
    : QDialog(parent), m_language(language), m_port(PortNumberOf(port)), m_answerTimeMs(answerTimeMs) {
    if (m_port == 0) m_port = 9100;
    setObjectName(Id(DIALOG_FIND_PRINTER));
    setWindowTitle(Text("Find Printers", "プリンタの検索"));

    auto* caption = new QLabel(Text("&Network:", "ネットワーク："), this);
    caption->setObjectName(Id(CONTROL_FIND_NETWORK_CAPTION));
    m_network = new QLineEdit(FromUtf8(OwnNetworkText()), this);
    m_network->setObjectName(Id(CONTROL_FIND_NETWORK));
    m_network->setPlaceholderText(QStringLiteral("192.168.0.0/24"));
    caption->setBuddy(m_network);
    m_scan = new QPushButton(Text("&Scan", "検索開始"), this);
    m_scan->setObjectName(Id(CONTROL_FIND_SCAN));
    m_scan->setDefault(true);
    m_cancel = new QPushButton(Text("Cancel", "キャンセル"), this);
    m_cancel->setObjectName(Id(CONTROL_FIND_CANCEL));
    m_identify = new QCheckBox(Text("&Identify", "識別する"), this);
    m_identify->setObjectName(Id(CONTROL_FIND_IDENTIFY));
    auto* warning = new QLabel(Text("Identifying sends a short request to every host found; a printer of "
                                    "another kind may print it.",
                                    "識別では、見つかったすべてのホストに短い要求を送信します。他の種類の"
                                    "プリンタでは、それが印刷されることがあります。"),
                               this);
    warning->setObjectName(Id(CONTROL_FIND_WARNING));
    warning->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(Id(CONTROL_FIND_PROGRESS));
    // A range of 0 to 0 would make Qt show a moving busy bar; 0 to 1 at value 0 stays empty until
    // a scan sets the real range.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_status = new QLabel(this);
    m_status->setTextFormat(Qt::PlainText);
    m_table = new QTableWidget(0, COLUMN_COUNT, this);
    m_table->setObjectName(Id(CONTROL_FIND_TABLE));
    m_table->setHorizontalHeaderLabels({Text("Address", "アドレス"), Text("Port", "ポート"),
                                        Text("Model", "モデル"), Text("Serial Number", "シリアル番号")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumSize(460, 220);
    m_use = new QPushButton(Text("&Use", "使用"), this);
    m_use->setObjectName(Id(CONTROL_FIND_USE));
    auto* close = new QPushButton(Text("Close", "閉じる"), this);
    close->setObjectName(Id(CONTROL_FIND_CLOSE));

    auto* search = new QGridLayout;
    search->addWidget(caption, 0, 0);
    search->addWidget(m_network, 0, 1);
    search->addWidget(m_scan, 0, 2);
    search->addWidget(m_cancel, 0, 3);
    search->addWidget(m_identify, 1, 1, 1, 3);
    search->addWidget(warning, 2, 1, 1, 3);
    search->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_use);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_scan, &QPushButton::clicked, this, &CFindPrinterDlg::OnScan);
    connect(m_cancel, &QPushButton::clicked, this, &CFindPrinterDlg::OnCancel);
    connect(m_use, &QPushButton::clicked, this, &CFindPrinterDlg::OnUse);
    connect(close, &QPushButton::clicked, this, &CFindPrinterDlg::reject);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CFindPrinterDlg::ShowButtons);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &CFindPrinterDlg::OnUse);
    ShowButtons();
}

// Destroying a std::thread that is still joinable ends the program, and the worker's callbacks
// hold this pointer, so the thread is joined first.
CFindPrinterDlg::~CFindPrinterDlg() { StopScan(); }

// Escape arrives here as well as Close. m_scanning is not cleared here, only when the queued
// OnScanDone runs.
void CFindPrinterDlg::reject() {
    StopScan();
    QDialog::reject();
}

// Cancel comes before join; the other way round, the interface would block until the whole scan
// had run. The join does not deadlock on pending results, since the worker queues them without
// waiting. With no token and no thread this does nothing.
void CFindPrinterDlg::StopScan() {
    if (m_cancelToken) m_cancelToken->Cancel();
    if (m_worker.joinable()) m_worker.join();
}

void CFindPrinterDlg::ShowButtons() {
    m_scan->setEnabled(!m_scanning);
    m_network->setEnabled(!m_scanning);
    m_identify->setEnabled(!m_scanning);
    m_cancel->setEnabled(m_scanning);
    m_use->setEnabled(!m_scanning && !m_table->selectedItems().isEmpty());
}

void CFindPrinterDlg::OnScan() {
    if (m_scanning) return;
    const std::string text = m_network->text().trimmed().toStdString();
    std::optional<Ipv4Range> range;
    if (const std::optional<uint32_t> address = DottedValue(text)) {
        range = Ipv4Range{*address, 1};
    } else {
        const NetworkParse parsed = ParseIpv4Network(text);
        if (!parsed.range) {
            m_status->setText(
                Text("Not a network: give one such as 192.168.0.0/24 (at most a /16).",
                     "ネットワークではありません：192.168.0.0/24 のように指定してください（/16 まで）。"));
            return;
        }
        range = parsed.range;
    }
    // The worker holds a raw pointer to the old token, and assigning to a joinable std::thread
    // ends the program, so the old thread must be finished before both are replaced below.
    StopScan();
    m_targets.clear();
    // A single address is identified, as the command line does: it was asked for by name.
    const bool identify = m_identify->isChecked() || range->count == 1;
    for (uint32_t i = 0; i < range->count; ++i)
        m_targets.push_back({DottedAddress(range->first + i), m_port, identify, m_answerTimeMs});
    m_found.assign(m_targets.size(), std::nullopt);
    m_done = 0;
    m_table->setRowCount(0);
    m_chosen.reset();
    m_progress->setRange(0, static_cast<int>(m_targets.size()));
    m_progress->setValue(0);
    m_status->setText(Text("Looking…", "検索中…"));
    m_scanning = true;
    ShowButtons();
    m_cancelToken = std::make_unique<CancelToken>();
    // The worker only reads the targets and its token, and hands each result to the
    // interface thread.
    m_worker = std::thread([this, targets = m_targets, token = m_cancelToken.get()] {
        ScanTargets(targets, SCAN_JOBS, *token, [this](size_t index, const FoundHost& found) {
            // The result is copied into the queued call because the reference need not outlive the
            // callback. With this as context, Qt drops calls still pending when the dialog is
            // destroyed.
            QMetaObject::invokeMethod(
                this, [this, index, found] { OnFound(index, found); }, Qt::QueuedConnection);
        });
        // Posted once ScanTargets has returned. Qt runs queued calls for one object in posting
        // order, so results posted earlier reach the table first.
        QMetaObject::invokeMethod(
            this, [this] { OnScanDone(); }, Qt::QueuedConnection);
    });
}

// Only signals the token and does not join, so the interface stays responsive; OnScanDone finishes
// the job, and rows already found stay.
void CFindPrinterDlg::OnCancel() {
    if (m_cancelToken) m_cancelToken->Cancel();
}

void CFindPrinterDlg::OnFound(size_t index, const FoundHost& found) {
    if (index >= m_found.size()) return;
    m_found[index] = found;
    // Hosts that did not accept count too, so the bar measures targets done, not hosts found.
    m_progress->setValue(static_cast<int>(++m_done));
    if (!found.accepted) return;
    // Rows stay in address order: the row goes before the first one of a later target.
    int row = 0;
    // If targets 3 and 9 already have rows and 5 arrives, only 3 counts among the earlier slots,
    // so row is 1 and 5 lands between them.
    for (size_t i = 0; i < index; ++i) row += m_found[i] && m_found[i]->accepted;
    m_table->insertRow(row);
    const ScanTarget& target = m_targets[index];
    const QString model = found.printer      ? FromUtf8(ModelListNames(UiLanguage::English)[found.model])
                          : found.identified ? Text("not identified", "識別できません")
                                             : QStringLiteral("-");
    const QString cells[COLUMN_COUNT] = {FromUtf8(target.host), QString::number(target.port), model,
                                         found.printer ? FromUtf8(Latin1ToUtf8(found.serialNumber)) : "-"};
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        // Hosts that did not accept have no row, so a row number is not a target index; each cell
        // carries the index for OnUse.
        item->setData(Qt::UserRole, static_cast<qulonglong>(index));
        m_table->setItem(row, column, item);
    }
}

void CFindPrinterDlg::OnScanDone() {
    if (m_worker.joinable()) m_worker.join();
    const bool cancelled = m_cancelToken && m_cancelToken->IsCancelled();
    m_scanning = false;
    const int found = m_table->rowCount();
    m_status->setText(
        cancelled
            ? Text("Cancelled: %1 found.", "キャンセルしました：%1 台見つかりました。").arg(found)
            : Text("%1 found on port %2.", "ポート %2 で %1 台見つかりました。").arg(found).arg(m_port));
    // m_scanning is already false here, so the selection signal can enable Use; ShowButtons below
    // also covers a scan without rows.
    if (found > 0 && m_table->selectedItems().isEmpty()) m_table->selectRow(0);
    ShowButtons();
    emit ScanFinished();
}

void CFindPrinterDlg::OnUse() {
    // A double click on a row gets here even while the Use button is disabled.
    if (m_scanning) return;
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    if (selected.isEmpty()) return;
    const size_t index = selected.front()->data(Qt::UserRole).toULongLong();
    if (index >= m_targets.size() || !m_found[index]) return;
    const FoundHost& found = *m_found[index];
    // Address and port come from the scanned target, not from the network box, which may have been
    // edited since.
    m_chosen = Choice{m_targets[index].host, std::to_string(m_targets[index].port),
                      found.printer ? std::optional<PrinterModel>(found.model) : std::nullopt};
    accept();
}
