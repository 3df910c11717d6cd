/*
 * Turns argv into values in the caller's variables in two stages. First the words are sorted: each
 * goes to an option, a command or the leftovers, and options only collect their texts. Then, with
 * the line used up, the collected texts are checked and stored, and after that come the help
 * request, required options and leftover words. Program and command share one word list, so
 * whichever stops reading leaves the rest for the other. Nothing resets the collected state, so a
 * Command is set up, parses one line and is then only queried.
 */
#include "arguments/ArgumentParser.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "arguments/HelpText.h"

namespace corvane::arguments {

namespace {

// A word that cannot be used, said in one line; a parse answers it as its result.
struct Refused : std::runtime_error {
    // Thrown from nested calls at any depth and caught in Parse, so whatever can throw it has to
    // run inside the try block there.
    explicit Refused(const std::string& why) : std::runtime_error(why) {}
};

// What an option's name may start with: "-", "!", a blank and a line end make a word a value.
bool MayStartName(char c) { return c != '-' && c != '!' && c != ' ' && c != '\n'; }

// "--name" or "--name=value".
bool SplitLong(const std::string& word, std::string& name, std::string& value) {
    // The size test leaves a bare "--" to be read as the mark before positionals.
    if (word.size() <= 2 || word.compare(0, 2, "--") != 0 || !MayStartName(word[2])) return false;
    const size_t equals = word.find('=');
    name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    // "--name=" and "--name" both come out with an empty value, so the caller can't tell them
    // apart and treats them alike. Only the first "=" splits: "--set=a=b" gives the name "set" and
    // the value "a=b".
    value = equals == std::string::npos ? std::string() : word.substr(equals + 1);
    return true;
}

// "-x" or "-xrest".
bool SplitShort(const std::string& word, std::string& name, std::string& rest) {
    if (word.size() <= 1 || word[0] != '-' || !MayStartName(word[1])) return false;
    name = word.substr(1, 1);
    rest = word.substr(2);
    return true;
}

std::string Joined(const std::vector<std::string>& words, const char* separator, bool reversed) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += separator;
        text += words[reversed ? words.size() - 1 - i : i];
    }
    return text;
}

}  // namespace

// Sorts a comma-separated list of names by their dashes. "-h,--help" is cut at 2 into "-h", then
// from 3 to the end into "--help", which leaves the short name "h" and the long name "help". The
// "--" test has to come first, since such a name starts with "-" too. Of two names of the same
// sort, the later one stays.
Option::Option(const std::string& names, std::string description, Kind kind, Store store)
    : m_description(std::move(description)), m_kind(kind), m_store(std::move(store)) {
    size_t start = 0;
    while (start <= names.size()) {
        const size_t comma = std::min(names.find(',', start), names.size());
        const std::string name = names.substr(start, comma - start);
        if (name.rfind("--", 0) == 0)
            m_longName = name.substr(2);
        else if (name.rfind("-", 0) == 0)
            m_shortName = name.substr(1);
        else
            m_positionalName = name;
        start = comma + 1;
    }
}

Option& Option::TypeName(std::string name) {
    m_typeName = std::move(name);
    return *this;
}

Option& Option::Required() {
    m_required = true;
    return *this;
}

Option& Option::Check(ValueCheck check) {
    m_checks.push_back(std::move(check));
    return *this;
}

Option& Option::Group(std::string heading) {
    m_group = std::move(heading);
    return *this;
}

// Keeps the address of the other option, which holds because a Command owns each option through
// its own pointer and adding more does not move them.
Option& Option::Needs(const Option& other) {
    m_needs.push_back(&other);
    return *this;
}

std::string Option::Name() const {
    if (!m_longName.empty()) return "--" + m_longName;
    if (!m_shortName.empty()) return "-" + m_shortName;
    return m_positionalName;
}

// The size tests keep an option without a long or short name from matching, as its empty name is
// compared only with at least one character.
bool Option::Answers(const std::string& name) const {
    if (name.size() > 2 && name.compare(0, 2, "--") == 0)
        return name.compare(2, std::string::npos, m_longName) == 0;
    if (name.size() > 1 && name[0] == '-') return name.compare(1, std::string::npos, m_shortName) == 0;
    return !m_positionalName.empty() && name == m_positionalName;
}

