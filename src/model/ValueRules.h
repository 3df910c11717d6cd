#pragma once
// The value rules: how each numeric, address and free-text item of a listing is read,
// brought into normal form, range-checked and stored.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/ListingLine.h"
#include "model/PrinterModel.h"
#include "model/ReadingProcedures.h"

namespace corvane {

constexpr int VALUE_RULE_COUNT = 69;

enum class RuleReading : uint8_t {
    Length,              // readLength; ranges[0] millimetres, ranges[1] every other unit
    PaperPosition,       // as Length; ranges[2], ranges[3] when FUNCTION SELECT allows more
    VerticalImageShift,  // even models as Length; odd models whole dots in ranges[2]
    Integer,             // field 1, no decimals, ranges[0]
    Tenths,              // field 1, one decimal, ranges[0] in tenths
    SensorLevel,         // readLength with any of its units, ranges[0]
    Volts,               // readVolts, ranges[0] in hundredths; stored in thousandths
    HeadCheckStart,      // "DOT" then dots: ranges[0]/[1] at 203/300 dpi, [2]/[3] on models 8, 9
    HeadCheckStop,
    KeyboardLock,   // "ON" or "OFF"
    IPv4Address,    // exactly 5 fields, parts in ranges[0]
    IPv6Address,    // exactly 17 fields, parts in ranges[0]
    Text,           // field 1 as written, text check up to maxLength
    UpperText,      // field 1 in upper case, text check up to maxLength
    UncheckedText,  // field 1 as written, only its length checked
    Digits,         // field 1, no decimals, readDigits, ranges[0]
    SymbolSet,      // field 1 as written, one of the symbol-set codes
};

struct ValueRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
    constexpr bool holds(int32_t value) const { return value >= minimum && value <= maximum; }
};

struct ValueRule {
    std::string_view name;  // compared with the upper-case field 0
    RuleReading reading;
    std::array<ValueRange, 4> ranges;  // meaning by reading, see RuleReading
    uint8_t maxLength;                 // texts: bytes allowed
};

// In the order the parser searches them; the position is the rule's index in its states.
extern const std::array<ValueRule, VALUE_RULE_COUNT> VALUE_RULES;

// Position of the rule named exactly `upperName`; -1 when none is.
int FindValueRule(std::string_view upperName);

// A value as the rule stores it: a number in the rule's fixed unit (or a list position),
// the bytes of an address, or a text.
struct RuleValue {
    int32_t number = 0;
    std::array<uint8_t, 16> address{};
    std::string text;
};

// What a rule reads besides the line.
struct RuleContext {
    PrinterModel model = 0;
    int32_t functionSelectCode = 255;  // the FUNCTION SELECT code stored so far; 255 none
    // Whether HEAD CHECK START POS / STOP POS may come as 300 dpi (1) or not.
    std::array<int32_t, 2> headCheck300Allowed{1, 1};
};

// Runs rule `ruleIndex` on `line`. On acceptance stores the value into `stored` and
// returns true; a rejected value leaves `stored` as it was. `unitCode` gets the unit the
// rule saw, or stays UNIT_NONE.
bool ApplyValueRule(int ruleIndex, const ListingLine& line, const RuleContext& context, RuleValue& stored,
                    int32_t& unitCode);

}  // namespace corvane
