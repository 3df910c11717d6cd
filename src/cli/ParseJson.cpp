/*
 * Serialises the parser's answer and the whole catalogue as compact JSON.
 */
#include "cli/ParseJson.h"

#include <nlohmann/json.hpp>

#include "base/TextEncoding.h"

namespace corvane::cli {

std::string ParseResultJson(int32_t result, const ConfigCatalogue& catalogue) {
    // Keys in the order the contract lists them.
    using Json = nlohmann::ordered_json;
    Json items = Json::array();
    // Every item is written, selected or not, and without a name: its position in the array is its
    // catalogue index, so leaving one out would shift all that follow.
    for (const ConfigItem& item : catalogue.items) {
        items.push_back(Json{{"selected", item.selected},
                             {"value", Latin1ToUtf8(item.value)},
                             {"unit", Latin1ToUtf8(item.unit)},
                             {"invalid", item.invalid},
                             {"choiceIndex", item.choiceIndex},
                             {"unitIndex", item.unitIndex}});
    }
    const Json json{{"result", result},
                    {"unrecognisedLineNumber", Latin1ToUtf8(catalogue.unrecognisedLineNumber)},
                    {"unrecognisedLineText", Latin1ToUtf8(catalogue.unrecognisedLineText)},
                    {"items", std::move(items)}};
    // A plain dump() throws on invalid UTF-8, which is why each catalogue text goes through
    // Latin1ToUtf8 first.
    return json.dump();
}

}  // namespace corvane::cli
