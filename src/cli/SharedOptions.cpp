/*
 * Binds the shared command-line options to one SharedOptions object and turns its model text into
 * a printer model. The options hold references to the object's fields, so it must outlive parsing.
 * RequireModel runs afterwards and turns an empty ResolveModel result into a UsageError.
 */
#include "cli/SharedOptions.h"

#include <charconv>

namespace corvane::cli {

void AddSharedOptions(CLI::App& app, SharedOptions& options) {
    app.add_option("--model", options.model, "Printer model: a model-list name or a number 0-11");
    app.add_flag("--japanese", options.japanese, "Japanese interface: six native models, Japanese texts");
    app.add_flag("--advanced", options.advanced, "Unlock the Advanced items");
    app.add_flag("--yes", options.yes, "Answer every question with OK/Yes");
    app.add_flag("--json", options.json, "Print JSON");
    app.add_option("-o", options.output, "Write the result to this file");
}

std::optional<PrinterModel> ResolveModel(const std::string& text, UiLanguage language) {
    const auto names = ModelListNames(language);
    for (size_t position = 0; position < names.size(); ++position) {
        if (names[position] == text) return ModelAtListPosition(static_cast<int>(position), language);
    }
    // Names are tried first, so a number counts only when no listed name equals the text. The
    // whole text must be digits: "7x" stops before the end and is refused.
    int number = -1;
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || rest != end) return std::nullopt;
    if (number < 0 || number >= MODEL_COUNT) return std::nullopt;
    if (!ListPositionOfModel(number, language)) return std::nullopt;
    return number;
}

PrinterModel RequireModel(const SharedOptions& options) {
    auto model = ResolveModel(options.model, options.language());
    if (!model) throw UsageError("unknown model: " + options.model);
    return *model;
}

}  // namespace corvane::cli
