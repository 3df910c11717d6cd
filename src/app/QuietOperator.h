#pragma once
// A person who is not there, for programs that drive a session without anyone watching
// (screenshots, benchmarks): every box gets its first button, no file is chosen.

#include "app/Operator.h"

namespace corvane {

class QuietOperator : public Operator {
public:
    MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
        return request.style.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    std::optional<std::string> ChooseFile(const FileDialogRequest&) override { return std::nullopt; }
};

}  // namespace corvane
