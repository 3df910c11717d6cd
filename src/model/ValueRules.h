#pragma once
// The value rules: how each numeric, address and free-text item of a listing is read,
// brought into normal form, range-checked and stored.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/EntryNumbers.h"
#include "model/ListingLine.h"
#include "model/PrinterModel.h"
#include "model/ReadingProcedures.h"

namespace corvane {

constexpr int VALUE_RULE_COUNT = 69;

enum class RuleReading : uint8_t {
    Length,              // ReadLength; ranges[0] millimetres, ranges[1] every other unit
    PaperPosition,       // as Length; ranges[2], ranges[3] when FUNCTION SELECT allows more
    VerticalImageShift,  // even models as Length; odd models whole dots in ranges[2]
    Integer,             // field 1, no decimals, ranges[0]
    Tenths,              // field 1, one decimal, ranges[0] in tenths
    SensorLevel,         // ReadLength with any of its units, ranges[0]
    Volts,               // ReadVolts, ranges[0] in hundredths; stored in thousandths
    HeadCheckStart,      // "DOT" then dots: ranges[0]/[1] at 203/300 dpi, [2]/[3] on models 8, 9
    HeadCheckStop,
    KeyboardLock,   // "ON" or "OFF"
    IPv4Address,    // exactly 5 fields, parts in ranges[0]
    IPv6Address,    // exactly 17 fields, parts in ranges[0]
    Text,           // the line's text as written, text check up to maxLength
    UpperText,      // the line's text in upper case, text check up to maxLength
    UncheckedText,  // the line's text as written, only its length checked
    Digits,         // field 1, no decimals, ReadDigits, ranges[0]
    SymbolSet,      // field 1 as written, one of the symbol-set codes
};

struct ValueRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
    constexpr bool Holds(int32_t value) const { return value >= minimum && value <= maximum; }
};

// How an accepted value is written into its catalogue item.
enum class OutputForm : uint8_t {
    Integer,          // "%d"
    Tenths,           // number / 10, "%.1f"
    Thousandths,      // number / 1000, "%.2f"
    Length,           // by altUnit: tenths of mm "%.1f" or hundredths of inch "%.2f"; unitIndex
    LengthOrInteger,  // Length on the native models, Integer in Zebra emulation
    HeadCheck,        // "%d"; unitIndex in load mode
    Address4,         // load mode only: dotted
    Address6,         // load mode only: eight groups of four hexadecimal digits
    Choice,           // choiceIndex
    Text,             // load mode only
};

// On which models a rule writes its alternative entry instead of its first one.
enum class TargetChoice : uint8_t {
    Always,                   // the first entry on every model
    FixedSensorPair,          // the alternative where the model has the fixed sensor pairs
    LaterCalLevel,            // the alternative where the model has the later cal levels
    ZebraEmulation,           // the alternative in Zebra emulation
    OnlyWithFixReflectItems,  // the first entry where the model has the FIX REFLECT items, else none
};

constexpr int16_t NO_ENTRY = -1;

// The catalogue item an accepted value goes into, and its form there.
struct RuleTarget {
    EntryNumber entry;
    OutputForm form;
    TargetChoice choice = TargetChoice::Always;
    int16_t alternative = NO_ENTRY;
};

// One row per rule: how the parser recognises and reads the value, and where the value goes.
struct ValueRule {
    std::string_view name;  // upper case; compared with field 0 ignoring ASCII case
    RuleReading reading;
    std::array<ValueRange, 4> ranges;  // meaning by reading, see RuleReading
    uint8_t maxLength;                 // texts: bytes allowed
    RuleTarget target;
};

// In the order the parser searches them; the position is the rule's index in its states.
extern const std::array<ValueRule, VALUE_RULE_COUNT> VALUE_RULES;

// Position of the rule named exactly `upperName`; -1 when none is.
int FindValueRule(std::string_view upperName);

// The catalogue entry rule `ruleIndex` writes on `model`, or -1 when it writes none there.
int ValueRuleTarget(int ruleIndex, PrinterModel model);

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
