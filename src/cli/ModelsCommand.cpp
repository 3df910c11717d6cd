#include <cstdio>

#include "cli/Commands.h"

namespace corvane::cli {

void AddModelsCommand(CLI::App& app, SharedOptions& options, CommandResult&) {
    CLI::App* command = app.add_subcommand("models", "List the printer models: <PrinterModel>\\t<name>");
    command->callback([&options] {
        const UiLanguage language = options.language();
        const auto names = ModelListNames(language);
        for (size_t position = 0; position < names.size(); ++position) {
            std::printf("%d\t%s\n", ModelAtListPosition(static_cast<int>(position), language),
                        names[position].c_str());
        }
    });
}

}  // namespace corvane::cli
