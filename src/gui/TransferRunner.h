#pragma once
// Runs the printer side of a Send or Receive on a worker thread while a modal progress box
// says what is happening and offers Cancel. The window stays responsive (it paints, the box
// answers), yet takes no other command: the box is modal and the dialog asks IsRunning().
// Cancel reaches the port's waits through the cancel token, so it takes effect at once.

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <thread>

#include "app/Transfer.h"
#include "model/PrinterModel.h"

class QProgressDialog;
class QWidget;

class CTransferRunner : public QObject {
    Q_OBJECT

public:
    CTransferRunner(QWidget* window, corvane::UiLanguage language);
    ~CTransferRunner() override;

    bool IsRunning() const { return m_worker.joinable(); }
    // Starts the transfer; `Finished` follows on the interface thread once it has ended.
    void Start(const corvane::TransferRequest& request, corvane::PrinterPort& port);
    // As the box's Cancel button does.
    void Cancel();

    // What the box says while the request runs: "Sending to 192.168.0.50:9100…".
    static QString ProgressText(const corvane::TransferRequest& request, corvane::UiLanguage language);

signals:
    void Finished(const corvane::TransferRequest& request, const corvane::TransferResult& result);

private:
    void OnWorkerDone();

    QWidget* m_window;
    corvane::UiLanguage m_language;
    std::unique_ptr<corvane::CancelToken> m_cancel;
    std::thread m_worker;
    corvane::TransferRequest m_request;
    corvane::TransferResult m_result;  // written by the worker, read once it has been joined
    QPointer<QProgressDialog> m_progress;
};