std::string Option::TypeShown() const {
    std::string shown = m_typeName;
    for (const ValueCheck& check : m_checks) {
        if (!check.shown.empty()) shown += ":" + check.shown;
    }
    return shown;
}

// A word "[a,b]" given to a list that takes every word left is its items a and b.
int Option::AddResult(std::string value) {
    if (TakesMore() && value.size() >= 2 && value.front() == '[' && value.back() == ']') {
        int added = 0;
        size_t start = 1;
        const size_t end = value.size() - 1;
        while (start < end) {
            const size_t comma = std::min(value.find(',', start), end);
            if (comma > start) added += AddResult(value.substr(start, comma - start));
            start = comma + 1;
        }
        return added;
    }
    m_results.push_back(std::move(value));
    return 1;
}

// Checks and stores what was given: every value checked, then a flag's last value or an
// option's only one.
void Option::Conclude() {
    m_concluded = true;
    for (const std::string& result : m_results) {
        if (result.empty() && m_kind == Kind::Flag) continue;
        for (const ValueCheck& check : m_checks) {
            const std::string why = check.test(result);
            if (!why.empty()) throw Refused(Name() + ": " + why);
        }
    }
    // A repeated flag is settled by its last use, so "--x --x=false" stores false, while a
    // repeated single value is refused. The store writes straight into the caller's variable, so
    // when a later option is refused, the ones concluded before it have already changed theirs.
    std::vector<std::string> given = m_results;
    if (m_kind == Kind::Flag && given.size() > 1) given.erase(given.begin(), given.end() - 1);
    if (m_kind == Kind::Value && given.size() > 1)
        throw Refused(Name() + ": At Most 1 required but received " + std::to_string(given.size()));
    if (!m_store(given))
        throw Refused("Could not convert: " + Name() + " = " + Joined(m_results, ",", false));
}

Command::Command(std::string name, std::string description)
    : m_name(std::move(name)), m_description(std::move(description)) {
    // Has to stay the first option added: HelpAsked looks for it at the front of the list. Its
    // store does nothing, because only its having been given counts.
    Add("-h,--help", "Print this help message and exit", Option::Kind::Flag,
        [](const std::vector<std::string>&) { return true; });
}

Option& Command::Add(const std::string& names, std::string description, Option::Kind kind,
                     Option::Store store) {
    // Option's constructor is private and open to Command as a friend, which std::make_unique is
    // not, hence the plain new. The returned reference stays good as the list grows, since only
    // the pointers move.
    m_options.push_back(
        std::unique_ptr<Option>(new Option(names, std::move(description), kind, std::move(store))));
    return *m_options.back();
}

// The variable is held by reference until the line is concluded, so it must outlive Parse. front()
// has an element to read, because ConcludeOptions skips options that were given nothing. The
// default is copied here, so ShowDefaults has to be called before the option is added.
Option& Command::AddOption(const std::string& names, std::string& value, std::string description) {
    Option& option = Add(names, std::move(description), Option::Kind::Value,
                         [&value](const std::vector<std::string>& given) {
                             value = given.front();
                             return true;
                         })
                         .TypeName("TEXT");
    if (m_showDefaults) option.m_default = value;
    return option;
}

template <typename T>
Option& Command::AddNumber(const std::string& names, T& value, std::string description, const char* type) {
    // A text that StoreNumber turns down makes the store answer false, which Conclude reports as
    // "Could not convert".
    Option& option =
        Add(names, std::move(description), Option::Kind::Value,
            [&value](const std::vector<std::string>& given) { return StoreNumber(given.front(), value); })
            .TypeName(type);
    if (m_showDefaults) option.m_default = std::to_string(value);
    return option;
}

Option& Command::AddOption(const std::string& names, int& value, std::string description) {
    return AddNumber(names, value, std::move(description), "INT");
}

Option& Command::AddOption(const std::string& names, uint32_t& value, std::string description) {
    return AddNumber(names, value, std::move(description), "UINT");
}

