#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliOperator.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"

#ifndef CORVANE_VERSION
#define CORVANE_VERSION "unknown"
#endif

namespace corvane::cli {

namespace {
struct CommandEntry {
    const char* name;  // as its setup names it
    CommandSetup setup;
};

// clang-format off
constexpr CommandEntry COMMANDS[] = {
    {"models",             AddModelsCommand},
    {"ports",              AddPortsCommand},
    {"defaults",           AddDefaultsCommand},
    {"show",               AddShowCommand},
    {"check",              AddCheckCommand},
    {"parse",              AddParseCommand},
    {"parse-information",  AddParseInformationCommand},
    {"send",               AddSendCommand},
    {"receive",            AddReceiveCommand},
    {"items",              AddItemsCommand},
    {"set",                AddSetCommand},
    {"diff",               AddDiffCommand},
    {"discover",           AddDiscoverCommand},
};
// clang-format on

constexpr const char* EXIT_CODES_TEXT =
    "Exit codes: 0 done; 1 a numbered error, a declined question or a refused file; 2 a usage error.";

// Edits (insert, delete, replace, swap of neighbours) from one word to the other.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// "unknown command 'recieve'; did you mean 'receive'?", or without the suggestion when no
// command is close.
std::string UnknownCommand(const Command& app, const std::string& word) {
    std::string nearest;
    size_t best = 3;
    for (const auto& command : app.Commands()) {
        const size_t distance = EditDistance(word, command->Name());
        if (distance < best) {
            best = distance;
            nearest = command->Name();
        }
    }
    std::string message = "unknown command '" + word + "'";
    if (!nearest.empty()) message += "; did you mean '" + nearest + "'?";
    return message + " (corvane-cli --help lists the commands)";
}

std::string OptionsHint(const std::string& command) {
    return " (corvane-cli " + command + " --help lists its options)";
}

// An option the command does not take, named before the parser does so in words a person
// can act on: the nearest option the command takes, or that other commands take it.
std::optional<std::string> UnknownOption(const Command& command, const std::vector<std::string>& arguments,
                                         const std::function<bool(const std::string&)>& otherCommandTakes) {
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") break;
        if (argument.size() <= 2 || argument.rfind("--", 0) != 0) continue;
        const std::string option = argument.substr(0, argument.find('='));
        if (command.FindOption(option) != nullptr) continue;
        const std::string name = command.Name();
        if (otherCommandTakes(option)) return "'" + name + "' takes no " + option + OptionsHint(name);
        std::string nearest;
        size_t best = 3;
        for (const auto& known : command.Options()) {
            if (known->LongName().empty()) continue;
            const size_t distance = EditDistance(option.substr(2), known->LongName());
            if (distance < best) {
                best = distance;
                nearest = "--" + known->LongName();
            }
        }
        std::string message = "unknown option " + option;
        if (!nearest.empty()) message += "; did you mean " + nearest + "?";
        return message + OptionsHint(name);
    }
    return std::nullopt;
}

const CommandEntry* FindCommand(const std::string& word) {
    for (const CommandEntry& command : COMMANDS) {
        if (word == command.name) return &command;
    }
    return nullptr;
}

// The application with its commands, and what their options are read into.
struct CommandLine {
    Command app{"corvane-cli", "corvane-cli: configure thermal label printers from scripts"};
    SharedOptions options;
    CommandResult result;

    // Every command, or only the one named, or none: setting up all of them costs more than a
    // short command takes to run.
    enum class Commands { All, Named, None };
    CommandLine(Commands which, const CommandEntry* named) {
        app.AddVersionFlag("--version", "Print the version and exit");
        app.RequireCommand();
        app.Footer(EXIT_CODES_TEXT);
        app.HelpColumnWidth(28);
        for (const CommandEntry& command : COMMANDS) {
            if (which == Commands::All || (which == Commands::Named && named == &command))
                command.setup(app, options, result)->Footer(EXIT_CODES_TEXT);
        }
    }
};

// More printers at once need more descriptors than the usual soft limit of 1024.
void RaiseOpenFilesLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

int UsageFailure(bool json, const std::string& message) {
    PrintNote(json, message);
    return EXIT_USAGE;
}

}  // namespace

int RunCli(int argc, char** argv) {
    RaiseOpenFilesLimit();
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandEntry* named = arguments.empty() ? nullptr : FindCommand(arguments.front());
    // Alone, --version names no command, and its answer needs none.
    const bool versionAlone = arguments.size() == 1 && arguments.front() == "--version";
    CommandLine line(versionAlone       ? CommandLine::Commands::None
                     : named != nullptr ? CommandLine::Commands::Named
                                        : CommandLine::Commands::All,
                     named);
    Command& app = line.app;
    const bool json = std::find(arguments.begin(), arguments.end(), "--json") != arguments.end();
    if (arguments.empty()) {
        // Alone: what there is to do, and a usage error all the same.
        std::fputs(app.Help().c_str(), stderr);
        return EXIT_USAGE;
    }
    if (!arguments.front().empty() && arguments.front()[0] != '-' && named == nullptr)
        return UsageFailure(json, UnknownCommand(app, arguments.front()));
    if (named != nullptr) {
        const auto otherCommandTakes = [](const std::string& option) {
            const CommandLine everything(CommandLine::Commands::All, nullptr);
            for (const auto& other : everything.app.Commands()) {
                if (other->FindOption(option) != nullptr) return true;
            }
            return false;
        };
        const Command& command = *app.Commands().front();  // the only one built
        if (const auto unknown = UnknownOption(command, arguments, otherCommandTakes))
            return UsageFailure(json, *unknown);
    }
    const ParseResult parsed = app.Parse(argc, argv);
    switch (parsed.outcome) {
        case ParseResult::Outcome::HelpWanted: std::fputs(app.Help().c_str(), stdout); return EXIT_DONE;
        case ParseResult::Outcome::VersionWanted:
            std::fputs("corvane-cli " CORVANE_VERSION "\n", stdout);
            return EXIT_DONE;
        case ParseResult::Outcome::Refused: {
            // The parser's own words, with where to look.
            const std::vector<Command*>& chosen = app.Chosen();
            return UsageFailure(json,
                                parsed.why + (chosen.empty() ? "" : OptionsHint(chosen.front()->Name())));
        }
        case ParseResult::Outcome::Done: break;
    }
    try {
        for (const Command* command : app.Chosen()) {
            if (command->Action()) command->Action()();
        }
    } catch (const UsageError& error) {
        return UsageFailure(json, error.what());
    }
    return line.result.exitCode;
}

}  // namespace corvane::cli
