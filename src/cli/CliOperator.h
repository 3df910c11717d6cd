#pragma once
// The Operator of corvane-cli: answers every question from --yes, takes the files from the
// command line and prints every numbered message to stderr as its text.

#include <optional>
#include <string>
#include <vector>

#include "app/Operator.h"

namespace corvane::cli {

struct ShownMessage {
    int32_t resource = 0;
    std::string text;
    MessageAnswer answer = MessageAnswer::Ok;
};

class CliOperator : public Operator {
public:
    explicit CliOperator(bool yes) : m_yes(yes) {}
    // Off: messages are only recorded (a send to many printers reports them per printer).
    void SetEcho(bool echo) { m_echo = echo; }

    // The paths the open and the save dialog answer with; without one the dialog is cancelled.
    void SetFileToOpen(std::optional<std::string> path) { m_fileToOpen = std::move(path); }
    void SetFileToSave(std::optional<std::string> path) { m_fileToSave = std::move(path); }

    MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;

    // A numbered error was shown or a question was declined: the run exits with 1.
    bool Failed() const { return m_failed; }
    int ExitCode() const { return m_failed ? 1 : 0; }
    const std::vector<ShownMessage>& Messages() const { return m_messages; }

private:
    bool m_yes;
    bool m_echo = true;
    bool m_failed = false;
    std::optional<std::string> m_fileToOpen;
    std::optional<std::string> m_fileToSave;
    std::vector<ShownMessage> m_messages;
};

}  // namespace corvane::cli
