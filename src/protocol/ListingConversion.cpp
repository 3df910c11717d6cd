#include "protocol/ListingConversion.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "base/ScaledDecimal.h"
#include "model/ListingEnumerations.h"
#include "model/ModelTraits.h"
#include "model/ValueRules.h"

namespace corvane {

namespace {

// ---- value rules ----------------------------------------------------------------------

using F = OutputForm;

// Numbers in the printer's forms, written over `text` (whose buffer is reused).
void WriteInteger(std::string& text, int32_t number) {
    // The longest int32_t, "-2147483648", takes 11 characters.
    char buffer[16];
    text.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
}

void WriteDotted(std::string& text, const std::array<uint8_t, 16>& bytes) {
    // Only the first four of the sixteen bytes are used. Four numbers of three digits and three
    // dots make 15 characters, and no terminator is needed because assign gets both ends.
    char buffer[16];
    char* end = buffer;
    for (size_t k = 0; k < 4; ++k) {
        if (k > 0) *end++ = '.';
        end = std::to_chars(end, buffer + sizeof buffer, bytes[k]).ptr;
    }
    text.assign(buffer, end);
}

// Eight groups of four lower-case hexadecimal digits, ":" between them.
void WriteGroups(std::string& text, const std::array<uint8_t, 16>& bytes) {
    constexpr char DIGITS[] = "0123456789abcdef";
    // Exactly 32 digits and 7 colons. Zeros are never shortened, so the length is fixed: the bytes
    // 0x0A and 0x1F give the group "0a1f".
    char buffer[39];
    char* end = buffer;
    for (size_t k = 0; k < bytes.size(); ++k) {
        if (k > 0 && k % 2 == 0) *end++ = ':';
        *end++ = DIGITS[bytes[k] >> 4];
        *end++ = DIGITS[bytes[k] & 0xF];
    }
    text.assign(buffer, end);
}

void WriteLength(ConfigItem& item, int32_t number, int32_t altUnit) {
    if (altUnit == 1) {
        WriteScaledDecimal(item.value, number, 1, 1);
    } else {
        WriteScaledDecimal(item.value, number, 2, 2);
    }
    item.unitIndex = altUnit;
}

void WriteRuleValue(ConfigItem& item, OutputForm form, const RuleValue& value, const RuleState& state,
                    ParseMode mode, PrinterModel model) {
    switch (form) {
        case F::Integer: WriteInteger(item.value, value.number); break;
        case F::Tenths: WriteScaledDecimal(item.value, value.number, 1, 1); break;
        case F::Thousandths: WriteScaledDecimal(item.value, value.number, 3, 2); break;
        case F::Length: WriteLength(item, value.number, state.altUnit); break;
        case F::LengthOrInteger:
            if (!TraitsOf(model).zebraEmulation) {
                WriteLength(item, value.number, state.altUnit);
            } else {
                WriteInteger(item.value, value.number);
            }
            break;
        case F::HeadCheck:
            WriteInteger(item.value, value.number);
            if (mode == PARSE_LOAD) item.unitIndex = state.altUnit;
            break;
        case F::Address4:
            if (mode == PARSE_LOAD) WriteDotted(item.value, value.address);
            break;
        case F::Address6:
            if (mode == PARSE_LOAD) WriteGroups(item.value, value.address);
            break;
        case F::Choice: item.choiceIndex = value.number; break;
        case F::Text:
            if (mode == PARSE_LOAD) item.value = value.text;
            break;
    }
}

// ---- enumerations ---------------------------------------------------------------------

enum class EnumerationCheck : uint8_t {
    // The code itself is the list position.
    None,
    BaudPosition,
    EmulationSelect,
    MachineEmulationCode,
    PrintSpeed,
    FunctionSelect,
    RibbonEndDetection,
};

// Enumerations whose target is not the entry of the same name, or whose position needs more
// than the code.
struct EnumerationRoute {
    std::string_view name;
    int16_t entry;  // -1: writes nothing
    EnumerationCheck check;
};

// clang-format off
constexpr EnumerationRoute ENUMERATION_ROUTES[] = {
    {"RS-232C BAUD", RS232C_BAUD_ENTRY, EnumerationCheck::BaudPosition},
    {"EMULATION SELECT", EMULATION_SELECT_ENTRY, EnumerationCheck::EmulationSelect},
    {"MACHINE EMULATION CODE", EMULATION_SELECT_ENTRY, EnumerationCheck::MachineEmulationCode},
    {"PRINT SPEED", PRINT_SPEED_ENTRY, EnumerationCheck::PrintSpeed},
    {"FUNCTION SELECT", FUNCTION_SELECT_ENTRY, EnumerationCheck::FunctionSelect},
    {"RIBBON END DETECTION", RIBBON_END_DETECTION_ENTRY, EnumerationCheck::RibbonEndDetection},
    {"DOUBLE HEAT", DOUBLE_HEAT_MENU_ENTRY, EnumerationCheck::None},
    {"DOUBLE HEAT MENU", NO_ENTRY, EnumerationCheck::None},
};
// clang-format on

// The baud codes in the order of the baud list.
constexpr uint8_t BAUD_CODES[] = {1, 2, 3, 5, 7, 8, 9};

constexpr uint8_t PRINT_METHOD_DT = 1;

constexpr uint8_t CODE_ZEBRA = 1;
constexpr uint8_t FUNCTION_SELECT_REWIND = 4;

// Where one enumeration goes, at the same index as in LISTING_ENUMERATIONS. The defaults make it
// write nothing.
struct EnumerationPlan {
    int16_t entry = NO_ENTRY;
    EnumerationCheck check = EnumerationCheck::None;
};

// Built once, on the first call, because the matching by name is too long to repeat for each
// parse. An enumeration with neither an entry of its name nor a route keeps NO_ENTRY and is
// skipped later.
const std::array<EnumerationPlan, ENUMERATION_COUNT>& EnumerationPlans() {
    // clang-format off
    static const std::array<EnumerationPlan, ENUMERATION_COUNT> plans = [] {
        std::array<EnumerationPlan, ENUMERATION_COUNT> built{};
        for (size_t e = 0; e < built.size(); ++e) {
            const std::string_view name = LISTING_ENUMERATIONS[e].name;
            for (size_t k = 0; k < ENTRY_DEFINITIONS.size(); ++k) {
                if (ENTRY_DEFINITIONS[k].name == name) {
                    built[e].entry = static_cast<int16_t>(k);
                    break;
                }
            }
            // Routes come after the search by name so that they override it, as "DOUBLE HEAT MENU"
            // needs in order to write nothing.
            for (const EnumerationRoute& route : ENUMERATION_ROUTES) {
                if (route.name == name) built[e] = {route.entry, route.check};
            }
        }
        return built;
    }();
    // clang-format on
    return plans;
}

int FindPrintMethod() {
    static const int index = FindListingEnumeration("PRINT METHOD");
    return index;
}

// The list position of `code`; raises `invalid` where the model cannot have the code.
int32_t ListPosition(EnumerationCheck check, uint8_t code, const SettingsImage& image, PrinterModel model,
                     UiLanguage language, int32_t& invalid) {
    const ModelTraits& traits = TraitsOf(model);
    switch (check) {
        case EnumerationCheck::BaudPosition:
            // The codes have gaps, so the position is found by search: code 5 is position 3, and
            // code 4 is invalid.
            for (size_t p = 0; p < std::size(BAUD_CODES); ++p) {
                if (BAUD_CODES[p] == code) return static_cast<int32_t>(p);
            }
            invalid = 1;
            return 0;
        case EnumerationCheck::EmulationSelect:
            // The Japanese list lacks "ZPL2" in front.
            return language == UiLanguage::Japanese ? code - 1 : code;
        case EnumerationCheck::PrintSpeed: {
            // The print method is read from the image, not from the item, so it counts even if its
            // line came after the speed. If the current listing lacks it, the code of an earlier
            // parse decides.
            const int printMethod = FindPrintMethod();
            const bool directThermal =
                printMethod >= 0 && image.codes[static_cast<size_t>(printMethod)] == PRINT_METHOD_DT;
            // The model offers the speeds from code 0 on.
            const uint8_t speeds = directThermal ? traits.speedsDT : traits.speedsTT;
            // With five speeds, codes 0 to 4 pass and 5 is invalid.
            if (code >= speeds) invalid = 1;
            return code;
        }
        case EnumerationCheck::FunctionSelect:
            if (code == FUNCTION_SELECT_REWIND && !traits.rewinder) invalid = 1;
            return code;
        case EnumerationCheck::RibbonEndDetection:
            // The same code can mean another row on each kind of model: code 2 gives position 0, 2
            // and 1 in the three cases below. The -1 that code 0 yields in the last case is not
            // stored, because ApplyEnumeration replaces an invalid position by 0.
            switch (traits.ribbonEndChoices) {
                case RibbonEndChoices::NormalSlow: return code > 1 ? 0 : code;
                case RibbonEndChoices::QuickNormalSlow: return code;
                case RibbonEndChoices::NormalSlowNoQuick:
                    if (code == 0) invalid = 1;
                    return code - 1;
            }
            return code;
        case EnumerationCheck::None:
        // ConvertEnumerations deals with this check itself and does not call here for it.
        case EnumerationCheck::MachineEmulationCode: break;
    }
    return code;
}

// An invalid code still selects the item on loading, at the first list position, so the flag is
// what tells it from a real choice.
void ApplyEnumeration(ConfigItem& item, int32_t position, int32_t invalid, ParseMode mode) {
    // A flag once raised stays: a later valid result for the same item does not clear it, and
    // neither pass resets it.
    if (item.invalid == 0) item.invalid = invalid;
    if (mode == PARSE_LOAD) {
        item.selected = 1;
        item.choiceIndex = invalid == 1 ? 0 : position;
    }
}

}  // namespace

int EnumerationTarget(int enumerationIndex) {
    if (enumerationIndex < 0 || enumerationIndex >= ENUMERATION_COUNT) return -1;
    return EnumerationPlans()[static_cast<size_t>(enumerationIndex)].entry;
}

std::vector<std::string_view> NamesReadingInto(int entry, PrinterModel model) {
    std::vector<std::string_view> names;
    if (entry < 0 || entry >= ENTRY_COUNT) return names;
    const auto add = [&names](std::string_view name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    add(ENTRY_DEFINITIONS[static_cast<size_t>(entry)].name);
    for (int e = 0; e < ENUMERATION_COUNT; ++e)
        if (EnumerationTarget(e) == entry) add(LISTING_ENUMERATIONS[static_cast<size_t>(e)].name);
    for (int r = 0; r < VALUE_RULE_COUNT; ++r)
        if (ValueRuleTarget(r, model) == entry) add(VALUE_RULES[static_cast<size_t>(r)].name);
    if (entry == STANDBY_MODE_ENTRY && TraitsOf(model).lcdStandby) add(LCD_STANDBY_NAME);
    return names;
}

void ConvertEnumerations(const SettingsImage& image, EnumerationStates& states, ConfigCatalogue& catalogue,
                         ParseMode mode, UiLanguage language) {
    const auto& plans = EnumerationPlans();
    for (size_t e = 0; e < states.size(); ++e) {
        EnumerationState& state = states[e];
        if (state.found != 1) continue;
        const EnumerationPlan& plan = plans[e];
        if (plan.entry < 0) continue;
        ConfigItem& item = catalogue.items[static_cast<size_t>(plan.entry)];
        const uint8_t code = image.codes[e];
        // This looks at item.selected, which an "EMULATION SELECT" sets on loading, so that
        // enumeration has to come earlier in the table.
        if (plan.check == EnumerationCheck::MachineEmulationCode) {
            // Only stands in for an "EMULATION SELECT" that the listing did not carry;
            // otherwise it leaves no trace at all.
            if (language == UiLanguage::English && state.invalid == 0 && item.selected != 1 &&
                code == CODE_ZEBRA) {
                // Position 0 is "ZPL2", the front of the list outside the Japanese interface.
                ApplyEnumeration(item, 0, 0, mode);
            }
            continue;
        }
        // Stays 0 when the parser already rejected the line: the image then still holds an older
        // code, which must not be checked or shown.
        int32_t position = 0;
        if (state.invalid == 0)
            position = ListPosition(plan.check, code, image, catalogue.model, language, state.invalid);
        ApplyEnumeration(item, position, state.invalid, mode);
    }
}

void ConvertValueRules(const SettingsImage& image, const RuleStates& states, ConfigCatalogue& catalogue,
                       ParseMode mode) {
    // Stands in for the image's value when a loaded line was invalid, so that no value from an
    // earlier parse shows up in the item.
    static const RuleValue NOTHING{};
    for (size_t r = 0; r < states.size(); ++r) {
        const RuleState& state = states[r];
        if (state.found != 1) continue;
        const int entry = ValueRuleTarget(static_cast<int>(r), catalogue.model);
        if (entry < 0) continue;
        ConfigItem& item = catalogue.items[static_cast<size_t>(entry)];
        // Merged before the skip below, so that check mode reports the error too.
        if (item.invalid == 0) item.invalid = state.invalid;
        // Checking leaves an invalid entry's text as it was, ready to be corrected.
        if (state.invalid == 1 && mode != PARSE_LOAD) continue;
        const RuleValue& value = state.invalid == 1 ? NOTHING : image.values[r];
        WriteRuleValue(item, VALUE_RULES[r].target.form, value, state, mode, catalogue.model);
        if (mode == PARSE_LOAD) item.selected = 1;
    }
}

}  // namespace corvane