Option& Command::AddOption(const std::string& names, long& value, std::string description) {
    return AddNumber(names, value, std::move(description), "INT");
}

Option& Command::AddOption(const std::string& names, std::vector<std::string>& values,
                           std::string description) {
    Option& option = Add(names, std::move(description), Option::Kind::List,
                         [&values](const std::vector<std::string>& given) {
                             values = given;
                             return !values.empty();
                         })
                         .TypeName("TEXT");
    if (m_showDefaults) option.m_default = "[" + Joined(values, ",", false) + "]";
    return option;
}

Option& Command::AddFlag(const std::string& names, bool& value, std::string description) {
    // front() is the last value given, since Conclude has already dropped the earlier ones.
    return Add(names, std::move(description), Option::Kind::Flag,
               [&value](const std::vector<std::string>& given) { return ReadFlag(given.front(), value); });
}

void Command::AddVersionFlag(const std::string& name, std::string description) {
    // The result lands in this command's own member rather than a caller's variable;
    // ConcludeOptions looks at it after each option.
    Add(name, std::move(description), Option::Kind::Flag,
        [this](const std::vector<std::string>& given) { return ReadFlag(given.front(), m_versionWanted); });
}

Command& Command::AddCommand(std::string name, std::string description) {
    m_commands.push_back(std::make_unique<Command>(std::move(name), std::move(description)));
    Command& command = *m_commands.back();
    command.m_parent = this;
    // The footer is copied as it stands now, so one set on the program later does not reach this
    // command. ShowDefaults is not handed down either, while the help column width is looked up
    // through the parent when it is needed.
    command.m_footer = m_footer;
    return command;
}

const Option* Command::FindOption(const std::string& name) const {
    for (const auto& option : m_options) {
        if (option->Answers(name)) return option.get();
    }
    return nullptr;
}

size_t Command::HelpWidth() const { return m_parent != nullptr ? m_parent->HelpWidth() : m_helpWidth; }

std::string Command::Help() const { return HelpFor(""); }

// Follows the first chosen command down and gathers the usage name on the way: a program "tool"
// with "send" chosen gives the help of "send" under the name "tool send".
std::string Command::HelpFor(const std::string& usageName) const {
    const std::string name = usageName.empty() ? m_name : usageName + " " + m_name;
    if (!m_chosen.empty()) return m_chosen.front()->HelpFor(name);
    return HelpText(*this, name);
}

// The program's own words are read by the program until its command is named, then by the
// command; the command hands back to the program only at "++" or at a "--" that no positional
// waits for. What neither takes is left over, and named as not expected.
ParseResult Command::Parse(int argc, char** argv) {
    using Outcome = ParseResult::Outcome;
    Arguments arguments;
    // Stored last word first, so the next word is at the back: it can be taken off cheaply, and
    // the rest of a bundle like "-hx" can be put back to be read next. argv[0], the program's
    // name, is left out.
    for (int i = argc - 1; i >= 1; --i) arguments.emplace_back(argv[i]);
    try {
        ++m_parsed;
        bool positionalOnly = false;
        while (!arguments.empty()) ParseOne(arguments, positionalOnly);
        // The order decides which answer wins. The version ends the parse at once, and the help
        // comes before the required options, so "--help" works on a line that lacks them. A value
        // that fails its check is still refused ahead of the help, because the options are
        // concluded first.
        if (!ConcludeOptions()) return {Outcome::VersionWanted, {}};
        if (HelpAsked(false)) return {Outcome::HelpWanted, {}};
        CheckRequired();
        CheckLeftovers();
    } catch (const Refused& refused) {
        return {Outcome::Refused, refused.what()};
    }
    return {Outcome::Done, {}};
}

// Asks the parents too, so that a command notices a word that names a sibling and gives the line
// back instead of taking the word as a positional.
bool Command::CommandWanted(const std::string& word) const {
    if (MayChooseCommand() && FindCommand(word, true) != nullptr) return true;
    return m_parent != nullptr && m_parent->CommandWanted(word);
}

// With `skipChosen`, a command that has already read words is passed over, so its name given again
// counts as an ordinary word at first.
Command* Command::FindCommand(const std::string& word, bool skipChosen) const {
    for (const auto& command : m_commands) {
        if (command->m_name == word && !(skipChosen && command->m_parsed > 0)) return command.get();
    }
    return nullptr;
}

