/*
 * Lists the printer models of the chosen language as text lines or one JSON object; the exit code
 * tells whether the output could be written.
 */
#include <nlohmann/json.hpp>

#include "cli/CliSession.h"
#include "cli/Commands.h"

namespace corvane::cli {

Command* AddModelsCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command =
        &app.AddCommand("models", "List the printer models, one a line: the model number, a tab, the name");
    AddSharedOptions(*command, options, OPTION_JAPANESE | OPTION_JSON | OPTION_OUTPUT);
    command->OnParsed([&options, &result] {
        const UiLanguage language = options.Language();
        const auto names = ModelListNames(language);
        std::string text;
        nlohmann::ordered_json models = nlohmann::ordered_json::array();
        for (size_t position = 0; position < names.size(); ++position) {
            // The index is a place in the list, not a model number. Name and number are paired by
            // that place, so both calls must be given the same language, or a name would stand
            // beside another model's number.
            const PrinterModel model = ModelAtListPosition(static_cast<int>(position), language);
            if (options.json)
                models.push_back({{"model", model}, {"name", names[position]}});
            else
                text += std::to_string(model) + "\t" + names[position] + "\n";
        }
        if (options.json) text = nlohmann::ordered_json{{"models", models}}.dump() + "\n";
        result.exitCode = WriteOutput(options, text) ? EXIT_DONE : EXIT_FAILED;
    });
    return command;
}

}  // namespace corvane::cli
