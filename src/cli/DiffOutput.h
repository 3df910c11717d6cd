#pragma once
// Item differences as diff prints them, and as send --verify reports what did not take.
//   text: one line per item, NAME<TAB>value in A<TAB>value in B, "-" where an item is absent
//   JSON: {"equal":true|false,"differences":[{"name":…,"a":…|null,"b":…|null}…],"compared":N}
//         ("compared", the items looked at, where the caller counted them)
// A credential's values are compared but shown as "(hidden)".

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/ItemComparison.h"

namespace corvane::cli {

std::string DifferenceLines(const std::vector<ItemDifference>& differences);

nlohmann::ordered_json DifferenceArray(const std::vector<ItemDifference>& differences);

// The whole JSON answer, ended by "\n".
std::string DifferenceJson(const std::vector<ItemDifference>& differences,
                           std::optional<size_t> compared = std::nullopt);

}  // namespace corvane::cli