Command::Word Command::Recognize(const std::string& word) const {
    std::string name, rest;
    if (word == "--") return Word::PositionalMark;
    // Tested before the option forms and before any positional, so a command's name that may still
    // be chosen is not taken as a positional unless it follows "--".
    if (CommandWanted(word)) return Word::CommandName;
    if (SplitLong(word, name, rest)) return Word::Long;
    if (SplitShort(word, name, rest)) {
        // "-5" is a value unless some option is called -5.
        if (name[0] >= '0' && name[0] <= '9' && FindOption("-" + name) == nullptr) return Word::None;
        return Word::Short;
    }
    if (word == "++" && m_parent != nullptr) return Word::BackToProgram;
    return Word::None;
}

// Takes one word (an option may take its value too); false when the word is the program's.
bool Command::ParseOne(Arguments& arguments, bool& positionalOnly) {
    const Word word = positionalOnly ? Word::None : Recognize(arguments.back());
    switch (word) {
        case Word::PositionalMark:
            arguments.pop_back();
            positionalOnly = true;
            // The mark is used up here and only ends the command's words: the program goes on with
            // its own `positionalOnly`, which this "--" has not set.
            if (!PositionalsWanted() && m_parent != nullptr) return false;
            Leftover(Word::PositionalMark, "--");
            return true;
        case Word::BackToProgram: arguments.pop_back(); return false;
        case Word::CommandName: return ParseCommand(arguments);
        case Word::Long:
        case Word::Short: ParseNamed(arguments, word); return true;
        case Word::None: return ParsePositional(arguments);
    }
    return true;
}

// False when the name is one of the program's commands, not this one's.
bool Command::ParseCommand(Arguments& arguments) {
    Command* command = FindCommand(arguments.back(), true);
    if (command == nullptr) return false;
    arguments.pop_back();
    // Entered before the words are read: with RequireCommand set, MayChooseCommand is then false,
    // and a later word that happens to be another command's name is a plain word for this command.
    m_chosen.push_back(command);
    command->ParseWords(arguments);
    return true;
}

void Command::ParseWords(Arguments& arguments) {
    ++m_parsed;
    bool positionalOnly = false;
    // Stops early when a word belongs to the program; what is still in the list is read on by the
    // caller's loop.
    while (!arguments.empty()) {
        if (!ParseOne(arguments, positionalOnly)) break;
    }
}

// A positional list counts as served after one item, although it would take more, so a "--" after
// that item ends the command.
bool Command::PositionalsWanted() const {
    return std::any_of(m_options.begin(), m_options.end(), [](const auto& option) {
        return option->Positional() && option->m_results.size() < option->ItemsMin();
    });
}

// An option and its value: --name value, --name=value, -nvalue or -n value; a flag takes a
// value only as --flag=value, and "-hx" is -h then -x.
void Command::ParseNamed(Arguments& arguments, Word word) {
    const std::string current = arguments.back();
    std::string name, value, rest;
    if (word == Word::Long)
        SplitLong(current, name, value);
    else
        SplitShort(current, name, rest);
    const auto found = std::find_if(m_options.begin(), m_options.end(), [&](const auto& option) {
        return word == Word::Long ? option->m_longName == name : option->m_shortName == name;
    });
    arguments.pop_back();
    if (found == m_options.end()) {
        Leftover(word, current);
        return;
    }
    Option& option = **found;
    if (option.m_kind == Option::Kind::Flag) {
        // The value is never empty here: a flag given alone is stored as "true".
        option.AddResult(value.empty() || value == "{}" ? "true" : value);
        // "-hx" has the name "h" and the rest "x"; "-x" goes back on the list and is read as the
        // next word, so each round shortens the bundle.
        if (!rest.empty()) arguments.push_back("-" + rest);
        return;
    }
    int collected = 0;
    if (!value.empty())
        collected += option.AddResult(value);
    else if (!rest.empty())
        collected += option.AddResult(rest);
    // The value is the next word, whatever it looks like.
    while (collected < 1 && !arguments.empty()) {
        collected += option.AddResult(arguments.back());
        arguments.pop_back();
    }
    if (collected < 1) throw Refused(option.Name() + ": 1 required " + option.TypeShown() + " missing");
}

