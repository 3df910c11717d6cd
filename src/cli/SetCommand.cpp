/*
 * Builds a settings file from NAME=VALUE arguments, starting from an existing file when one is
 * given. The parsed callback separates the file from the assignments, SetItems imports the file
 * into a session, and Apply enters the values one by one. PrepareExport then checks the session as
 * a whole, and RuleRefusals puts what it marked invalid into words. Refusals are collected rather
 * than stopping at the first, and a single one keeps the output from being written.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ItemDescription.h"
#include "app/ItemText.h"
#include "app/RefusedItems.h"
#include "base/TextEncoding.h"
#include "cli/CliSession.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ConfigurationRead.h"
#include "cli/ImportChecks.h"
#include "model/CarriedText.h"

namespace corvane::cli {

namespace {

struct Assignment {
    std::string name;
    std::string value;  // UTF-8, as typed
};

// "NAME=VALUE", cut at the first "=".
Assignment ParseAssignment(const std::string& text) {
    // Only the first "=" separates: "NOTE=A=B" gives the name "NOTE" and the value "A=B". Spaces
    // are trimmed around the name but kept in the value, so "SPEED = 6" gives "SPEED" and " 6".
    const size_t equals = text.find('=');
    std::string name = text.substr(0, equals);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    // Must come before the value is cut: npos + 1 wraps to 0, and the whole text would become the
    // value. An empty value passes here, an empty name does not.
    if (equals == std::string::npos || name.empty())
        throw UsageError("\"" + OneLine(text) + "\" is not NAME=VALUE (corvane-cli items lists the names)");
    return {name, text.substr(equals + 1)};
}

// Whether some other model offers the item, for a refusal that says so.
bool AnotherModelOffers(const std::string& name, const SharedOptions& options) {
    // Builds a session for every listed model, which is why Apply asks this only after its own
    // lookup has failed.
    for (PrinterModel model = 0; model < MODEL_COUNT; ++model) {
        if (!ListPositionOfModel(model, options.Language())) continue;
        CliOperator quiet(false);
        CliSession session(quiet, WithModel(options, model));
        if (FindOfferedItem(OfferedItems(session), name)) return true;
    }
    return false;
}

// Refusals quote the value through here, so that a credential typed on the command line is not
// echoed to the terminal or a log.
std::string Shown(const OfferedItem& item, const std::string& value) {
    return item.name + "=" + (item.credential ? std::string("****") : OneLine(value));
}

// Puts one assignment into the pages; the refusal that names the item, the value and what
// is allowed, or nothing when the rows took it.
std::optional<std::string> Apply(CliSession& session, const SharedOptions& options,
                                 const std::vector<OfferedItem>& offered, const Assignment& assignment) {
    const std::optional<OfferedItem> item = FindOfferedItem(offered, assignment.name);
    const std::string modelName = ModelName(session.CurrentModel());
    if (!item) {
        if (AnotherModelOffers(assignment.name, options))
            return modelName + " does not offer " + OneLine(assignment.name);
        return "no item is called " + OneLine(assignment.name) + " (corvane-cli items lists them)";
    }
    // From here on the value is Latin-1, one byte a character: "é" converts, "€" has no place
    // there and is refused. Messages still quote the UTF-8 original.
    const std::optional<std::string> bytes = Utf8ToLatin1(assignment.value);
    if (!bytes) return Shown(*item, assignment.value) + ": only Latin-1 characters reach the printer";
    // A free text goes whole or not at all; any other value with a tab or a line end would
    // split the item's line in the file that is written.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; };
    // The cast in isControl matters where char is signed: "é" is byte 0xE9, which would be
    // negative and count as below 0x20.
    if (TakesFreeText(item->entry)) {
        if (const auto reason = UncarriedTextReason(*bytes))
            return Shown(*item, assignment.value) + " refused: " + std::string(*reason);
    } else if (std::any_of(bytes->begin(), bytes->end(), isControl)) {
        return Shown(*item, assignment.value) +
               " refused: a control character (a tab, a line end) would break its line";
    }
    const std::optional<std::string> refusal = SetItemText(session, *item, *bytes);
    if (!refusal) return std::nullopt;
    // The refusal comes back in Latin-1, while the messages built here are UTF-8.
    std::string allowed = Latin1ToUtf8(*refusal);
    // Too long for the box: what the item takes says more than its length alone.
    if (refusal->starts_with("at most")) {
        for (const ItemDescription& description : DescribeItems(session)) {
            if (description.item.entry == item->entry && description.kind == ItemKind::Number)
                allowed = Latin1ToUtf8(AllowedText(description)) + " (" + allowed + ")";
        }
    }
    return Shown(*item, assignment.value) + " refused: " + item->name + " takes " + allowed;
}

// After the value rules refused some of the values: each such item with what it takes.
std::vector<std::string> RuleRefusals(const Session& session, const std::vector<Assignment>& assignments,
                                      const std::vector<OfferedItem>& offered) {
    std::vector<std::string> refusals;
    for (const ItemDescription& description : DescribeItems(session)) {
        const int entry = description.item.entry;
        // Only items the preceding PrepareExport marked invalid are reported, so this has to run
        // after it on the same session.
        if (session.Catalogue().items[static_cast<size_t>(entry)].invalid != 1) continue;
        // Stays when no assignment names the item, since the imported file can hold a bad value as
        // well.
        std::string value = "(from the file)";
        for (const Assignment& assignment : assignments) {
            const std::optional<OfferedItem> named = FindOfferedItem(offered, assignment.name);
            // No break: when an item is assigned twice the last value is quoted, as Apply ran in
            // the same order. Comparing entries rather than names lets a name typed in another
            // case match.
            if (named && named->entry == entry) value = assignment.value;
        }
        const std::string why =
            UncarriedItemReason(session, description.item)
                .value_or(description.item.name + " takes " + Latin1ToUtf8(AllowedText(description)));
        refusals.push_back(Shown(description.item, value) + " refused: " + why);
    }
    return refusals;
}

int SetItems(const SharedOptions& options, const std::string& file,
             const std::vector<Assignment>& assignments) {
    CliOperator person(options.yes, options.json);
    CliSession session(person, options);
    // The file holds what it was read from, Advanced items too; the unlock guards sending.
    session.UnlockAdvanced();
    // Without a file the import and its checks are skipped, and the assignments go into the
    // session as it was created.
    if (!file.empty() && !(session.Import(file) && ImportedFileMayGoOn(session, person, options)))
        return EXIT_FAILED;
    const std::vector<OfferedItem> offered = OfferedItems(session);
    std::vector<std::string> refusals;
    // Goes on after a refusal so that one run names every bad assignment. Values already taken
    // stay in the session, but it is dropped unwritten.
    for (const Assignment& assignment : assignments) {
        if (std::optional<std::string> refusal = Apply(session, options, offered, assignment))
            refusals.push_back(std::move(*refusal));
    }
    // The rules run over the whole session only once every single assignment was taken.
    if (refusals.empty()) {
        // The refused items are named below; the window's "check the items in red" is no help here.
        person.SetEcho(false);
        if (!session.PrepareExport()) refusals = RuleRefusals(session, assignments, offered);
        person.SetEcho(true);
    }
    if (!refusals.empty()) {
        for (const std::string& refusal : refusals) PrintNote(options.json, refusal);
        PrintNote(options.json, "nothing was written");
        return EXIT_FAILED;
    }
    // Asked of the session, not of the assignments, and before writing, because the access is
    // passed along with the content.
    const FileAccess access = session.HoldsCredential() ? FileAccess::OwnerOnly : FileAccess::Shared;
    return WriteOutput(options, session.BuildSendArea(), access) ? EXIT_DONE : EXIT_FAILED;
}

}  // namespace

Command* AddSetCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command = &app.AddCommand(
        "set",
        "Make a settings file, or change one, by item name: set [FILE|-] NAME=VALUE... (to -o FILE or stdout); "
        "every value is checked before anything is written");
    auto arguments = std::make_shared<std::vector<std::string>>();
    command
        ->AddOption(
            "ARGUMENTS", *arguments,
            "An optional settings file to start from (- reads standard input), then NAME=VALUE for each "
            "item (\"PRINT SPEED=6 IPS\"; names in any case, as `corvane-cli items` lists them)")
        .Required()
        .TypeName("[FILE] NAME=VALUE...");
    AddSharedOptions(*command, options,
                     OPTION_MODEL | OPTION_JAPANESE | OPTION_YES | OPTION_OUTPUT | OPTION_SKIP_UNAVAILABLE);
    // The callback runs after this function has returned: `arguments` is shared to stay alive,
    // while `options` and `result` are references that must outlive the command.
    command->OnParsed([&options, &result, arguments] {
        std::string file;
        size_t first = 0;
        // A first argument without "=" is the file: base.txt "PRINT SPEED=6 IPS" gives the file
        // base.txt and one assignment. A file name containing "=" is taken as an assignment
        // instead.
        if (!arguments->empty() &&
            (arguments->front() == "-" || arguments->front().find('=') == std::string::npos)) {
            file = arguments->front();
            first = 1;
        }
        std::vector<Assignment> assignments;
        for (size_t i = first; i < arguments->size(); ++i)
            assignments.push_back(ParseAssignment((*arguments)[i]));
        // A file alone is a usage error too. The throw reaches RunCli, which prints the message
        // and returns EXIT_USAGE.
        if (assignments.empty()) throw UsageError("set needs at least one NAME=VALUE");
        result.exitCode = SetItems(options, file, assignments);
    });
    return command;
}

}  // namespace corvane::cli
