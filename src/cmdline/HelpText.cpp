#include "cmdline/HelpText.h"

namespace corvane::cmdline {

namespace {

// "  NAME" padded to the column, then the description; a name too wide for the column has
// its description on the next line, and every line of it starts at the column.
std::string Entry(const std::string& name, const std::string& description, size_t width) {
    std::string text = "  " + name;
    const bool wide = text.size() >= width;
    if (!wide) text.append(width - text.size(), ' ');
    if (!description.empty()) {
        if (wide) text += "\n" + std::string(width, ' ');
        for (const char c : description) {
            text += c;
            if (c == '\n') text.append(width, ' ');
        }
    }
    return text + "\n";
}

// "FILE", "[TARGET...]", "ARGUMENTS...".
std::string PositionalUsage(const Option& option, bool list, bool required) {
    const std::string usage = option.Name() + (list ? "..." : "");
    return required ? usage : "[" + usage + "]";
}

}  // namespace

std::string OptionLine(const Option& option, bool positional, size_t width) {
    std::string name;
    if (positional) {
        name = option.m_positionalName;
    } else {
        if (!option.m_shortName.empty()) name = "-" + option.m_shortName;
        if (!option.m_longName.empty()) name += (name.empty() ? "--" : ",--") + option.m_longName;
    }
    if (option.m_kind != Option::Kind::Flag) {
        const std::string type = option.TypeShown();
        if (!type.empty()) name += " " + type;
        if (option.m_kind == Option::Kind::List) name += " ...";
        if (option.m_required) name += " REQUIRED";
    }
    return Entry(name, option.m_description, width);
}

std::string HelpText(const Command& command, const std::string& usageName) {
    const size_t width = command.HelpWidth();
    std::string positionals;
    std::string named;
    std::string usage = "Usage: " + usageName;
    bool anyNamed = false;
    for (const auto& option : command.m_options) anyNamed = anyNamed || option->Named();
    if (anyNamed) usage += " [OPTIONS]";
    std::string positionalUsage;
    for (const auto& option : command.m_options) {
        if (option->Positional()) {
            positionalUsage +=
                (positionalUsage.empty() ? "" : " ") +
                PositionalUsage(*option, option->m_kind == Option::Kind::List, option->m_required);
            positionals += OptionLine(*option, true, width);
        }
        if (option->Named()) named += OptionLine(*option, false, width);
    }
    if (!positionalUsage.empty()) usage += " " + positionalUsage;
    if (!command.m_commands.empty()) usage += command.m_requireCommand ? " SUBCOMMAND" : " [SUBCOMMAND]";

    std::string text = command.m_description.empty() ? "" : command.m_description + "\n";
    text += usage + "\n";
    if (!positionals.empty()) text += "\nPositionals:\n" + positionals;
    if (!named.empty()) text += "\nOptions:\n" + named;
    if (!command.m_commands.empty()) {
        text += "\nSubcommands:\n";
        for (const auto& sub : command.m_commands) text += Entry(sub->m_name, sub->m_description, width);
    }
    text += "\n";
    if (!command.m_footer.empty()) text += command.m_footer + "\n";
    return text;
}

}  // namespace corvane::cmdline
