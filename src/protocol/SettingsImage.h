#pragma once
// The listing parser's record of what a listing said, in the printer's own encoding, and
// the per-parse states that say which items a listing held.

#include <array>
#include <cstdint>

#include "model/ListingEnumerations.h"
#include "model/ValueRules.h"

namespace corvane {

enum ParseMode : int32_t {
    PARSE_CHECK = 0,  // our own command read back: mark invalid items, normalise numbers
    PARSE_LOAD = 1,   // a printer's listing or a settings file: select and fill the items
};

// "FUNCTION SELECT" not received in the current parse.
constexpr uint8_t NO_FUNCTION_SELECT = 255;

// Kept for the whole life of the parser: a cross-check against a field the current text does
// not set sees what an earlier parse stored there (zero before the first).
struct SettingsImage {
    std::array<uint8_t, ENUMERATION_COUNT> codes{};    // enumerations, in table order
    std::array<RuleValue, VALUE_RULE_COUNT> values{};  // value rules, in table order
};

struct EnumerationState {
    int32_t found = 0;
    int32_t invalid = 0;
};

struct RuleState {
    int32_t found = 0;
    int32_t invalid = 0;
    int32_t altUnit = 0;  // 1: the value came in the item's second unit ("MM", "300dpi")
};

using EnumerationStates = std::array<EnumerationState, ENUMERATION_COUNT>;
using RuleStates = std::array<RuleState, VALUE_RULE_COUNT>;

}  // namespace corvane
