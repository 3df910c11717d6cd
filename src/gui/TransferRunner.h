#pragma once
// Runs the printer side of a Send or Receive on a worker thread while a modal progress box
// says what is happening and offers Cancel. The window stays responsive (it paints, the box
// answers), yet takes no other command: the box is modal and the dialog asks IsRunning().
// Cancel reaches the port's waits through the cancel token, so it takes effect at once. The
// box shows the bytes written and read so far, as the port counts them.

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "app/Transfer.h"
#include "model/PrinterModel.h"
#include "port/TransferProgress.h"

class QProgressBar;
class QProgressDialog;
class QWidget;

class CTransferRunner : public QObject {
    Q_OBJECT

public:
    CTransferRunner(QWidget* window, corvane::UiLanguage language);
    ~CTransferRunner() override;

    bool IsRunning() const { return m_worker.joinable(); }
    // Starts the transfer on a port of its own; `Finished` follows on the interface thread once
    // it has ended. With a `label` the box says that throughout, without counts.
    void Start(const corvane::TransferRequest& request, const QString& label = {});
    // As the box's Cancel button does.
    void Cancel();

    // What the box says while the request runs: "Sending to 192.168.0.50:9100…", and once the
    // port counts them "… 1,152 of 2,793 bytes" or "… 812 bytes" received, or "… waiting for
    // the line to be quiet" before a request over a serial line.
    static QString ProgressText(const corvane::TransferRequest& request, corvane::UiLanguage language,
                                const corvane::TransferProgress::Counts& soFar = {});
    // "192.168.0.50:9100", "/dev/ttyUSB0": where a connection leads.
    static QString TargetText(const corvane::ConnectionSettings& connection);

signals:
    void Finished(const corvane::TransferRequest& request, const corvane::TransferResult& result);

private:
    // Runs `work` on the worker thread behind the box, saying `label`; `done` follows on the
    // interface thread once `work` has ended. `work` must heed the token.
    void Run(const QString& label, std::function<void(corvane::CancelToken*)> work,
             std::function<void()> done);
    void OnWorkerDone();
    void ShowProgress();

    QWidget* m_window;
    corvane::UiLanguage m_language;
    std::unique_ptr<corvane::CancelToken> m_cancel;
    std::unique_ptr<corvane::TransferProgress> m_soFar;
    std::thread m_worker;
    std::atomic<bool> m_workEnded{false};  // set by the worker as its work returns
    std::function<void()> m_done;
    corvane::TransferRequest m_request;
    corvane::TransferResult m_result;  // written by the worker, read once it has been joined
    QPointer<QProgressDialog> m_progress;
    QPointer<QProgressBar> m_bar;  // the box's own, filled directly: QProgressDialog::setValue
                                   // would run the event loop from within a timer's handler
};
