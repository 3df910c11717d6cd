#pragma once
// The Operator of corvane-cli: answers questions from --yes or, on a terminal, asks them;
// takes the files from the command line and prints every numbered message to stderr, as its
// text and the reason on a second line, or as one JSON object a line.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/Operator.h"

namespace corvane::cli {

struct ShownMessage {
    int32_t resource = 0;
    std::string text;
    std::string reason;
    MessageAnswer answer = MessageAnswer::Ok;
};

// {"code":N,"message":"…","reason":"…"}: the code only for numbered messages, the reason only
// when there is one, "answer" for a question. The text without its "code : N" line.
nlohmann::ordered_json MessageObject(const ShownMessage& message);
std::string MessageJson(const ShownMessage& message);

// A question (its answer decides), not a report.
bool IsQuestion(const ShownMessage& message);

// The questions of one run by their text, with the answers they got.
using AnswerBook = std::map<std::string, MessageAnswer>;

class CliOperator : public Operator {
public:
    // Without `yes`, a question is asked when stdin and stderr are terminals, else answered No.
    explicit CliOperator(bool yes, bool json = false);
    // Off: messages are only recorded (a send to many printers reports them per printer).
    void SetEcho(bool echo) { m_echo = echo; }
    // Whether a question may be put to the person at the terminal.
    void SetTerminal(bool terminal) { m_terminal = terminal; }
    // A question already in the book gets its answer again, neither asked nor shown twice;
    // one answered here goes in. The book is not locked: one operator at a time may use it.
    void ShareAnswers(AnswerBook* book) { m_answers = book; }

    // The paths the open and the save dialog answer with; without one the dialog is cancelled.
    void SetFileToOpen(std::optional<std::string> path) { m_fileToOpen = std::move(path); }
    void SetFileToSave(std::optional<std::string> path) { m_fileToSave = std::move(path); }

    MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;

    // A numbered error was shown or a question was declined: the run exits with 1.
    bool Failed() const { return m_failed; }
    void MarkFailed() { m_failed = true; }
    int ExitCode() const { return m_failed ? 1 : 0; }
    const std::vector<ShownMessage>& Messages() const { return m_messages; }
    bool Json() const { return m_json; }

private:
    bool Answer(const std::string& question);
    bool OnTerminal();

    bool m_yes;
    bool m_json;
    std::optional<bool> m_terminal;  // stdin and stderr are terminals; unknown until needed
    bool m_echo = true;
    bool m_failed = false;
    std::optional<std::string> m_fileToOpen;
    std::optional<std::string> m_fileToSave;
    std::vector<ShownMessage> m_messages;
    AnswerBook* m_answers = nullptr;
};

// A line for stderr: "corvane-cli: TEXT", or {"error":"TEXT"} in JSON.
void PrintNote(bool json, const std::string& text);

}  // namespace corvane::cli
