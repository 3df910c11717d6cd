#include "protocol/ListingConversion.h"

#include <cstdio>
#include <string_view>

namespace corvane {

namespace {

// ---- value rules ----------------------------------------------------------------------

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

// Which models write the alternative entry instead of the first one.
enum class TargetModels : uint8_t {
    All,             // always the first entry
    AltOn6And7,      // the alternative on models 6 and 7
    AltOn6To7And10,  // the alternative on models 6, 7, 10 and 11
    AltOnOdd,        // the alternative on the Zebra-emulation models
    OnlyModel0,      // the first entry on model 0, nothing elsewhere
};

struct RuleTarget {
    std::string_view rule;  // the value rule of the same position, for the reader
    int16_t entry;
    int16_t alternative;
    TargetModels models;
    OutputForm form;
};

using F = OutputForm;
using T = TargetModels;

// clang-format off
constexpr RuleTarget RULE_TARGETS[VALUE_RULE_COUNT] = {
    {"PAPER POSITION", 45, -1, T::All, F::Length},  // 0
    {"MACH CUT POS", 100, -1, T::All, F::Integer},  // 1
    {"SEE THROUGH SENSOR", 104, 106, T::AltOn6And7, F::Tenths},  // 2
    {"MACH HOR POS", 102, -1, T::All, F::Integer},  // 3
    {"MACH PEEL POS", 101, -1, T::All, F::Integer},  // 4
    {"REFLECT SENSOR", 105, 107, T::AltOn6And7, F::Tenths},  // 5
    {"MACH TEAR POS", 99, -1, T::All, F::Integer},  // 6
    {"REFLECT SENSOR POSITION", 94, 96, T::AltOn6And7, F::Integer},  // 7
    {"THROUGH SENSOR POSITION", 93, 95, T::AltOn6And7, F::Integer},  // 8
    {"CONTINUOUS MEDIA LENGTH", 6, -1, T::All, F::Length},  // 9
    {"HORIZONTAL SHIFT", 8, -1, T::All, F::Length},  // 10
    {"PRINT DARKNESS", 2, -1, T::All, F::Integer},  // 11
    {"DARKNESS ADJUST", 3, -1, T::All, F::Integer},  // 12
    {"SMALL MEDIA LENGTH", 17, -1, T::All, F::Length},  // 13
    {"VERTICAL POSITION", 7, -1, T::All, F::Length},  // 14
    {"MAX MEDIA LENGTH", 25, -1, T::All, F::Length},  // 15
    {"SENSOR LEVEL", 19, -1, T::All, F::Tenths},  // 16
    {"SERIAL NUMBER", 134, -1, T::All, F::Text},  // 17
    {"HEAD CHECK START POS", 129, -1, T::All, F::HeadCheck},  // 18
    {"HEAD CHECK STOP POS", 130, -1, T::All, F::HeadCheck},  // 19
    {"KEYBOARD LOCK", 27, -1, T::All, F::Choice},  // 20
    {"PAPER END LEVEL", 20, -1, T::All, F::Thousandths},  // 21
    {"ADJ THROUGH SENSOR", 108, -1, T::All, F::Tenths},  // 22
    {"ADJ REFLECT SENSOR", 109, -1, T::All, F::Tenths},  // 23
    {"ADJ THROUGH SENSOR POSITION", 97, -1, T::All, F::Integer},  // 24
    {"ADJ REFLECT SENSOR POSITION", 98, -1, T::All, F::Integer},  // 25
    {"FIX THROUGH CAL LEVEL", 116, -1, T::All, F::Thousandths},  // 26
    {"FIX REFLECT CAL LEVEL", 117, -1, T::All, F::Thousandths},  // 27
    {"FIX SENSNONE CAL LEVEL", 118, -1, T::All, F::Thousandths},  // 28
    {"ADJ THROUGH CAL LEVEL", 113, 119, T::AltOn6To7And10, F::Thousandths},  // 29
    {"ADJ REFLECT CAL LEVEL", 114, 120, T::AltOn6To7And10, F::Thousandths},  // 30
    {"ADJ SENSNONE CAL LEVEL", 115, 121, T::AltOn6To7And10, F::Thousandths},  // 31
    {"VERTICAL IMAGE SHIFT", 9, 10, T::AltOnOdd, F::LengthOrInteger},  // 32
    {"REWINDER AUTO ONLINE DELAY", 42, -1, T::All, F::Integer},  // 33
    {"REWINDER TORQUE", 43, -1, T::All, F::Integer},  // 34
    {"PEEL WAIT DELAY", 44, -1, T::All, F::Tenths},  // 35
    {"TOP FORM LENGTH", 15, -1, T::All, F::Length},  // 36
    {"NETWORK ADDRESS", 72, -1, T::All, F::Address4},  // 37
    {"SUBNET MASK", 73, -1, T::All, F::Address4},  // 38
    {"GATEWAY ADDRESS", 74, -1, T::All, F::Address4},  // 39
    {"WLAN CHANNEL", 78, -1, T::All, F::Integer},  // 40
    {"WLAN SSID", 79, -1, T::All, F::Text},  // 41
    {"WLAN WEP KEY 1", 82, -1, T::All, F::Text},  // 42
    {"WLAN WEP KEY 2", 83, -1, T::All, F::Text},  // 43
    {"WLAN WEP KEY 3", 84, -1, T::All, F::Text},  // 44
    {"WLAN WEP KEY 4", 85, -1, T::All, F::Text},  // 45
    {"WLAN PSK", 86, -1, T::All, F::Text},  // 46
    {"EAP USER NAME", 88, -1, T::All, F::Text},  // 47
    {"EAP PASSWORD", 89, -1, T::All, F::Text},  // 48
    {"EAP ANONYMOUS NAME", 92, -1, T::All, F::Text},  // 49
    {"HEAD CLEAN MESSAGE", 137, -1, T::All, F::Integer},  // 50
    {"STANDBY TIMER", 29, -1, T::All, F::Integer},  // 51
    {"FIX REFLECT SENSOR", 107, -1, T::OnlyModel0, F::Tenths},  // 52
    {"FIX REFLECT SENSOR POSITION", 96, -1, T::OnlyModel0, F::Integer},  // 53
    {"AUTO SIDE SHIFT", 11, -1, T::All, F::Integer},  // 54
    {"SYMBOL SET", 18, -1, T::All, F::Choice},  // 55
    {"IPV4 ADDRESS", 51, -1, T::All, F::Address4},  // 56
    {"IPV4 SUBNET MASK", 52, -1, T::All, F::Address4},  // 57
    {"IPV4 GATEWAY", 53, -1, T::All, F::Address4},  // 58
    {"HOST NAME", 55, -1, T::All, F::Text},  // 59
    {"PORT NUMBER", 56, -1, T::All, F::Integer},  // 60
    {"TIMEOUT", 57, -1, T::All, F::Integer},  // 61
    {"IPV6 ADDRESS", 62, -1, T::All, F::Address6},  // 62
    {"IPV6 PREFIX LENGTH", 63, -1, T::All, F::Integer},  // 63
    {"IPV6 GATEWAY", 64, -1, T::All, F::Address6},  // 64
    {"TT HOT HEATRATE ADJUST", 124, -1, T::All, F::Tenths},  // 65
    {"TT COLD HEATRATE ADJUST", 125, -1, T::All, F::Tenths},  // 66
    {"DT HOT HEATRATE ADJUST", 126, -1, T::All, F::Tenths},  // 67
    {"DT COLD HEATRATE ADJUST", 127, -1, T::All, F::Tenths},  // 68
};
// clang-format on

bool isOneOf(PrinterModel model, std::initializer_list<PrinterModel> models) {
    for (const PrinterModel m : models) {
        if (m == model) return true;
    }
    return false;
}

std::string formatted(const char* format, double number) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, number);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string integerText(int32_t number) {
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, "%d", number);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string dottedText(const std::array<uint8_t, 16>& bytes) {
    char buffer[20];
    const int length =
        std::snprintf(buffer, sizeof buffer, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string groupsText(const std::array<uint8_t, 16>& bytes) {
    char buffer[48];
    const int length = std::snprintf(
        buffer, sizeof buffer, "%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x",
        bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9],
        bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

void writeLength(ConfigItem& item, int32_t number, int32_t altUnit) {
    item.value = altUnit == 1 ? formatted("%.1f", number / 10.0) : formatted("%.2f", number / 100.0);
    item.unitIndex = altUnit;
}

void writeRuleValue(ConfigItem& item, OutputForm form, const RuleValue& value, const RuleState& state,
                    ParseMode mode, PrinterModel model) {
    switch (form) {
        case F::Integer: item.value = integerText(value.number); break;
        case F::Tenths: item.value = formatted("%.1f", value.number / 10.0); break;
        case F::Thousandths: item.value = formatted("%.2f", value.number / 1000.0); break;
        case F::Length: writeLength(item, value.number, state.altUnit); break;
        case F::LengthOrInteger:
            if (model % 2 == 0) {
                writeLength(item, value.number, state.altUnit);
            } else {
                item.value = integerText(value.number);
            }
            break;
        case F::HeadCheck:
            item.value = integerText(value.number);
            if (mode == PARSE_LOAD) item.unitIndex = state.altUnit;
            break;
        case F::Address4:
            if (mode == PARSE_LOAD) item.value = dottedText(value.address);
            break;
        case F::Address6:
            if (mode == PARSE_LOAD) item.value = groupsText(value.address);
            break;
        case F::Choice: item.choiceIndex = value.number; break;
        case F::Text:
            if (mode == PARSE_LOAD) item.value = value.text;
            break;
    }
}

// ---- enumerations ---------------------------------------------------------------------

enum class EnumerationCheck : uint8_t {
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

constexpr int EMULATION_SELECT_ENTRY = 33;
// clang-format off
constexpr EnumerationRoute ENUMERATION_ROUTES[] = {
    {"RS-232C BAUD", 65, EnumerationCheck::BaudPosition},
    {"EMULATION SELECT", EMULATION_SELECT_ENTRY, EnumerationCheck::EmulationSelect},
    {"MACHINE EMULATION CODE", EMULATION_SELECT_ENTRY, EnumerationCheck::MachineEmulationCode},
    {"PRINT SPEED", 1, EnumerationCheck::PrintSpeed},
    {"FUNCTION SELECT", 38, EnumerationCheck::FunctionSelect},
    {"RIBBON END DETECTION", 131, EnumerationCheck::RibbonEndDetection},
    {"DOUBLE HEAT", 123, EnumerationCheck::None},
    {"DOUBLE HEAT MENU", -1, EnumerationCheck::None},
};
// clang-format on

// The baud codes in the order of the baud list.
constexpr uint8_t BAUD_CODES[] = {1, 2, 3, 5, 7, 8, 9};

// Fastest "PRINT SPEED" code per model with thermal transfer and with direct thermal.
constexpr uint8_t NO_SPEED_LIMIT = 255;
constexpr uint8_t FASTEST_SPEED_TT[MODEL_COUNT] = {4, 4, 4, 4, 2, 2, NO_SPEED_LIMIT, NO_SPEED_LIMIT,
                                                   4, 4, 4, 4};
constexpr uint8_t FASTEST_SPEED_DT[MODEL_COUNT] = {4, 4, 4, 4, 4, 4, NO_SPEED_LIMIT, NO_SPEED_LIMIT,
                                                   4, 4, 6, 6};
constexpr uint8_t PRINT_METHOD_DT = 1;

constexpr uint8_t CODE_ZEBRA = 1;
constexpr uint8_t FUNCTION_SELECT_REWIND = 4;

// How a "RIBBON END DETECTION" code becomes a list position on each model.
enum class RibbonList : uint8_t {
    NormalSlow,         // code; codes above 1 show as 0
    QuickNormalSlow,    // code
    NormalSlowNoQuick,  // code - 1; "QUICK" is invalid
};
// clang-format off
constexpr RibbonList RIBBON_LISTS[MODEL_COUNT] = {
    RibbonList::NormalSlow,        RibbonList::NormalSlow,        RibbonList::NormalSlow,
    RibbonList::NormalSlow,        RibbonList::QuickNormalSlow,   RibbonList::QuickNormalSlow,
    RibbonList::NormalSlowNoQuick, RibbonList::NormalSlowNoQuick, RibbonList::QuickNormalSlow,
    RibbonList::QuickNormalSlow,   RibbonList::NormalSlowNoQuick, RibbonList::NormalSlowNoQuick};

struct EnumerationPlan {
    int16_t entry = -1;
    EnumerationCheck check = EnumerationCheck::None;
};
// clang-format on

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
    const size_t m = model >= 0 && model < MODEL_COUNT ? static_cast<size_t>(model) : 0;
    switch (check) {
        case EnumerationCheck::BaudPosition:
            for (size_t p = 0; p < std::size(BAUD_CODES); ++p) {
                if (BAUD_CODES[p] == code) return static_cast<int32_t>(p);
            }
            invalid = 1;
            return 0;
        case EnumerationCheck::EmulationSelect:
            // The Japanese list lacks "ZPL2" in front.
            return language == UiLanguage::Japanese ? code - 1 : code;
        case EnumerationCheck::PrintSpeed: {
            const int printMethod = FindPrintMethod();
            const bool directThermal =
                printMethod >= 0 && image.codes[static_cast<size_t>(printMethod)] == PRINT_METHOD_DT;
            const uint8_t fastest = directThermal ? FASTEST_SPEED_DT[m] : FASTEST_SPEED_TT[m];
            if (code > fastest) invalid = 1;
            return code;
        }
        case EnumerationCheck::FunctionSelect:
            if (code == FUNCTION_SELECT_REWIND && model != 6 && model != 7) invalid = 1;
            return code;
        case EnumerationCheck::RibbonEndDetection:
            switch (RIBBON_LISTS[m]) {
                case RibbonList::NormalSlow: return code > 1 ? 0 : code;
                case RibbonList::QuickNormalSlow: return code;
                case RibbonList::NormalSlowNoQuick:
                    if (code == 0) invalid = 1;
                    return code - 1;
            }
            return code;
        case EnumerationCheck::None:
        case EnumerationCheck::MachineEmulationCode: break;
    }
    return code;
}

void applyEnumeration(ConfigItem& item, int32_t position, int32_t invalid, ParseMode mode) {
    if (item.invalid == 0) item.invalid = invalid;
    if (mode == PARSE_LOAD) {
        item.selected = 1;
        item.choiceIndex = invalid == 1 ? 0 : position;
    }
}

}  // namespace

int ValueRuleTarget(int ruleIndex, PrinterModel model) {
    if (ruleIndex < 0 || ruleIndex >= VALUE_RULE_COUNT) return -1;
    const RuleTarget& target = RULE_TARGETS[ruleIndex];
    switch (target.models) {
        case T::All: return target.entry;
        case T::AltOn6And7: return isOneOf(model, {6, 7}) ? target.alternative : target.entry;
        case T::AltOn6To7And10: return isOneOf(model, {6, 7, 10, 11}) ? target.alternative : target.entry;
        case T::AltOnOdd: return model % 2 != 0 ? target.alternative : target.entry;
        case T::OnlyModel0: return model == 0 ? target.entry : -1;
    }
    return -1;
}

int EnumerationTarget(int enumerationIndex) {
    if (enumerationIndex < 0 || enumerationIndex >= ENUMERATION_COUNT) return -1;
    return EnumerationPlans()[static_cast<size_t>(enumerationIndex)].entry;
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
        if (plan.check == EnumerationCheck::MachineEmulationCode) {
            // Only stands in for an "EMULATION SELECT" that the listing did not carry;
            // otherwise it leaves no trace at all.
            if (language == UiLanguage::English && state.invalid == 0 && item.selected != 1 &&
                code == CODE_ZEBRA) {
                applyEnumeration(item, 0, 0, mode);
            }
            continue;
        }
        int32_t position = 0;
        if (state.invalid == 0)
            position = ListPosition(plan.check, code, image, catalogue.model, language, state.invalid);
        applyEnumeration(item, position, state.invalid, mode);
    }
}

void ConvertValueRules(const SettingsImage& image, const RuleStates& states, ConfigCatalogue& catalogue,
                       ParseMode mode) {
    static const RuleValue NOTHING{};
    for (size_t r = 0; r < states.size(); ++r) {
        const RuleState& state = states[r];
        if (state.found != 1) continue;
        const int entry = ValueRuleTarget(static_cast<int>(r), catalogue.model);
        if (entry < 0) continue;
        ConfigItem& item = catalogue.items[static_cast<size_t>(entry)];
        if (item.invalid == 0) item.invalid = state.invalid;
        if (state.invalid == 1 && mode != PARSE_LOAD) continue;
        const RuleValue& value = state.invalid == 1 ? NOTHING : image.values[r];
        writeRuleValue(item, RULE_TARGETS[r].form, value, state, mode, catalogue.model);
        if (mode == PARSE_LOAD) item.selected = 1;
    }
}

}  // namespace corvane
