#pragma once
// The options every corvane-cli command shares, and the model they name.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "model/PrinterModel.h"

namespace corvane::cli {

// Exit code for a bad option, a bad model or a bad argument.
constexpr int EXIT_USAGE = 2;

struct SharedOptions {
    std::string model = "0";
    bool japanese = false;
    bool advanced = false;
    bool yes = false;
    bool json = false;
    std::string output;

    UiLanguage language() const { return japanese ? UiLanguage::Japanese : UiLanguage::English; }
    int32_t advancedEnabled() const { return advanced ? 1 : 0; }
};

void AddSharedOptions(CLI::App& app, SharedOptions& options);

// A model-list name exactly as listed or a number; in Japanese the number must be even
// (n is list position n / 2) and the name one of the six native families.
std::optional<PrinterModel> ResolveModel(const std::string& text, UiLanguage language);

// Thrown from a command's callback when its arguments cannot be used; main turns it into a
// one-line error and exit code 2.
struct UsageError : CLI::Error {
    explicit UsageError(const std::string& message) : CLI::Error("UsageError", message, EXIT_USAGE) {}
};

// The model of the shared options, or a UsageError.
PrinterModel RequireModel(const SharedOptions& options);

}  // namespace corvane::cli
