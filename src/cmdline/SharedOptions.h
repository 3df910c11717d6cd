#pragma once
// The options corvane-cli's commands share, each command taking only those it honours, and
// the model they name.

#include <cstdint>
#include <optional>
#include <string>

#include "cmdline/Usable.h"
#include "model/PrinterModel.h"

namespace corvane::arguments {
class Command;
}  // namespace corvane::arguments

namespace corvane::cmdline {

using arguments::Command;

// Exit codes: done; a numbered error, a declined question or a difference; a usage error.
constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

struct SharedOptions {
    std::string model = "0";
    bool japanese = false;
    bool advanced = false;
    bool yes = false;
    bool json = false;
    std::string output;
    bool skipUnavailable = false;
    bool noProbe = false;
    uint32_t answerTimeMs = 0;  // 0: the default limit

    UiLanguage Language() const { return japanese ? UiLanguage::Japanese : UiLanguage::English; }
    // No -o, or "-": the result goes to standard output.
    bool ToStdout() const { return output.empty() || output == "-"; }
};

// Which of the shared options a command takes.
enum SharedOption : unsigned {
    OPTION_MODEL = 1u << 0,
    OPTION_JAPANESE = 1u << 1,
    OPTION_ADVANCED = 1u << 2,
    OPTION_YES = 1u << 3,
    OPTION_JSON = 1u << 4,
    OPTION_OUTPUT = 1u << 5,
    OPTION_SKIP_UNAVAILABLE = 1u << 6,
    OPTION_NO_PROBE = 1u << 7,
    OPTION_AUTO_MODEL = 1u << 8,  // with OPTION_MODEL: --model auto reads the model from the printer
    OPTION_ANSWER_TIME = 1u << 9,
};

void AddSharedOptions(Command& command, SharedOptions& options, unsigned which);

// "LP-100Z (Zebra® Emulation)" is "LP-100Z" for short: what --model takes without blanks.
std::string ShortName(const std::string& name);

// A model-list name as listed, its short name ("LP-100Z", any case) or a number; in Japanese
// the number must be even (n is list position n / 2) and the name one of the six native
// families.
std::optional<PrinterModel> ResolveModel(const std::string& text, UiLanguage language);

// The model of the shared options, or a refusal that says what is allowed.
Usable<PrinterModel> RequireModel(const SharedOptions& options);

}  // namespace corvane::cmdline
