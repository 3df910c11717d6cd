#include "cli/CliOperator.h"

#include <cstdio>

namespace corvane::cli {

MessageAnswer CliOperator::ShowMessageBox(const MessageBoxRequest& request) {
    std::fwrite(request.text.data(), 1, request.text.size(), stderr);
    std::fputc('\n', stderr);
    MessageAnswer answer = MessageAnswer::Ok;
    switch (request.style.buttons) {
        case MessageButtons::Ok:
            // A box with nothing to choose is an error report.
            m_failed = true;
            break;
        case MessageButtons::OkCancel:
            answer = m_yes ? MessageAnswer::Ok : MessageAnswer::Cancel;
            break;
        case MessageButtons::YesNo:
            answer = m_yes ? MessageAnswer::Yes : MessageAnswer::No;
            break;
    }
    if (!Proceeds(answer)) m_failed = true;
    m_messages.push_back({request.resource, request.text, answer});
    return answer;
}

std::optional<std::string> CliOperator::ChooseFile(const FileDialogRequest& request) {
    return request.kind == FileDialogKind::Open ? m_fileToOpen : m_fileToSave;
}

}  // namespace corvane::cli
