/*
 * Answers the message boxes and file dialogs a session raises, without a window. ShowMessageBox is
 * the centre: it takes the answer from the shared book, from --yes or from the terminal, records
 * the message and then prints it as text or JSON. A report or a refusal sets a failure flag that
 * nothing here clears, and the exit code follows from it.
 */
#include "cli/CliOperator.h"

#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string_view>

#include "base/TextHelpers.h"
#include "cli/CommandLine.h"

namespace corvane::cli {

namespace {

void PrintToStderr(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

// Without it the question on stderr reads as if it were still waiting for an answer.
constexpr std::string_view ANSWERED_BY_OPTION = "(answered Yes: --yes)";
constexpr std::string_view NOT_ASKED =
    "(answered No: not asked when not on a terminal; give --yes to answer Yes)";

}  // namespace

// Keys come out in the order they are added, because ordered_json keeps insertion order.
nlohmann::ordered_json MessageObject(const ShownMessage& message) {
    nlohmann::ordered_json json;
    std::string_view text = message.text;
    const MessageDefinition* definition = FindMessage(message.resource);
    if (definition && definition->code != 0) {
        json["code"] = definition->code;
        // "code : 30\r\nOpen port error." is {"code":30,"message":"Open port error."}.
        const size_t lineEnd = text.find("\r\n");
        // The prefix goes only when the text really starts with it. In the example the line end is
        // at 9, so 11 characters are removed, CR and LF included.
        if (text.rfind("code : ", 0) == 0 && lineEnd != std::string_view::npos)
            text.remove_prefix(lineEnd + 2);
    }
    json["message"] = std::string(text);
    if (!message.reason.empty()) json["reason"] = message.reason;
    if (IsQuestion(message)) json["answer"] = Proceeds(message.answer) ? "yes" : "no";
    return json;
}

// Indent -1 keeps the object on one line. The replace handler puts U+FFFD for bytes that are not
// UTF-8, where the default handler would throw.
std::string MessageJson(const ShownMessage& message) {
    return MessageObject(message).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A resource without a definition counts as a report, so its JSON gets no "answer".
bool IsQuestion(const ShownMessage& message) {
    const MessageDefinition* definition = FindMessage(message.resource);
    return definition && definition->errorNumber < 0;
}

CliOperator::CliOperator(bool yes, bool json) : m_yes(yes), m_json(json) {}

// The first result is kept, and a value given through SetTerminal beforehand wins over the lookup.
bool CliOperator::OnTerminal() {
    // Looked up only for a question that may be asked: most operators never ask one.
    if (!m_terminal) m_terminal = isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1;
    return *m_terminal;
}

bool CliOperator::Answer(const std::string& question) {
    if (m_yes) return true;
    // OnTerminal stands last so that JSON output or a muted operator answers No without looking at
    // the terminal.
    if (m_json || !m_echo || !OnTerminal()) return false;
    PrintToStderr(TerminalSafe(question) + " [y/N] ");
    char line[64] = {};
    // End of input counts as No; the newline closes the line the question left open.
    if (std::fgets(line, sizeof line, stdin) == nullptr) {
        PrintToStderr("\n");
        return false;
    }
    std::string answer(line);
    // "Yes \r\n" is cut to "Yes" and accepted. An empty line, or an answer with a leading space,
    // is a No.
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r' || answer.back() == ' '))
        answer.pop_back();
    return EqualIgnoringAsciiCase(answer, "y") || EqualIgnoringAsciiCase(answer, "yes");
}

MessageAnswer CliOperator::ShowMessageBox(const MessageBoxRequest& request) {
    // Boxes with only an Ok button bypass the book, so a repeated error is recorded and fails the
    // run each time.
    if (m_answers && request.style.buttons != MessageButtons::Ok) {
        if (const auto known = m_answers->find(request.text); known != m_answers->end()) {
            // The book may hold a refusal given to another operator; this one must fail on it too.
            if (!Proceeds(known->second)) m_failed = true;
            m_messages.push_back({request.resource, request.text, request.reason, known->second});
            return known->second;
        }
    }
    MessageAnswer answer = MessageAnswer::Ok;
    bool asked = false;
    switch (request.style.buttons) {
        case MessageButtons::Ok:
            // A box with nothing to choose is an error report.
            m_failed = true;
            break;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNo: {
            // Must repeat the conditions in Answer: it decides below whether the question is
            // already on the screen or still has to be printed with a note on how it was answered.
            asked = !m_yes && !m_json && m_echo && OnTerminal();
            const bool yes = Answer(request.text);
            if (request.style.buttons == MessageButtons::OkCancel) {
                answer = yes ? MessageAnswer::Ok : MessageAnswer::Cancel;
            } else {
                answer = yes ? MessageAnswer::Yes : MessageAnswer::No;
            }
            break;
        }
    }
    if (!Proceeds(answer)) m_failed = true;
    const ShownMessage shown{request.resource, request.text, request.reason, answer};
    m_messages.push_back(shown);
    // Reached only when the text was not in the book, so emplace adds a new entry.
    if (m_answers && request.style.buttons != MessageButtons::Ok) m_answers->emplace(request.text, answer);
    if (!m_echo) return answer;
    if (m_json) {
        PrintToStderr(MessageJson(shown) + "\n");
        return answer;
    }
    // A question put to the terminal is on the screen already.
    std::string printed = asked ? std::string() : TerminalSafe(request.text) + "\n";
    if (!request.reason.empty()) printed += TerminalSafe(request.reason) + "\n";
    if (request.style.buttons != MessageButtons::Ok && !asked)
        printed += std::string(Proceeds(answer) ? ANSWERED_BY_OPTION : NOT_ASKED) + "\n";
    PrintToStderr(printed);
    return answer;
}

// Each kind has its own path, so a save dialog is never answered with the file that was imported.
std::optional<std::string> CliOperator::ChooseFile(const FileDialogRequest& request) {
    return request.kind == FileDialogKind::Open ? m_fileToOpen : m_fileToSave;
}

void PrintNote(bool json, const std::string& text) {
    if (json) {
        PrintToStderr(
            nlohmann::json{{"error", text}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
            "\n");
    } else {
        PrintToStderr("corvane-cli: " + OneLine(text) + "\n");
    }
}

}  // namespace corvane::cli
