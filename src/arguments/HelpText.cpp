/*
 * Builds a command's help as one string; nothing is printed and the command is only read. HelpText
 * composes the usage line and gathers the positionals while going through the options, then
 * NamedOptions goes through them again heading by heading. Options of both sorts are formatted by
 * OptionLine, which ends in Entry, while subcommands go to Entry directly, so a single width lines
 * up every description.
 */
#include "arguments/HelpText.h"

#include <algorithm>
#include <vector>

namespace corvane::arguments {

namespace {

// "  NAME" padded to the column, then the description; a name too wide for the column has
// its description on the next line, and every line of it starts at the column.
std::string Entry(const std::string& name, const std::string& description, size_t width) {
    std::string text = "  " + name;
    // The two leading blanks count towards the width. With a width of 10, a 7-letter name still
    // leaves one blank before its description, but an 8-letter name fills the column and counts as
    // wide, as the two would otherwise touch.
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

// The named options under their headings, in the order the headings first come up; a blank
// line between headings.
std::string NamedOptions(const Command& command, size_t width) {
    std::vector<std::string> groups;
    // Headings are collected from all options, positional ones included, so a heading may turn out
    // to have no named option; the check for empty lines below drops it.
    for (const auto& option : command.Options()) {
        if (std::find(groups.begin(), groups.end(), option->Heading()) == groups.end())
            groups.push_back(option->Heading());
    }
    std::string text;
    for (const std::string& group : groups) {
        std::string lines;
        for (const auto& option : command.Options()) {
            if (option->Heading() == group && option->Named()) lines += OptionLine(*option, false, width);
        }
        if (lines.empty()) continue;
        text += "\n" + group + ":\n" + lines;
        if (group != groups.back()) text += "\n";
    }
    return text;
}

}  // namespace

std::string OptionLine(const Option& option, bool positional, size_t width) {
    std::string name;
    if (positional) {
        name = option.m_positionalName;
    } else {
        if (!option.m_shortName.empty()) name = "-" + option.m_shortName;
        // The comma is added only after a short name: "o" and "output" give "-o,--output", while
        // "output" alone gives "--output".
        if (!option.m_longName.empty()) name += (name.empty() ? "--" : ",--") + option.m_longName;
    }
    // A flag shows no type, default or REQUIRED mark. For other kinds the parts build up in a
    // fixed order, so a required option with type INT and default 5 reads "-n,--count INT=5
    // REQUIRED".
    if (option.m_kind != Option::Kind::Flag) {
        const std::string type = option.TypeShown();
        if (!type.empty()) name += " " + type;
        if (!option.m_default.empty()) name += "=" + option.m_default;
        if (option.m_kind == Option::Kind::List) name += " ...";
        if (option.m_required) name += " REQUIRED";
    }
    if (!option.m_needs.empty()) {
        name += " Needs:";
        for (const Option* needed : option.m_needs) name += " " + needed->Name();
    }
    return Entry(name, option.m_description, width);
}

std::string HelpText(const Command& command, const std::string& usageName) {
    const size_t width = command.HelpWidth();
    std::string positionals;
    std::string usage = "Usage: " + usageName;
    bool anyNamed = false;
    for (const auto& option : command.m_options) anyNamed = anyNamed || option->Named();
    if (anyNamed) usage += " [OPTIONS]";
    std::string positionalUsage;
    // Positionals appear in the usage line and in their own section in the order the command holds
    // them.
    for (const auto& option : command.m_options) {
        if (option->Positional()) {
            positionalUsage +=
                (positionalUsage.empty() ? "" : " ") +
                PositionalUsage(*option, option->m_kind == Option::Kind::List, option->m_required);
            positionals += OptionLine(*option, true, width);
        }
    }
    if (!positionalUsage.empty()) usage += " " + positionalUsage;
    // Brackets mean optional here, as they do in PositionalUsage.
    if (!command.m_commands.empty()) usage += command.m_requireCommand ? " SUBCOMMAND" : " [SUBCOMMAND]";

    std::string text = command.m_description.empty() ? "" : command.m_description + "\n";
    text += usage + "\n";
    if (!positionals.empty()) text += "\nPositionals:\n" + positionals;
    text += NamedOptions(command, width);
    if (!command.m_commands.empty()) {
        text += "\nSubcommands:\n";
        for (const auto& sub : command.m_commands) text += Entry(sub->m_name, sub->m_description, width);
    }
    text += "\n";
    if (!command.m_footer.empty()) text += command.m_footer + "\n";
    return text;
}

}  // namespace corvane::arguments