// False when the word is left to the program: a command's name while none has been named.
bool Command::ParsePositional(Arguments& arguments) {
    const std::string word = arguments.back();
    for (const auto& option : m_options) {
        // The first positional with room takes the word, in the order they were added. With a
        // single "printer" and then a list "files", the words a b c give printer a and files b and
        // c; a list added first would leave nothing for those after it.
        if (option->Positional() && (option->m_results.size() < option->ItemsMin() || option->TakesMore())) {
            option->AddResult(word);
            arguments.pop_back();
            return true;
        }
    }
    // A command's name after "--" is read as that command's words, without the command
    // counting as named.
    if (Command* command = FindCommand(word, false); command != nullptr && MayChooseCommand()) {
        arguments.pop_back();
        command->ParseWords(arguments);
        return true;
    }
    // The word stays on the list for the program to read. This also covers a command named a
    // second time, which Recognize no longer reports as a command's name.
    if (m_parent != nullptr && m_parent->FindCommand(word, false) != nullptr && m_parent->MayChooseCommand())
        return false;
    Leftover(Word::None, word);
    arguments.pop_back();
    return true;
}

// Without RequireCommand several commands may be named on one line; with it, the first one closes
// the choice.
bool Command::MayChooseCommand() const { return !m_requireCommand || m_chosen.empty(); }

void Command::Leftover(Word word, const std::string& text) { m_leftovers.emplace_back(word, text); }

// The program's options first, then each command's; nothing more is checked once the version
// is wanted.
bool Command::ConcludeOptions() {
    for (const auto& option : m_options) {
        // An option that was not given is skipped, so the caller's variable keeps the value it
        // had.
        if (!option->m_results.empty() && !option->m_concluded) option->Conclude();
        if (m_versionWanted) return false;
    }
    for (const auto& command : m_commands) {
        if (!command->ConcludeOptions()) return false;
    }
    return true;
}

// Asked before the command or after it, the help is the chosen command's.
bool Command::HelpAsked(bool asked) const {
    // Whether the flag was given is what counts, not the value it came with. The answer is passed
    // down, so "--help send" and "send --help" both end at the command.
    asked = asked || !m_options.front()->m_results.empty();
    if (m_chosen.empty()) return asked;
    return std::any_of(m_chosen.begin(), m_chosen.end(),
                       [asked](const Command* command) { return command->HelpAsked(asked); });
}

void Command::CheckRequired() const {
    for (const auto& option : m_options) {
        if (option->m_required && option->m_results.empty()) throw Refused(option->Name() + " is required");
        for (const Option* needed : option->m_needs) {
            if (!option->m_results.empty() && needed->m_results.empty())
                throw Refused(option->Name() + " requires " + needed->Name());
        }
    }
    if (m_requireCommand && m_chosen.empty()) throw Refused("A subcommand is required");
    for (const auto& command : m_commands) {
        // Only commands that have read words are checked, so a required option of a command not
        // used on this line is not missed.
        if (command->m_parsed > 0) command->CheckRequired();
    }
}

void Command::CheckLeftovers() const {
    // A "--" alone is no reason to refuse the line, but it is listed once another word is left
    // over: "x -- y" with no positionals is reported as "y -- x", in the plural.
    const bool any = std::any_of(m_leftovers.begin(), m_leftovers.end(),
                                 [](const auto& leftover) { return leftover.first != Word::PositionalMark; });
    if (any) {
        std::vector<std::string> words;
        for (const auto& leftover : m_leftovers) words.push_back(leftover.second);
        // Named last word first, as the parser has always named them.
        throw Refused(std::string(words.size() > 1 ? "The following arguments were not expected: "
                                                   : "The following argument was not expected: ") +
                      Joined(words, " ", true));
    }
    for (const auto& command : m_commands) {
        if (command->m_parsed > 0) command->CheckLeftovers();
    }
}

}  // namespace corvane::arguments
