/*
 * Lists what the chosen model offers, as tab-separated lines or as one JSON object. The callback
 * opens a session from the shared options, walks the item descriptions once and builds both forms,
 * then writes the one asked for. It holds the options and the result by reference, so both must
 * still exist when the command line is parsed.
 */
#include <nlohmann/json.hpp>

#include "app/ItemDescription.h"
#include "base/TextEncoding.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"

namespace corvane::cli {

namespace {

std::string PageName(const OfferedItem& item) { return item.tab == TAB_STANDARD ? "standard" : "advanced"; }

nlohmann::ordered_json ItemJson(const ItemDescription& d) {
    nlohmann::ordered_json item{
        {"name", d.item.name}, {"page", PageName(d.item)}, {"kind", std::string(ItemKindName(d.kind))}};
    // Choices and ranges are written even when empty, as [], so each item has the same keys
    // whatever its kind.
    nlohmann::ordered_json choices = nlohmann::ordered_json::array();
    // dump() throws on bytes that are not UTF-8, so the Latin-1 choices are converted before they
    // enter the object.
    for (const std::string& choice : d.choices) choices.push_back(Latin1ToUtf8(choice));
    item["choices"] = choices;
    nlohmann::ordered_json ranges = nlohmann::ordered_json::array();
    for (const ItemRange& range : d.ranges)
        ranges.push_back({{"minimum", range.minimum}, {"maximum", range.maximum}, {"unit", range.unit}});
    item["ranges"] = ranges;
    item["textLimit"] = d.textLimit;
    // A credential's default is left out as an empty string; the credential key tells this from an
    // item whose default is simply empty.
    item["default"] = d.item.credential ? "" : Latin1ToUtf8(d.defaultText);
    item["credential"] = d.item.credential;
    return item;
}

// NAME, page, kind, what is allowed, the default; "credential" after the credentials.
std::string ItemLine(const ItemDescription& d) {
    std::string line = d.item.name + "\t" + PageName(d.item) + "\t" + std::string(ItemKindName(d.kind)) +
                       "\t" + Latin1ToUtf8(AllowedText(d)) + "\t" + Latin1ToUtf8(d.defaultText);
    // Only a credential gets a sixth field; other lines end after the default.
    if (d.item.credential) line += "\tcredential";
    return line + "\n";
}

}  // namespace

Command* AddItemsCommand(Command& app, SharedOptions& options, CommandResult& result) {
    Command* command =
        &app.AddCommand("items",
                        "List every item the model offers, in catalogue order: "
                        "<name>\\t<page>\\t<kind>\\t<what is allowed>\\t<default>[\\tcredential]");
    AddSharedOptions(*command, options, OPTION_MODEL | OPTION_JAPANESE | OPTION_JSON | OPTION_OUTPUT);
    command->OnParsed([&options, &result] {
        CliOperator person(false, options.json);
        CliSession session(person, options);
        std::string text;
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const ItemDescription& description : DescribeItems(session)) {
            text += ItemLine(description);
            items.push_back(ItemJson(description));
        }
        if (options.json)
            text = nlohmann::ordered_json{{"model", session.ListModel()}, {"items", items}}.dump() + "\n";
        result.exitCode = WriteOutput(options, text) ? EXIT_DONE : EXIT_FAILED;
    });
    return command;
}

}  // namespace corvane::cli
