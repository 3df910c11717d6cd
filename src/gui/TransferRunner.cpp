#include "gui/TransferRunner.h"

#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>

#include "gui/QtText.h"

using corvane::TransferKind;
using corvane::TransferRequest;
using corvane::UiLanguage;

using corvane::FromUtf8;

namespace {

// A transfer that ends sooner than this never flashes a box.
constexpr int PROGRESS_DELAY_MS = 150;
// How often the box looks at the counts.
constexpr int PROGRESS_REFRESH_MS = 100;
constexpr int BAR_STEPS = 1000;

// "2,793" in the interface language's way.
QString Number(uint64_t count, UiLanguage language) {
    return QLocale(language == UiLanguage::Japanese ? QLocale::Japanese : QLocale::English)
        .toString(static_cast<qulonglong>(count));
}

// "1 byte", "2,793 bytes", "2,793 バイト".
QString Bytes(uint64_t count, UiLanguage language) {
    if (language == UiLanguage::Japanese) return Number(count, language) + QStringLiteral(" バイト");
    return Number(count, language) + (count == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
}

}  // namespace

CTransferRunner::CTransferRunner(QWidget* window, UiLanguage language)
    : QObject(window), m_window(window), m_language(language) {}

CTransferRunner::~CTransferRunner() {
    // The window is going away mid-transfer: stop the wait and let the worker close the port.
    if (m_cancel) m_cancel->Cancel();
    if (m_worker.joinable()) m_worker.join();
}

QString CTransferRunner::TargetText(const corvane::ConnectionSettings& connection) {
    QString target = FromUtf8(connection.portName);
    if (connection.portType == corvane::PORT_NET)
        target += QLatin1Char(':') + FromUtf8(connection.portNumber);
    return target;
}

QString CTransferRunner::ProgressText(const TransferRequest& request, UiLanguage language,
                                      const corvane::TransferProgress::Counts& soFar) {
    const QString target = TargetText(request.connection);
    const bool sending = request.kind == TransferKind::Send;
    const bool japanese = language == UiLanguage::Japanese;
    QString text = japanese ? target + (sending ? QStringLiteral(" に送信しています…")
                                                : QStringLiteral(" から受信しています…"))
                            : (sending ? QStringLiteral("Sending to ") : QStringLiteral("Receiving from ")) +
                                  target + QStringLiteral("…");
    if (soFar.phase == corvane::TransferPhase::WaitingForQuietLine)
        return text + (japanese ? QStringLiteral(" 回線が静かになるのを待っています")
                                : QStringLiteral(" waiting for the line to be quiet"));
    // Counts only once the port has them: a raw job for the spooler never has.
    if (sending && soFar.toWrite > 0) {
        const QString written = Number(soFar.written, language);
        text += japanese ? QStringLiteral(" %1中 %2 バイト").arg(Bytes(soFar.toWrite, language), written)
                         : QStringLiteral(" %1 of %2").arg(written, Bytes(soFar.toWrite, language));
    } else if (!sending && soFar.received > 0) {
        text += QLatin1Char(' ') + Bytes(soFar.received, language);
    }
    return text;
}

void CTransferRunner::Start(const TransferRequest& request, const QString& label) {
    if (IsRunning()) return;
    m_request = request;
    m_result = {};
    if (label.isEmpty()) m_soFar = std::make_unique<corvane::TransferProgress>();
    corvane::TransferProgress* soFar = m_soFar.get();
    // The worker reads only its own copy of the request and writes only the result, which the
    // interface thread reads once the worker has been joined.
    Run(
        label.isEmpty() ? ProgressText(request, m_language) : label,
        [this, request, soFar](corvane::CancelToken* cancel) {
            m_result = corvane::Transfer(request, cancel, soFar);
        },
        [this] { emit Finished(m_request, m_result); });
}

void CTransferRunner::Run(const QString& label, std::function<void(corvane::CancelToken*)> work,
                          std::function<void()> done) {
    if (IsRunning()) return;
    m_done = std::move(done);
    m_cancel = std::make_unique<corvane::CancelToken>();
    m_workEnded = false;

    auto* progress = new QProgressDialog(m_window);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setWindowTitle(m_window ? m_window->windowTitle() : QString());
    progress->setLabelText(label);
    m_bar = new QProgressBar(progress);
    progress->setBar(m_bar);
    progress->setRange(0, 0);  // a busy bar until the counts say how far a write has got
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    connect(progress, &QProgressDialog::canceled, this, &CTransferRunner::Cancel);
    m_progress = progress;
    // Shown once the work has lasted a moment, and never after it ended.
    progress->hide();
    // The work may have ended just before its end reached this thread: then no flash either.
    QTimer::singleShot(PROGRESS_DELAY_MS, progress, [this, progress] {
        if (IsRunning() && !m_workEnded) progress->show();
    });
    auto* refresh = new QTimer(progress);
    connect(refresh, &QTimer::timeout, this, &CTransferRunner::ShowProgress);
    refresh->start(PROGRESS_REFRESH_MS);

    corvane::CancelToken* cancel = m_cancel.get();
    m_worker = std::thread([this, work = std::move(work), cancel] {
        work(cancel);
        m_workEnded = true;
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

void CTransferRunner::ShowProgress() {
    // Once cancelled the box says so until the end; work other than a transfer has no counts.
    if (!m_progress || !m_soFar || !m_cancel || m_cancel->IsCancelled()) return;
    const corvane::TransferProgress::Counts soFar = m_soFar->Now();
    const QString text = ProgressText(m_request, m_language, soFar);
    if (m_progress->labelText() != text) m_progress->setLabelText(text);
    // A send knows its end: the bar fills, in thousandths.
    if (m_request.kind == TransferKind::Send && soFar.toWrite > 0 && m_bar) {
        const uint64_t written = soFar.written < soFar.toWrite ? soFar.written : soFar.toWrite;
        m_bar->setRange(0, BAR_STEPS);
        m_bar->setValue(static_cast<int>(written * BAR_STEPS / soFar.toWrite));
    }
}

void CTransferRunner::OnWorkerDone() {
    m_worker.join();
    m_cancel.reset();
    m_soFar.reset();
    // Gone at once: its own delayed show would still fire inside the box that follows, since
    // a later delete waits for this event loop, not the box's.
    delete m_progress;
    // Taken first: `done` may start the next work.
    const std::function<void()> done = std::move(m_done);
    m_done = nullptr;
    if (done) done();
}
