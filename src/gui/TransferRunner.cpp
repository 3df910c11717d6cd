#include "gui/TransferRunner.h"

#include <QProgressDialog>
#include <QTimer>

using corvane::TransferKind;
using corvane::TransferRequest;
using corvane::UiLanguage;

namespace {

// A transfer that ends sooner than this never flashes a box.
constexpr int PROGRESS_DELAY_MS = 150;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CTransferRunner::CTransferRunner(QWidget* window, UiLanguage language)
    : QObject(window), m_window(window), m_language(language) {}

CTransferRunner::~CTransferRunner() {
    // The window is going away mid-transfer: stop the wait and let the worker close the port.
    if (m_cancel) m_cancel->Cancel();
    if (m_worker.joinable()) m_worker.join();
}

QString CTransferRunner::ProgressText(const TransferRequest& request, UiLanguage language) {
    QString target = FromUtf8(request.connection.portName);
    if (request.connection.portType == corvane::PORT_NET)
        target += QLatin1Char(':') + FromUtf8(request.connection.portNumber);
    const bool sending = request.kind == TransferKind::Send;
    if (language == UiLanguage::Japanese)
        return target +
               (sending ? QStringLiteral(" に送信しています…") : QStringLiteral(" から受信しています…"));
    return (sending ? QStringLiteral("Sending to ") : QStringLiteral("Receiving from ")) + target +
           QStringLiteral("…");
}

void CTransferRunner::Start(const TransferRequest& request, corvane::PrinterPort& port) {
    if (IsRunning()) return;
    m_request = request;
    m_result = {};
    m_cancel = std::make_unique<corvane::CancelToken>();

    auto* progress = new QProgressDialog(m_window);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setWindowTitle(m_window ? m_window->windowTitle() : QString());
    progress->setLabelText(ProgressText(request, m_language));
    progress->setRange(0, 0);  // how far a transfer has got is not known: a busy bar
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    connect(progress, &QProgressDialog::canceled, this, &CTransferRunner::Cancel);
    m_progress = progress;
    // Shown once the transfer has lasted a moment, and never after it ended.
    progress->hide();
    QTimer::singleShot(PROGRESS_DELAY_MS, progress, [this, progress] {
        if (IsRunning()) progress->show();
    });

    corvane::CancelToken* cancel = m_cancel.get();
    m_worker = std::thread([this, &port, cancel] {
        m_result = corvane::Transfer(m_request, port, cancel);
        QMetaObject::invokeMethod(this, &CTransferRunner::OnWorkerDone, Qt::QueuedConnection);
    });
}

void CTransferRunner::Cancel() {
    if (!m_cancel) return;
    m_cancel->Cancel();
    if (m_progress)
        m_progress->setLabelText(m_language == UiLanguage::Japanese ? QStringLiteral("キャンセルしています…")
                                                                    : QStringLiteral("Cancelling…"));
}

void CTransferRunner::OnWorkerDone() {
    m_worker.join();
    m_cancel.reset();
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
    }
    emit Finished(m_request, m_result);
}
