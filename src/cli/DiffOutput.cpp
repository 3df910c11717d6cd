/*
 * Renders item differences as a text listing or as JSON, with values put on one line through
 * OneLine in both. For JSON, DifferenceArray builds one object per difference, and DifferenceJson
 * wraps that array into a complete one-line answer.
 */
#include "cli/DiffOutput.h"

#include "cli/CommandLine.h"

namespace corvane::cli {

namespace {

// What a side shows of a value: on one line, safe for a terminal.
std::optional<std::string> Shown(const ItemDifference& difference, const std::optional<std::string>& value) {
    return ShownValue(difference, value, OneLine);
}

}  // namespace

std::string DifferenceLines(const std::vector<ItemDifference>& differences) {
    return DifferenceListing(differences, OneLine);
}

nlohmann::ordered_json DifferenceArray(const std::vector<ItemDifference>& differences) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const ItemDifference& difference : differences) {
        nlohmann::ordered_json entry{{"name", difference.name}};
        // An absent value becomes null rather than a string, so a reader can tell a missing item
        // from one whose value is empty.
        const auto side = [&](const std::optional<std::string>& value) -> nlohmann::ordered_json {
            const std::optional<std::string> shown = Shown(difference, value);
            return shown ? nlohmann::ordered_json(*shown) : nlohmann::ordered_json(nullptr);
        };
        entry["a"] = side(difference.a);
        entry["b"] = side(difference.b);
        array.push_back(std::move(entry));
    }
    return array;
}

std::string DifferenceJson(const std::vector<ItemDifference>& differences, std::optional<size_t> compared) {
    nlohmann::ordered_json answer{{"equal", differences.empty()},
                                  {"differences", DifferenceArray(differences)}};
    if (compared) answer["compared"] = *compared;
    // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw on them.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace corvane::cli
