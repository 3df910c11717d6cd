#pragma once
// An Operator for tests: answers questions from a script, remembers every box it was shown
// and every file dialog it was asked for.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/Operator.h"

namespace corvane::test {

class ScriptedOperator : public Operator {
public:
    // Answers questions in order; when the script runs out, a question is declined.
    std::deque<bool> proceed;
    std::optional<std::string> fileToOpen;
    std::optional<std::string> fileToSave;

    std::vector<MessageBoxRequest> boxes;
    std::vector<FileDialogRequest> dialogs;
    int repaints = 0;

    MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
        boxes.push_back(request);
        const bool yes = !proceed.empty() && proceed.front();
        if (!proceed.empty() && request.style.buttons != MessageButtons::Ok) proceed.pop_front();
        switch (request.style.buttons) {
            case MessageButtons::Ok: return MessageAnswer::Ok;
            case MessageButtons::OkCancel: return yes ? MessageAnswer::Ok : MessageAnswer::Cancel;
            case MessageButtons::YesNo: return yes ? MessageAnswer::Yes : MessageAnswer::No;
        }
        return MessageAnswer::Cancel;
    }
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        return request.kind == FileDialogKind::Open ? fileToOpen : fileToSave;
    }
    void Repaint() override { ++repaints; }

    // Resource numbers of the boxes shown, in order.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> numbers;
        for (const MessageBoxRequest& box : boxes) numbers.push_back(box.resource);
        return numbers;
    }
};

}  // namespace corvane::test
