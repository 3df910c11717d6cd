#pragma once
// The 84 symbol-set codes, in list order (list position = index).

#include <array>
#include <optional>
#include <string_view>

namespace corvane {

constexpr int SYMBOL_SET_COUNT = 84;
extern const std::array<std::string_view, SYMBOL_SET_COUNT> SYMBOL_SETS;
constexpr int DEFAULT_SYMBOL_SET_POSITION = 29;  // "PM"

// Case-sensitive lookup of a code's list position.
std::optional<int> SymbolSetPosition(std::string_view code);

}  // namespace corvane
