#pragma once
// A program's command line: options, flags and positionals of a program and of its commands,
// read as corvane-cli's scripts have always given them (--opt value, --opt=value, -ovalue, --
// before positionals, the same error texts) with nothing of the C++ stream and locale machinery,
// which a start would otherwise build for reading a few words.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arguments/OptionValues.h"

namespace corvane::arguments {

class Command;

// What a parse found: the line is taken (the chosen command's action may run), the help or
// the version is wanted, or a word cannot be used (`why` says which and why, in one line).
struct ParseResult {
    enum class Outcome { Done, HelpWanted, VersionWanted, Refused };
    Outcome outcome = Outcome::Done;
    std::string why;
};

class Option {
public:
    Option& TypeName(std::string name);
    Option& Required();
    Option& Check(ValueCheck check);
    // Listed in the help under this heading, not "Options".
    Option& Group(std::string heading);
    // Refused unless `other` is given too.
    Option& Needs(const Option& other);

    // As errors name it: --long, -s or the positional's name.
    std::string Name() const;
    const std::string& LongName() const { return m_longName; }
    // "--long", "-s" or the positional's name.
    bool Answers(const std::string& name) const;
    bool Named() const { return !m_longName.empty() || !m_shortName.empty(); }
    const std::string& Heading() const { return m_group; }

private:
    friend class Command;
    friend std::string OptionLine(const Option& option, bool positional, size_t width);
    friend std::string HelpText(const Command& command, const std::string& usageName);
    enum class Kind { Flag, Value, List };
    using Store = std::function<bool(const std::vector<std::string>&)>;

    Option(const std::string& names, std::string description, Kind kind, Store store);
    bool Positional() const { return !m_positionalName.empty(); }
    size_t ItemsMin() const { return m_kind == Kind::Flag ? 0 : 1; }
    // A positional list takes every word left; a named one takes one value each time.
    bool TakesMore() const { return m_kind == Kind::List && Positional(); }
    std::string TypeShown() const;
    int AddResult(std::string value);
    void Conclude();

    std::string m_shortName;  // without the "-"
    std::string m_longName;   // without the "--"
    std::string m_positionalName;
    std::string m_description;
    std::string m_typeName;
    Kind m_kind;
    bool m_required = false;
    std::vector<ValueCheck> m_checks;
    std::string m_group = "Options";
    std::vector<const Option*> m_needs;
    std::string m_default;  // shown in the help
    Store m_store;
    std::vector<std::string> m_results;
    bool m_concluded = false;
};

// The program or one of its commands.
class Command {
public:
    Command(std::string name, std::string description);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    Option& AddOption(const std::string& names, std::string& value, std::string description);
    Option& AddOption(const std::string& names, int& value, std::string description);
    Option& AddOption(const std::string& names, uint32_t& value, std::string description);
    Option& AddOption(const std::string& names, long& value, std::string description);
    // Named, it takes one value each time it is given; positional, every word left.
    Option& AddOption(const std::string& names, std::vector<std::string>& values, std::string description);
    // Given alone it is true; --flag=VALUE takes true/false, yes/no, on/off or a number.
    Option& AddFlag(const std::string& names, bool& value, std::string description);
    // --version, answered by the caller.
    void AddVersionFlag(const std::string& name, std::string description);

    Command& AddCommand(std::string name, std::string description);
    // Exactly one command must be named.
    void RequireCommand() { m_requireCommand = true; }
    void Footer(std::string footer) { m_footer = std::move(footer); }
    void HelpColumnWidth(size_t width) { m_helpWidth = width; }
    // The help shows each option's value as it stands when the option is added.
    void ShowDefaults() { m_showDefaults = true; }
    // What to do once the whole line has been read and checked; the caller runs it.
    void OnParsed(std::function<void()> action) { m_action = std::move(action); }
    const std::function<void()>& Action() const { return m_action; }

    // Reads argv and checks every word of it.
    ParseResult Parse(int argc, char** argv);
    // The chosen command's help when one was named, else this one's.
    std::string Help() const;

    const std::string& Name() const { return m_name; }
    const std::vector<std::unique_ptr<Option>>& Options() const { return m_options; }
    const std::vector<std::unique_ptr<Command>>& Commands() const { return m_commands; }
    // The command named on the line, if any.
    const std::vector<Command*>& Chosen() const { return m_chosen; }
    const Option* FindOption(const std::string& name) const;

private:
    friend std::string HelpText(const Command& command, const std::string& usageName);
    enum class Word { PositionalMark, CommandName, Long, Short, None, BackToProgram };
    using Arguments = std::vector<std::string>;  // last word first

    Option& Add(const std::string& names, std::string description, Option::Kind kind, Option::Store store);
    template <typename T>
    Option& AddNumber(const std::string& names, T& value, std::string description, const char* type);
    Word Recognize(const std::string& word) const;
    bool CommandWanted(const std::string& word) const;
    Command* FindCommand(const std::string& word, bool skipChosen) const;
    bool ParseOne(Arguments& arguments, bool& positionalOnly);
    bool MayChooseCommand() const;
    bool ParseCommand(Arguments& arguments);
    void ParseWords(Arguments& arguments);
    void ParseNamed(Arguments& arguments, Word word);
    bool ParsePositional(Arguments& arguments);
    bool PositionalsWanted() const;
    void Leftover(Word word, const std::string& text);
    bool ConcludeOptions();
    bool HelpAsked(bool asked) const;
    void CheckRequired() const;
    void CheckLeftovers() const;
    size_t HelpWidth() const;
    std::string HelpFor(const std::string& usageName) const;

    std::string m_name;
    std::string m_description;
    std::string m_footer;
    size_t m_helpWidth = 30;
    bool m_showDefaults = false;
    bool m_versionWanted = false;
    Command* m_parent = nullptr;
    bool m_requireCommand = false;
    std::vector<std::unique_ptr<Option>> m_options;
    std::vector<std::unique_ptr<Command>> m_commands;
    std::vector<Command*> m_chosen;
    int m_parsed = 0;
    std::vector<std::pair<Word, std::string>> m_leftovers;
    std::function<void()> m_action;
};

}  // namespace corvane::arguments
