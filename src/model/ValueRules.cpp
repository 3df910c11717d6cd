#include "model/ValueRules.h"

#include "base/TextHelpers.h"
#include "model/ListingNames.h"
#include "model/ModelTraits.h"
#include "model/SymbolSets.h"

namespace corvane {

namespace {

using R = RuleReading;
using F = OutputForm;
using W = TargetChoice;
constexpr ValueRange POSITION_DOTS{-256, 256};
// Compared with a number read to one decimal, so 33 stands for 3.3.
constexpr ValueRange SENSOR_TENTHS{0, 33};
// Keeps every address part within one byte, which the narrowing cast in ReadAddress depends on.
constexpr ValueRange ADDRESS_PART{0, 255};
// 0.01 to 3.30 volts. The check is made in hundredths; the stored numbers then run from 10 to
// 3300.
constexpr ValueRange CAL_LEVEL_HUNDREDTHS{1, 330};
constexpr ValueRange HEATRATE_TENTHS{-10, 10};
// Tenths of a millimetre, so 25.4 mm either way; SHIFT_INCH is the same distance in hundredths of
// an inch, 1.00. A change to one needs the matching change to the other.
constexpr ValueRange SHIFT_MM{-254, 254};
constexpr ValueRange SHIFT_INCH{-100, 100};
// The order is fixed by the indexing in ReadHeadCheck: 203 dpi then 300 dpi for the ordinary
// heads, followed by the same pair for the wide heads.
constexpr std::array<ValueRange, 4> HEAD_CHECK_DOTS{{{1, 848}, {1, 1264}, {1, 1344}, {1, 1984}}};

}  // namespace

// clang-format off
constexpr std::array<ValueRule, VALUE_RULE_COUNT> VALUE_RULES = {{
    {"PAPER POSITION", R::PaperPosition, {{SHIFT_MM, SHIFT_INCH, {0, 508}, {0, 200}}}, 0, {PAPER_POSITION_ENTRY, F::Length}},  // 0
    {"MACH CUT POS", R::Integer, {{POSITION_DOTS}}, 0, {MACH_CUT_POS_ENTRY, F::Integer}},  // 1
    {"SEE THROUGH SENSOR", R::Tenths, {{SENSOR_TENTHS}}, 0, {SEE_THROUGH_SENSOR_ENTRY, F::Tenths, W::FixedSensorPair, FIX_THROUGH_SENSOR_ENTRY}},  // 2
    {"MACH HOR POS", R::Integer, {{{-16, 32}}}, 0, {MACH_HOR_POS_ENTRY, F::Integer}},  // 3
    {"MACH PEEL POS", R::Integer, {{POSITION_DOTS}}, 0, {MACH_PEEL_POS_ENTRY, F::Integer}},  // 4
    {"REFLECT SENSOR", R::Tenths, {{SENSOR_TENTHS}}, 0, {REFLECT_SENSOR_ENTRY, F::Tenths, W::FixedSensorPair, FIX_REFLECT_SENSOR_ENTRY}},  // 5
    {"MACH TEAR POS", R::Integer, {{POSITION_DOTS}}, 0, {MACH_TEAR_POS_ENTRY, F::Integer}},  // 6
    {"REFLECT SENSOR POSITION", R::Integer, {{POSITION_DOTS}}, 0, {REFLECT_SENSOR_POSITION_ENTRY, F::Integer, W::FixedSensorPair, FIX_REFLECT_SENSOR_POSITION_ENTRY}},  // 7
    {"THROUGH SENSOR POSITION", R::Integer, {{POSITION_DOTS}}, 0, {THROUGH_SENSOR_POSITION_ENTRY, F::Integer, W::FixedSensorPair, FIX_THROUGH_SENSOR_POSITION_ENTRY}},  // 8
    {"CONTINUOUS MEDIA LENGTH", R::Length, {{{64, 8128}, {25, 3200}}}, 0, {CONTINUOUS_MEDIA_LENGTH_ENTRY, F::Length}},  // 9
    {"HORIZONTAL SHIFT", R::Length, {{SHIFT_MM, SHIFT_INCH}}, 0, {HORIZONTAL_SHIFT_ENTRY, F::Length}},  // 10
    {"PRINT DARKNESS", R::Integer, {{{0, 30}}}, 0, {PRINT_DARKNESS_ENTRY, F::Integer}},  // 11
    {"DARKNESS ADJUST", R::Integer, {{{-10, 10}}}, 0, {DARKNESS_ADJUST_ENTRY, F::Integer}},  // 12
    {"SMALL MEDIA LENGTH", R::Length, {{{64, 254}, {25, 100}}}, 0, {SMALL_MEDIA_LENGTH_ENTRY, F::Length}},  // 13
    {"VERTICAL POSITION", R::Length, {{SHIFT_MM, SHIFT_INCH}}, 0, {VERTICAL_POSITION_ENTRY, F::Length}},  // 14
    {"MAX MEDIA LENGTH", R::Length, {{{254, 12700}, {100, 5000}}}, 0, {MAX_MEDIA_LENGTH_ENTRY, F::Length}},  // 15
    {"SENSOR LEVEL", R::SensorLevel, {{SENSOR_TENTHS}}, 0, {SENSOR_LEVEL_ENTRY, F::Tenths}},  // 16
    {"SERIAL NUMBER", R::UpperText, {}, 32, {USB_SERIAL_NUMBER_ENTRY, F::Text}},  // 17
    {"HEAD CHECK START POS", R::HeadCheckStart, HEAD_CHECK_DOTS, 0, {HEAD_CHECK_START_POS_ENTRY, F::HeadCheck}},  // 18
    {"HEAD CHECK STOP POS", R::HeadCheckStop, HEAD_CHECK_DOTS, 0, {HEAD_CHECK_STOP_POS_ENTRY, F::HeadCheck}},  // 19
    {"KEYBOARD LOCK", R::KeyboardLock, {}, 8, {KEYBOARD_LOCK_ENTRY, F::Choice}},  // 20
    {"PAPER END LEVEL", R::Volts, {{{1, 300}}}, 0, {PAPER_END_LEVEL_ENTRY, F::Thousandths}},  // 21
    {"ADJ THROUGH SENSOR", R::Tenths, {{SENSOR_TENTHS}}, 0, {ADJ_THROUGH_SENSOR_ENTRY, F::Tenths}},  // 22
    {"ADJ REFLECT SENSOR", R::Tenths, {{SENSOR_TENTHS}}, 0, {ADJ_REFLECT_SENSOR_ENTRY, F::Tenths}},  // 23
    {"ADJ THROUGH SENSOR POSITION", R::Integer, {{POSITION_DOTS}}, 0, {ADJ_THROUGH_SENSOR_POSITION_ENTRY, F::Integer}},  // 24
    {"ADJ REFLECT SENSOR POSITION", R::Integer, {{POSITION_DOTS}}, 0, {ADJ_REFLECT_SENSOR_POSITION_ENTRY, F::Integer}},  // 25
    {"FIX THROUGH CAL LEVEL", R::Volts, {{CAL_LEVEL_HUNDREDTHS}}, 0, {FIX_THROUGH_CAL_LEVEL_ENTRY, F::Thousandths}},  // 26
    {"FIX REFLECT CAL LEVEL", R::Volts, {{CAL_LEVEL_HUNDREDTHS}}, 0, {FIX_REFLECT_CAL_LEVEL_ENTRY, F::Thousandths}},  // 27
    {"FIX SENSNONE CAL LEVEL", R::Volts, {{CAL_LEVEL_HUNDREDTHS}}, 0, {FIX_SENSNONE_CAL_LEVEL_ENTRY, F::Thousandths}},  // 28
    {"ADJ THROUGH CAL LEVEL", R::Volts, {{CAL_LEVEL_HUNDREDTHS}}, 0, {THROUGH_CAL_LEVEL_ENTRY, F::Thousandths, W::LaterCalLevel, ADJ_THROUGH_CAL_LEVEL_ENTRY}},  // 29
    {"ADJ REFLECT CAL LEVEL", R::Volts, {{CAL_LEVEL_HUNDREDTHS}}, 0, {REFLECT_CAL_LEVEL_ENTRY, F::Thousandths, W::LaterCalLevel, ADJ_REFLECT_CAL_LEVEL_ENTRY}},  // 30
    {"ADJ SENSNONE CAL LEVEL", R::Volts, {{CAL_LEVEL_HUNDREDTHS}}, 0, {SENSNONE_CAL_LEVEL_ENTRY, F::Thousandths, W::LaterCalLevel, ADJ_SENSNONE_CAL_LEVEL_ENTRY}},  // 31
    {"VERTICAL IMAGE SHIFT", R::VerticalImageShift, {{{0, 8128}, {0, 3200}, {-120, 120}}}, 0, {VERTICAL_IMAGE_SHIFT_ENTRY, F::LengthOrInteger, W::ZebraEmulation, VERTICAL_IMAGE_SHIFT_DOTS_ENTRY}},  // 32
    {"REWINDER AUTO ONLINE DELAY", R::Integer, {{{1, 10}}}, 0, {REWINDER_AUTO_ONLINE_DELAY_ENTRY, F::Integer}},  // 33
    {"REWINDER TORQUE", R::Integer, {{{1, 7}}}, 0, {REWINDER_TORQUE_ENTRY, F::Integer}},  // 34
    {"PEEL WAIT DELAY", R::Tenths, {{{1, 20}}}, 0, {PEEL_WAIT_DELAY_ENTRY, F::Tenths}},  // 35
    {"TOP FORM LENGTH", R::Length, {{{64, 1016}, {25, 400}}}, 0, {TOP_FORM_LENGTH_ENTRY, F::Length}},  // 36
    {"NETWORK ADDRESS", R::IPv4Address, {{ADDRESS_PART}}, 0, {NETWORK_ADDRESS_ENTRY, F::Address4}},  // 37
    {"SUBNET MASK", R::IPv4Address, {{ADDRESS_PART}}, 0, {SUBNET_MASK_ENTRY, F::Address4}},  // 38
    {"GATEWAY ADDRESS", R::IPv4Address, {{ADDRESS_PART}}, 0, {GATEWAY_ADDRESS_ENTRY, F::Address4}},  // 39
    {"WLAN CHANNEL", R::Integer, {{{1, 14}}}, 0, {WLAN_CHANNEL_ENTRY, F::Integer}},  // 40
    {"WLAN SSID", R::Text, {}, 32, {WLAN_SSID_ENTRY, F::Text}},  // 41
    {"WLAN WEP KEY 1", R::Text, {}, 28, {WLAN_WEP_KEY_1_ENTRY, F::Text}},  // 42
    {"WLAN WEP KEY 2", R::Text, {}, 28, {WLAN_WEP_KEY_2_ENTRY, F::Text}},  // 43
    {"WLAN WEP KEY 3", R::Text, {}, 28, {WLAN_WEP_KEY_3_ENTRY, F::Text}},  // 44
    {"WLAN WEP KEY 4", R::Text, {}, 28, {WLAN_WEP_KEY_4_ENTRY, F::Text}},  // 45
    {"WLAN PSK", R::UncheckedText, {}, 63, {WLAN_PSK_ENTRY, F::Text}},  // 46
    {"EAP USER NAME", R::Text, {}, 64, {EAP_USER_NAME_ENTRY, F::Text}},  // 47
    {"EAP PASSWORD", R::Text, {}, 64, {EAP_PASSWORD_ENTRY, F::Text}},  // 48
    {"EAP ANONYMOUS NAME", R::Text, {}, 64, {EAP_ANONYMOUS_NAME_ENTRY, F::Text}},  // 49
    {"HEAD CLEAN MESSAGE", R::Digits, {{{0, 9999999}}}, 0, {HEAD_CLEAN_MESSAGE_ENTRY, F::Integer}},  // 50
    {"STANDBY TIMER", R::Integer, {{{1, 99}}}, 0, {STANDBY_TIMER_ENTRY, F::Integer}},  // 51
    {"FIX REFLECT SENSOR", R::Tenths, {{SENSOR_TENTHS}}, 0, {FIX_REFLECT_SENSOR_ENTRY, F::Tenths, W::OnlyWithFixReflectItems}},  // 52
    {"FIX REFLECT SENSOR POSITION", R::Integer, {{POSITION_DOTS}}, 0, {FIX_REFLECT_SENSOR_POSITION_ENTRY, F::Integer, W::OnlyWithFixReflectItems}},  // 53
    {"AUTO SIDE SHIFT", R::Integer, {{{0, 15}}}, 0, {AUTO_SIDE_SHIFT_ENTRY, F::Integer}},  // 54
    {"SYMBOL SET", R::SymbolSet, {}, 2, {SYMBOL_SET_ENTRY, F::Choice}},  // 55
    {"IPV4 ADDRESS", R::IPv4Address, {{ADDRESS_PART}}, 0, {IPV4_ADDRESS_ENTRY, F::Address4}},  // 56
    {"IPV4 SUBNET MASK", R::IPv4Address, {{ADDRESS_PART}}, 0, {IPV4_SUBNET_MASK_ENTRY, F::Address4}},  // 57
    {"IPV4 GATEWAY", R::IPv4Address, {{ADDRESS_PART}}, 0, {IPV4_GATEWAY_ENTRY, F::Address4}},  // 58
    {"HOST NAME", R::Text, {}, 31, {HOST_NAME_ENTRY, F::Text}},  // 59
    {"PORT NUMBER", R::Integer, {{{9000, 9999}}}, 0, {PORT_NUMBER_ENTRY, F::Integer}},  // 60
    {"TIMEOUT", R::Integer, {{{0, 300}}}, 0, {TIMEOUT_ENTRY, F::Integer}},  // 61
    {"IPV6 ADDRESS", R::IPv6Address, {{ADDRESS_PART}}, 0, {IPV6_ADDRESS_ENTRY, F::Address6}},  // 62
    {"IPV6 PREFIX LENGTH", R::Integer, {{{1, 128}}}, 0, {IPV6_PREFIX_LENGTH_ENTRY, F::Integer}},  // 63
    {"IPV6 GATEWAY", R::IPv6Address, {{ADDRESS_PART}}, 0, {IPV6_GATEWAY_ENTRY, F::Address6}},  // 64
    {"TT HOT HEATRATE ADJUST", R::Tenths, {{HEATRATE_TENTHS}}, 0, {TT_HOT_HEATRATE_ADJUST_ENTRY, F::Tenths}},  // 65
    {"TT COLD HEATRATE ADJUST", R::Tenths, {{HEATRATE_TENTHS}}, 0, {TT_COLD_HEATRATE_ADJUST_ENTRY, F::Tenths}},  // 66
    {"DT HOT HEATRATE ADJUST", R::Tenths, {{HEATRATE_TENTHS}}, 0, {DT_HOT_HEATRATE_ADJUST_ENTRY, F::Tenths}},  // 67
    {"DT COLD HEATRATE ADJUST", R::Tenths, {{HEATRATE_TENTHS}}, 0, {DT_COLD_HEATRATE_ADJUST_ENTRY, F::Tenths}},  // 68
}};
// clang-format on

namespace {

// A missing row would leave a nameless rule; an alternative goes with the choices that use one.
constexpr bool RulesComplete() {
    for (const ValueRule& rule : VALUE_RULES) {
        const TargetChoice choice = rule.target.choice;
        const bool usesAlternative =
            choice == W::FixedSensorPair || choice == W::LaterCalLevel || choice == W::ZebraEmulation;
        // Comparing the two booleans catches both mistakes: a choice that needs an alternative but
        // has none, and an alternative given to a row that would ignore it, such as one with
        // Always.
        if (rule.name.empty() || usesAlternative != (rule.target.alternative != NO_ENTRY)) return false;
    }
    return true;
}
// Evaluated while compiling, so an incomplete table stops the build. The order of the rows is not
// checked here, although FindValueRule hands out indexes that rely on it.
static_assert(RulesComplete());

constexpr int32_t VOLT_STORE_FACTOR = 10;  // hundredths read, thousandths stored
constexpr int32_t FUNCTION_SELECT_OFF = 0;
constexpr int32_t FUNCTION_SELECT_REWIND = 4;
// Equals the default in RuleContext, so a context in which no code was filled in takes the branch
// that accepts either paper position range.
constexpr int32_t NO_FUNCTION_SELECT = 255;

// Field 0 carries the item's name, so a plain value is in field 1. The result is a whole number
// scaled by the decimals asked for: with one decimal, 1.5 is held as 15.
bool ReadField(const ListingLine& line, int decimals, int32_t& value) {
    return ReadScaledNumber(line.Field(1), decimals, value);
}

// Both bounds are inclusive. The range is checked before anything is written, which is how the
// readings keep the promise that a rejected value leaves `stored` alone.
bool AcceptNumber(int32_t value, ValueRange range, RuleValue& stored) {
    if (!range.Holds(value)) return false;
    stored.number = value;
    return true;
}

// A length in the millimetre range for "MM", else in the inch range ("INCH", "V", "DOTS").
bool ReadLengthInRanges(const ListingLine& line, ValueRange mm, ValueRange inch, RuleValue& stored,
                        int32_t& unitCode) {
    UnitReading reading;
    if (!ReadLength(line, reading)) return false;
    // The unit has to be known before the range can be picked, because the same number may fit
    // only one of them. For SMALL MEDIA LENGTH, 150 passes as 15.0 mm (64 to 254) but fails as
    // 1.50 inches (25 to 100).
    if (!AcceptNumber(reading.value, reading.unitCode == UNIT_MM ? mm : inch, stored)) return false;
    // Set only after acceptance, so a rejected length does not change the caller's unit either.
    unitCode = reading.unitCode;
    return true;
}

// Picks the allowed range from the FUNCTION SELECT code received earlier, so the outcome depends
// on the order of the listing's lines. In millimetres the normal range is -254 to 254 and the
// extended one 0 to 508: -50 fits only the former, 300 only the latter. Neither range contains the
// other, so "extended" does not mean that everything normal is also accepted.
bool ReadPaperPosition(const ValueRule& rule, const ListingLine& line, const RuleContext& context,
                       RuleValue& stored, int32_t& unitCode) {
    UnitReading reading;
    if (!ReadLength(line, reading)) return false;
    const bool mm = reading.unitCode == UNIT_MM;
    const ValueRange normal = mm ? rule.ranges[0] : rule.ranges[1];
    const ValueRange extended = mm ? rule.ranges[2] : rule.ranges[3];
    const int32_t function = context.functionSelectCode;
    bool accepted = false;
    // The rewind code counts here only on a model with a rewinder. On the other models it falls to
    // the next branch and is treated like a code that was never received.
    if (function == FUNCTION_SELECT_OFF ||
        (function == FUNCTION_SELECT_REWIND && TraitsOf(context.model).rewinder)) {
        accepted = extended.Holds(reading.value);
    } else if (function == NO_FUNCTION_SELECT || function == FUNCTION_SELECT_REWIND) {
        // Nothing usable received: either range may be meant.
        accepted = normal.Holds(reading.value) || extended.Holds(reading.value);
    } else {
        // Any other code means the normal range alone, so 300 in millimetres is rejected here.
        accepted = normal.Holds(reading.value);
    }
    if (!accepted) return false;
    stored.number = reading.value;
    unitCode = reading.unitCode;
    return true;
}

// The line names no resolution, so it is inferred from the size of the number. `slot` is 0 for the
// start position and 1 for the stop position, and selects the matching permission in the context.
bool ReadHeadCheck(const ValueRule& rule, int slot, const ListingLine& line, const RuleContext& context,
                   RuleValue& stored, int32_t& unitCode) {
    if (!EqualIgnoringAsciiCase(line.Field(1), "DOT")) return false;
    int32_t dots = 0;
    // The word "DOT" takes up field 1, which moves the number to field 2, unlike in most other
    // readings.
    if (!ReadScaledNumber(line.Field(2), 0, dots)) return false;
    const bool wideHead = TraitsOf(context.model).wideHead;
    const ValueRange at203 = rule.ranges[wideHead ? 2 : 0];
    const ValueRange at300 = rule.ranges[wideHead ? 3 : 1];
    // The 203 dpi range is tried first, so a number that fits both counts as 203 dpi. On an
    // ordinary head 848 gives UNIT_DOTS, while 900 gives UNIT_300_DPI if the slot permits it and
    // is rejected otherwise.
    if (at203.Holds(dots)) {
        unitCode = UNIT_DOTS;
    } else if (context.headCheck300Allowed[slot] == 1 && at300.Holds(dots)) {
        unitCode = UNIT_300_DPI;
    } else {
        return false;
    }
    stored.number = dots;
    return true;
}

// Reads an address given as decimal parts in separate fields, four for IPv4 and sixteen for IPv6,
// the latter one byte per field rather than hexadecimal groups.
bool ReadAddress(const ListingLine& line, int parts, ValueRange range, RuleValue& stored) {
    // The extra field is the item's name. Both missing and surplus parts reject the line.
    if (line.fieldCount != parts + 1) return false;
    // Filled locally and copied at the end, so a bad last part cannot leave half an address in
    // `stored`. An IPv4 address uses the first four bytes and the other twelve stay zero.
    std::array<uint8_t, 16> address{};
    for (int k = 0; k < parts; ++k) {
        const std::string_view part = line.Field(k + 1);
        for (const char c : part) {
            // Signs, blanks and decimal points are refused here, before the general number reader
            // gets to interpret them.
            if (c < '0' || c > '9') return false;
        }
        NumberReading reading;
        // The range check has to come before the cast: 256 would otherwise be cut down to 0.
        if (!ReadNumber(part, reading) || !range.Holds(reading.value)) return false;
        address[static_cast<size_t>(k)] = static_cast<uint8_t>(reading.value);
    }
    stored.address = address;
    return true;
}

// With `checkBytes` the text check judges the content and the length together; without it only the
// number of bytes counts, so an empty text is accepted too.
bool AcceptText(std::string_view text, const ValueRule& rule, bool checkBytes, RuleValue& stored) {
    if (checkBytes ? !PassesTextCheck(text, rule.maxLength) : text.size() > rule.maxLength) return false;
    stored.text.assign(text);
    return true;
}

}  // namespace

// The lookup covers listing names of several kinds, so the kind is tested before the index is used
// as a row of VALUE_RULES. The name is compared once more to insist on the exact spelling.
int FindValueRule(std::string_view upperName) {
    const ListingName* found = FindListingName(upperName);
    if (found == nullptr || found->kind != ListingNameKind::ValueRule || found->name != upperName) return -1;
    return found->index;
}

// Two rules can lead to the same entry: where a model has both the fixed sensor pairs and the FIX
// REFLECT items, REFLECT SENSOR and FIX REFLECT SENSOR both yield FIX_REFLECT_SENSOR_ENTRY. A
// caller therefore cannot take an entry as identifying its rule.
int ValueRuleTarget(int ruleIndex, PrinterModel model) {
    if (ruleIndex < 0 || ruleIndex >= VALUE_RULE_COUNT) return -1;
    const RuleTarget& target = VALUE_RULES[static_cast<size_t>(ruleIndex)].target;
    const ModelTraits& traits = TraitsOf(model);
    const int entry = target.entry;
    switch (target.choice) {
        case W::Always: return entry;
        case W::FixedSensorPair: return traits.fixedSensorPairs ? target.alternative : entry;
        case W::LaterCalLevel: return traits.laterCalLevels ? target.alternative : entry;
        case W::ZebraEmulation: return traits.zebraEmulation ? target.alternative : entry;
        // The one choice that can leave a valid rule without an entry; the result is then the same
        // -1 as for an index out of range.
        case W::OnlyWithFixReflectItems: return traits.fixReflectItems ? entry : NO_ENTRY;
    }
    return NO_ENTRY;
}

bool ApplyValueRule(int ruleIndex, const ListingLine& line, const RuleContext& context, RuleValue& stored,
                    int32_t& unitCode) {
    if (ruleIndex < 0 || ruleIndex >= VALUE_RULE_COUNT) return false;
    const ValueRule& rule = VALUE_RULES[static_cast<size_t>(ruleIndex)];
    const ValueRange range = rule.ranges[0];
    int32_t value = 0;
    switch (rule.reading) {
        case R::Length: return ReadLengthInRanges(line, rule.ranges[0], rule.ranges[1], stored, unitCode);
        case R::PaperPosition: return ReadPaperPosition(rule, line, context, stored, unitCode);
        case R::VerticalImageShift:
            if (!TraitsOf(context.model).zebraEmulation)
                return ReadLengthInRanges(line, rule.ranges[0], rule.ranges[1], stored, unitCode);
            return ReadField(line, 0, value) && AcceptNumber(value, rule.ranges[2], stored);
        case R::Integer: return ReadField(line, 0, value) && AcceptNumber(value, range, stored);
        case R::Tenths: return ReadField(line, 1, value) && AcceptNumber(value, range, stored);
        case R::SensorLevel: {
            UnitReading reading;
            if (!ReadLength(line, reading) || !AcceptNumber(reading.value, range, stored)) return false;
            unitCode = reading.unitCode;
            return true;
        }
        case R::Volts: {
            UnitReading reading;
            if (!ReadVolts(line, reading) || !range.Holds(reading.value)) return false;
            stored.number = reading.value * VOLT_STORE_FACTOR;
            unitCode = reading.unitCode;
            return true;
        }
        case R::HeadCheckStart: return ReadHeadCheck(rule, 0, line, context, stored, unitCode);
        case R::HeadCheckStop: return ReadHeadCheck(rule, 1, line, context, stored, unitCode);
        case R::KeyboardLock: {
            const std::string_view word = line.Field(1);
            if (word.empty() || word.size() > rule.maxLength) return false;
            if (EqualIgnoringAsciiCase(word, "ON")) return AcceptNumber(1, {0, 1}, stored);
            if (EqualIgnoringAsciiCase(word, "OFF")) return AcceptNumber(0, {0, 1}, stored);
            return false;
        }
        case R::IPv4Address: return ReadAddress(line, 4, range, stored);
        case R::IPv6Address: return ReadAddress(line, 16, range, stored);
        case R::Text: return AcceptText(line.Text(), rule, true, stored);
        case R::UpperText:
            // Upper case changes neither the length nor what is printable.
            if (!AcceptText(line.Text(), rule, true, stored)) return false;
            for (char& c : stored.text) c = ToUpperAscii(c);
            return true;
        case R::UncheckedText: return AcceptText(line.Text(), rule, false, stored);
        case R::Digits: {
            // Digits and blanks only: what the decimals check would also let through.
            uint32_t digits = 0;
            if (!ReadDigits(line.Field(1), digits)) return false;
            if (digits > static_cast<uint32_t>(range.maximum)) return false;
            return AcceptNumber(static_cast<int32_t>(digits), range, stored);
        }
        case R::SymbolSet: {
            if (line.fieldCount < 2) return false;
            const std::string_view code = line.Field(1);
            if (code.size() != rule.maxLength) return false;
            const auto position = SymbolSetPosition(code);
            return position && AcceptNumber(*position, {0, SYMBOL_SET_COUNT - 1}, stored);
        }
    }
    return false;
}

}  // namespace corvane
