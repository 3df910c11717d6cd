#pragma once
// A second start of the window program brings the first one's window forward: it asks over a
// local socket in the private runtime folder (base/RuntimeFolder.h), beside the one-copy
// lock, and the first copy raises and activates its window and answers.

#include <QObject>
#include <QPointer>
#include <string>

class QSocketNotifier;
class QWidget;

class CFirstCopyChannel : public QObject {
    Q_OBJECT

public:
    static constexpr const char* FILE_NAME = "corvane.socket";
    // How long a second copy waits for the first one's answer.
    static constexpr int ANSWER_LIMIT_MS = 1000;

    // The first copy's side: listens at `socketPath` (a name left by a copy that was killed
    // is replaced: whoever holds the lock owns the name) and brings `window` forward on each
    // request of this user's.
    CFirstCopyChannel(const std::string& socketPath, QWidget* window);
    ~CFirstCopyChannel() override;
    CFirstCopyChannel(const CFirstCopyChannel&) = delete;
    CFirstCopyChannel& operator=(const CFirstCopyChannel&) = delete;
    bool Listening() const { return m_listener >= 0; }

    // The second copy's side: asks the copy listening at `socketPath` to bring its window
    // forward. True when it answered within `limitMs`; needs no Qt application.
    static bool AskToRaise(const std::string& socketPath, int limitMs = ANSWER_LIMIT_MS);

private:
    void OnConnection();
    // What an asker sent so far: answered once its line is whole, dropped when it is not one.
    void OnRequest(int asker, QSocketNotifier* notifier, std::string& received);
    void BringWindowForward();

    // A plain socket, not the network library: that would load a dozen libraries at start.
    int m_listener = -1;
    std::string m_path;
    QPointer<QWidget> m_window;
};
