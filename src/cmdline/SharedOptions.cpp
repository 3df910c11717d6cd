/*
 * Declares the options commands share and turns the text of --model into a model number. A command
 * passes a bit mask to AddSharedOptions, which registers the options whose bits are set. After
 * parsing, RequireModel hands the model text and interface language to ResolveModel, and turns an
 * empty result into a refusal that names the offending text.
 */
#include "cmdline/SharedOptions.h"

#include <charconv>

#include "arguments/ArgumentParser.h"
#include "base/TextHelpers.h"
#include "port/PrinterPort.h"

namespace corvane::cmdline {

namespace {

// The whole text has to be a decimal number: "12x", " 3", "+3", an empty text and a value too
// large for int all give nothing. A minus sign is accepted, so callers check the range themselves.
std::optional<int> WholeNumber(const std::string& text) {
    int number = -1;
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || rest != end) return std::nullopt;
    return number;
}

}  // namespace

// Without " (" the search gives npos and substr keeps the entire name.
std::string ShortName(const std::string& name) { return name.substr(0, name.find(" (")); }

void AddSharedOptions(Command& command, SharedOptions& options, unsigned which) {
    if (which & OPTION_MODEL) {
        // OPTION_AUTO_MODEL changes only the help text here; ResolveModel has no case for "auto",
        // so a command offering it must deal with that word before asking for a model.
        command
            .AddOption("--model", options.model,
                       which & OPTION_AUTO_MODEL
                           ? "Printer model: a number 0-11, a name as `models` lists it or its short name "
                             "(LP-100Z), or auto: the model whose items the printer lists; default 0"
                           : "Printer model: a number 0-11, a name as `models` lists it or its short name "
                             "(LP-100Z); default 0")
            .TypeName("M");
    }
    if (which & OPTION_JAPANESE)
        command.AddFlag("--japanese", options.japanese,
                        "Japanese interface: six native models, Japanese texts");
    if (which & OPTION_ADVANCED) command.AddFlag("--advanced", options.advanced, "Unlock the Advanced items");
    if (which & OPTION_YES)
        command.AddFlag("--yes", options.yes, "Answer every question Yes (without it a terminal is asked)");
    if (which & OPTION_JSON)
        command.AddFlag("--json", options.json, "Print the result, and errors on stderr, as JSON");
    if (which & OPTION_OUTPUT)
        command.AddOption("-o", options.output, "Write the result to FILE (- for stdout)").TypeName("FILE");
    if (which & OPTION_SKIP_UNAVAILABLE) {
        command.AddFlag(
            "--skip-unavailable", options.skipUnavailable,
            "Leave out the items the model does not offer, and Advanced items without --advanced (listed "
            "on stderr), instead of refusing the file");
    }
    if (which & OPTION_ANSWER_TIME) {
        // The help text and the check take their limits from the same constants, so they stay in
        // step.
        command
            .AddOption("--answer-time", options.answerTimeMs,
                       "How long the printer's answer may take, in ms (" +
                           std::to_string(ANSWER_TIME_MIN_MS) + "-" + std::to_string(ANSWER_TIME_MAX_MS) +
                           "; default " + std::to_string(READ_TIMEOUT_MS) +
                           "): for slow links and busy printers")
            .Check(arguments::NumberRange(ANSWER_TIME_MIN_MS, ANSWER_TIME_MAX_MS).Unshown())
            .TypeName("MS");
    }
    if (which & OPTION_NO_PROBE) {
        command.AddFlag("--no-probe", options.noProbe,
                        "Connect to a network printer without the reachability check (ICMP echo) first");
    }
}

// Names are tried before numbers, so a listed name made of digits would win over the model of that
// number. The full name must match exactly, the short one in any case.
std::optional<PrinterModel> ResolveModel(const std::string& text, UiLanguage language) {
    const auto names = ModelListNames(language);
    for (size_t position = 0; position < names.size(); ++position) {
        if (names[position] == text || EqualIgnoringAsciiCase(ShortName(names[position]), text))
            return ModelAtListPosition(static_cast<int>(position), language);
    }
    const std::optional<int> number = WholeNumber(text);
    if (!number || *number < 0 || *number >= MODEL_COUNT) return std::nullopt;
    // A number in range may still be absent from this language's list: 3 is refused in Japanese, 4
    // is accepted.
    if (!ListPositionOfModel(*number, language)) return std::nullopt;
    return *number;
}

Usable<PrinterModel> RequireModel(const SharedOptions& options) {
    if (auto model = ResolveModel(options.model, options.Language())) return *model;
    // Parsed again only to choose the message: with --japanese, 3 is told about the even numbers,
    // while 12 gets the general refusal.
    const std::optional<int> number = WholeNumber(options.model);
    if (options.japanese && number && *number >= 0 && *number < MODEL_COUNT) {
        return Refusal{"--model " + options.model +
                       ": the Japanese model list holds only the even numbers 0-10 (the native families)"};
    }
    return Refusal{"unknown --model " + options.model +
                   ": give a number 0-11 or a name that `corvane-cli models` lists"};
}

}  // namespace corvane::cmdline
