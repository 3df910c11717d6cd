/*
 * Turns the two settings pages and the run's messages into one line of JSON. PagesJson calls
 * PageJson for each page, which calls RowJson for each row in page order. RowJson takes from the
 * row definition which controls exist and from the row state what they hold, so every row object
 * has the same keys whatever its controls.
 */
#include "cli/PageJson.h"

#include <nlohmann/json.hpp>

#include "base/TextEncoding.h"

namespace corvane::cli {

namespace {

using Json = nlohmann::ordered_json;

std::string DottedFields(const std::array<uint8_t, 4>& fields) {
    return std::to_string(fields[0]) + "." + std::to_string(fields[1]) + "." + std::to_string(fields[2]) +
           "." + std::to_string(fields[3]);
}

// A control the row does not have gives null, or -1 for an index.
Json RowJson(const SettingsPage& page, int row) {
    const PageRow& definition = page.Row(row);
    const RowState& state = page.State(row);
    Json json;
    json["row"] = row;
    json["entry"] = definition.entry;
    json["enabled"] = state.enabled;
    json["checked"] = state.checked;
    // Null means the row has no list at all, while an empty array means a list that has no entries
    // at present. A reader can rely on that difference.
    if (definition.valueList != NO_LIST) {
        Json entries = Json::array();
        for (const std::string_view entry : state.valueList.Entries()) entries.push_back(Latin1ToUtf8(entry));
        json["list"] = std::move(entries);
        json["choice"] = state.valueList.Selected();
    } else {
        json["list"] = nullptr;
        json["choice"] = -1;
    }
    json["unit"] = definition.unitList != NO_LIST ? state.unitList.Selected() : -1;
    // Both branches are spelled as Json because the conditional operator needs one common type; a
    // string and nullptr have none.
    json["text"] = definition.editBox ? Json(Latin1ToUtf8(state.editText)) : Json(nullptr);
    json["ip"] = definition.ipAddressBox ? Json(DottedFields(state.ipFields)) : Json(nullptr);
    json["range"] = definition.upDown ? Json::array({state.rangeMinimum, state.rangeMaximum}) : Json(nullptr);
    return json;
}

Json PageJson(const SettingsPage& page) {
    Json rows = Json::array();
    for (int row = 0; row < page.RowCount(); ++row) rows.push_back(RowJson(page, row));
    return rows;
}

}  // namespace

std::string PagesJson(const Session& session, const std::vector<ShownMessage>& messages) {
    Json json;
    Json shown = Json::array();
    for (const ShownMessage& message : messages)
        shown.push_back(Json{{"number", message.resource}, {"text", message.text}});
    json["messages"] = std::move(shown);
    json["standard"] = PageJson(session.Standard());
    json["advanced"] = PageJson(session.Advanced());
    // An indent of -1 keeps the output on one line. The replace handler puts U+FFFD in place of
    // invalid UTF-8, where the default handler would throw; the message texts are not converted
    // here, so they depend on it.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace corvane::cli
