#include "cli/CliOperator.h"

#include <cstdio>
#include <string_view>

namespace corvane::cli {

namespace {

// A faulty line quoted from a file goes to a terminal: its control characters are shown as
// escapes instead of being obeyed. Tab and the line ends of the messages pass.
std::string TerminalSafe(std::string_view text) {
    std::string safe;
    char escape[8];
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            safe += escape;
        } else if (c1) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[++i]));
            safe += escape;
        } else {
            safe.push_back(text[i]);
        }
    }
    return safe;
}

}  // namespace

MessageAnswer CliOperator::ShowMessageBox(const MessageBoxRequest& request) {
    if (m_echo) {
        const std::string shown = TerminalSafe(request.text);
        std::fwrite(shown.data(), 1, shown.size(), stderr);
        std::fputc('\n', stderr);
        if (!request.reason.empty()) {
            const std::string why = TerminalSafe(request.reason);
            std::fwrite(why.data(), 1, why.size(), stderr);
            std::fputc('\n', stderr);
        }
    }
    MessageAnswer answer = MessageAnswer::Ok;
    switch (request.style.buttons) {
        case MessageButtons::Ok:
            // A box with nothing to choose is an error report.
            m_failed = true;
            break;
        case MessageButtons::OkCancel: answer = m_yes ? MessageAnswer::Ok : MessageAnswer::Cancel; break;
        case MessageButtons::YesNo: answer = m_yes ? MessageAnswer::Yes : MessageAnswer::No; break;
    }
    if (!Proceeds(answer)) m_failed = true;
    m_messages.push_back({request.resource, request.text, answer});
    return answer;
}

std::optional<std::string> CliOperator::ChooseFile(const FileDialogRequest& request) {
    return request.kind == FileDialogKind::Open ? m_fileToOpen : m_fileToSave;
}

}  // namespace corvane::cli
