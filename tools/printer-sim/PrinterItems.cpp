/*
 * Describes the printer's settings as rows of one constant table and answers questions about them
 * by model number. A row's position is its entry number, which PrinterConfig uses to index its own
 * arrays, so the row order is also the listing order. Model sets and factory values that differ by
 * model are short texts inside the rows. HasModel parses such a set on each call, and
 * FactoryValue, ListedName and HasRewind all decide through it. Nothing here changes at run time.
 */
#include "PrinterItems.h"

namespace corvane::sim {

namespace {

using K = ValueKind;

// The words the printer takes for its word items, in its own spelling.
// clang-format off
constexpr std::string_view GLOBAL_CONFIG_WORDS[] = {"CONFIG SET 1", "CONFIG SET 2", "CONFIG SET 3"};
// Order matters, as a model's speeds are the first so many words: a count of 5 offers "2 IPS" to
// "6 IPS", a count of 9 the whole list. A word put in front would shift the limit of every model.
constexpr std::string_view SPEED_WORDS[] = {"2 IPS", "3 IPS", "4 IPS", "5 IPS", "6 IPS", "7 IPS", "8 IPS", "9 IPS", "10 IPS"};
// AcceptWord compares the stored method with "DT" to choose the speed table and treats anything
// else as thermal transfer, so a new spelling here has to be made there as well.
constexpr std::string_view PRINT_METHOD_WORDS[] = {"DT", "TT"};
constexpr std::string_view WINDING_WORDS[] = {"OUTSIDE", "INSIDE"};
// The factory value comes from the table row, not from the first word here: this item starts as
// "REAR ADJ SENSOR". FactoryValue does not check it against the list, so the two spellings must be
// kept equal by hand, or a listing would not read back.
constexpr std::string_view SENSOR_SELECT_WORDS[] = {"FRONT FIXED SENSOR", "REAR ADJ SENSOR"};
constexpr std::string_view MEDIA_SENSOR_WORDS[] = {"SEE THROUGH", "REFLECT", "NONE"};
constexpr std::string_view OFF_ON[] = {"OFF", "ON"};
constexpr std::string_view ERROR_REPORTING_WORDS[] = {"ON PRINTING", "IMMEDIATE"};
// This setting stands alone: changing it converts no length, as each length item carries its own
// unit.
constexpr std::string_view METRIC_INCH_WORDS[] = {"MM", "INCH"};
constexpr std::string_view CONTROL_CODE_WORDS[] = {"ALT", "STD", "ALT-2"};
// ZPL2 is not in the list, so an "EMULATION SELECT" line cannot set it; ApplyValue sets it from a
// "MACHINE EMULATION CODE" line, and odd models start with it. "DM4" has to stay, because
// ApplyValue stores it without consulting this list.
constexpr std::string_view EMULATION_WORDS[] = {"DM4", "DMI", "DPP"};
constexpr std::string_view AUTO_DETECT_WORDS[] = {"ON", "OFF", "FULL AUTO"};
// One list serves all models; AcceptWord refuses "REWIND", by that spelling, where HasRewind
// answers false.
constexpr std::string_view FUNCTION_WORDS[] = {"OFF", "TEAR", "PEEL ON", "CUT ON", "REWIND"};
constexpr std::string_view CUTTER_TYPE_WORDS[] = {"STANDARD", "HEAVYDUTY"};
constexpr std::string_view CUTTER_ACTION_WORDS[] = {"BACKFEED", "THROUGH"};
constexpr std::string_view MODE_REPEAT_KEY_WORDS[] = {"LABEL SET", "LAST ONE", "DISABLED"};
constexpr std::string_view MENU_KEY_WORDS[] = {"REPEAT SET", "REPEAT ONE", "ENTERS MENU"};
constexpr std::string_view USB_CLASS_WORDS[] = {"PRINTER", "VCOM"};
constexpr std::string_view VCOM_PROTOCOL_WORDS[] = {"AUTO", "DTR", "X-ON"};
constexpr std::string_view TIMEOUT_ACTION_WORDS[] = {"CLOSE ALL", "MOVE NEXT"};
constexpr std::string_view SEND_BUFFER_WORDS[] = {"DISABLE", "ENABLE"};
// Matched as text, not as numbers: "09600" is refused.
constexpr std::string_view BAUD_WORDS[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
constexpr std::string_view PARITY_WORDS[] = {"NONE", "ODD", "EVEN"};
// The unit is part of the word, after a blank. With a tab instead, "8" alone would be the first
// field and be refused.
constexpr std::string_view DATA_BITS_WORDS[] = {"7 BITS", "8 BITS"};
constexpr std::string_view STOP_BITS_WORDS[] = {"1 BIT", "2 BITS"};
constexpr std::string_view NO_YES[] = {"NO", "YES"};
// Takes the same words as OFF_ON; the order within a list makes no difference except in
// SPEED_WORDS.
constexpr std::string_view ON_OFF[] = {"ON", "OFF"};
constexpr std::string_view AUTO_ON_OFF[] = {"AUTO", "ON", "OFF"};
constexpr std::string_view WLAN_MODE_WORDS[] = {"INFRASTRUCTURE", "AUTO", "AD-HOC"};
constexpr std::string_view ENCRYPTION_WORDS[] = {"NONE", "WEP", "WEP(SHARED KEY)", "WPA(TKIP)", "WPA(AES)", "WPA2(TKIP)", "WPA2(AES)"};
constexpr std::string_view WEP_KEY_ID_WORDS[] = {"KEY 1", "KEY 2", "KEY 3", "KEY 4"};
constexpr std::string_view EAP_AUTHENTICATION_WORDS[] = {"OPEN SYSTEM", "SHARED KEY", "EAP-MD5", "EAP-TLS", "EAP-TTLS", "EAP-PEAP", "EAP-FAST"};
constexpr std::string_view PEAP_FAST_WORDS[] = {"NONE", "PEAP LABEL0", "PEAP LABEL1", "PEAP V0", "PEAP V1", "FAST INLINE PROVISIONING"};
// Where case is ignored in matching, the stored value still takes the spelling written here:
// "MSCHAPV2" becomes "MSCHAPv2".
constexpr std::string_view INNER_AUTHENTICATION_WORDS[] = {"NONE", "MSCHAP", "MSCHAPv2", "PAP", "CHAP", "EAP-MD5", "EAP-MSCHAP", "EAP-MSCHAPv2", "EAP-TLS"};
constexpr std::string_view LOW_MEDIUM_HIGH[] = {"LOW", "MEDIUM", "HIGH"};
constexpr std::string_view DARKNESS_RATE_WORDS[] = {"HIGH", "LOW"};
constexpr std::string_view RIBBON_END_WORDS[] = {"QUICK", "NORMAL", "SLOW"};
constexpr std::string_view LAYOUT_WORDS[] = {"STANDARD", "REVERSED"};
constexpr std::string_view PREFERENCE_WORDS[] = {"DARKNESS", "SPEED"};
// The symbol set row is the one that asks for EXACT_CASE, so "pm" is refused where "PM" is taken.
constexpr std::string_view SYMBOL_SET_CODES[] = {
    "CP", "CU", "DN", "DT", "E1", "E2", "E5", "E6", "E7", "E9", "EH", "ER", "FR", "GR", "H0", "H8", "IT",
    "LG", "M8", "MC", "MS", "P9", "PB", "PC", "PD", "PE", "PG", "PH", "PI", "PM", "PR", "PT", "PU", "PV",
    "PY", "R8", "R9", "SP", "SW", "SY", "TS", "UK", "US", "VI", "VM", "VU", "W1", "WD", "WE", "WL", "WO",
    "WR", "WT", "EU", "JS", "SJ", "UC", "KS", "ZA", "ZB", "ZC", "ZD", "ZE", "ZF", "ZG", "ZH", "ZI", "ZJ",
    "ZK", "ZL", "ZM", "ZN", "ZO", "ZP", "ZQ", "ZR", "ZS", "ZT", "ZU", "ZV", "ZW", "ZX", "ZY", "ZZ"};
// clang-format on

// Print speeds offered from "2 IPS" on, by model, with thermal transfer and direct thermal.
constexpr int SPEEDS_TT[PRINTER_MODEL_COUNT] = {5, 5, 5, 5, 3, 3, 9, 9, 5, 5, 5, 5};
// Indexed by model number like SPEEDS_TT, and differs from it in four places: models 4 and 5 reach
// "4 IPS" with thermal transfer but "6 IPS" with direct thermal, models 10 and 11 "6 IPS" and "8
// IPS". No count in either table may exceed the nine words of SPEED_WORDS, because AcceptWord
// takes that many from its front.
constexpr int SPEEDS_DT[PRINTER_MODEL_COUNT] = {5, 5, 5, 5, 5, 5, 9, 9, 5, 5, 7, 7};
constexpr std::string_view REWIND_MODELS = "6-7";

}  // namespace

// Columns: name, fixed unit, kind, models, factory value, words, word case, listed as.
// clang-format off
constexpr std::array<PrinterItem, PRINTER_ITEM_COUNT> PRINTER_ITEMS{{
    {"GLOBAL CONFIG", "", K::Word, "all", "CONFIG SET 1", GLOBAL_CONFIG_WORDS},  // 0
    {"PRINT SPEED", "", K::Word, "all", "0-1 8-11=6 IPS|2-5=4 IPS|6-7=7 IPS", SPEED_WORDS},  // 1
    {"PRINT DARKNESS", "", K::Number, "all", "0-5 8-11=10|6-7=12"},  // 2
    {"DARKNESS ADJUST", "", K::Number, "all", "0"},  // 3
    {"PRINT METHOD", "", K::Word, "4-11", "TT", PRINT_METHOD_WORDS},  // 4
    {"RIBBON WINDING DIRECTION", "", K::Word, "4-5 8-9", "OUTSIDE", WINDING_WORDS},  // 5
    {"CONTINUOUS MEDIA LENGTH", "", K::Length, "all", "4.00"},  // 6
    {"VERTICAL POSITION", "", K::Length, "all", "0.00"},  // 7
    {"HORIZONTAL SHIFT", "", K::Length, "all", "0.00"},  // 8
    {"VERTICAL IMAGE SHIFT", "", K::Length, "even", "0.00"},  // 9
    {"VERTICAL IMAGE SHIFT", "\tDOTS", K::Number, "odd", "000"},  // 10
    {"AUTO SIDE SHIFT", "\tDOTS", K::Number, "0-1 8-11", "0"},  // 11
    {"SENSOR SELECT", "", K::Word, "6-7", "REAR ADJ SENSOR", SENSOR_SELECT_WORDS},  // 12
    {"MEDIA SENSOR", "", K::Word, "all", "SEE THROUGH", MEDIA_SENSOR_WORDS},  // 13
    {"TOP FORM SENSOR", "", K::Word, "0", "OFF", OFF_ON},  // 14
    {"TOP FORM LENGTH", "", K::Length, "0", "1.38"},  // 15
    {"SMALL MEDIA ADJUSTMENT", "", K::Word, "all", "OFF", OFF_ON},  // 16
    {"SMALL MEDIA LENGTH", "", K::Length, "all", "1.00"},  // 17
    {"SYMBOL SET", "", K::Word, "all", "PM", SYMBOL_SET_CODES, EXACT_CASE},  // 18
    {"SENSOR LEVEL", "\tV", K::Number, "all", "1.5"},  // 19
    {"PAPER END LEVEL", "\tV", K::Number, "all", "2.80"},  // 20
    {"ERROR REPORTING", "", K::Word, "all", "ON PRINTING", ERROR_REPORTING_WORDS},  // 21
    {"COVER OPEN SENSOR", "", K::Word, "6-7", "OFF", OFF_ON},  // 22
    {"BUZZER SELECT", "", K::Word, "all", "ON", OFF_ON},  // 23
    {"METRIC/INCH", "", K::Word, "all", "INCH", METRIC_INCH_WORDS},  // 24
    {"MAX MEDIA LENGTH", "", K::Length, "all", "10.00"},  // 25
    {"SETTINGS LOCK", "", K::Word, "all", "OFF", OFF_ON},  // 26
    {"KEYBOARD LOCK", "", K::Word, "all", "OFF", OFF_ON},  // 27
    {"STANDBY MODE", "", K::Word, "10-11", "ON", OFF_ON, ANY_CASE, {"LCD STANDBY", "10-11"}},  // 28
    {"STANDBY TIMER", "\tMIN", K::Number, "0-1 8-11", "5"},  // 29
    {"PAPER NEAR END STATUS", "", K::Word, "8-9", "ON", OFF_ON},  // 30
    {"PAPER NEAR END ALARM", "", K::Word, "8-9", "OFF", OFF_ON},  // 31
    {"CONTROL CODE", "", K::Word, "even", "ALT", CONTROL_CODE_WORDS},  // 32
    {"EMULATION SELECT", "", K::Emulation, "all", "even=DM4|odd=ZPL2", EMULATION_WORDS},  // 33
    {"EMULATION AUTO DETECT", "", K::Word, "all", "FULL AUTO", AUTO_DETECT_WORDS},  // 34
    {"MEDIA POWER UP", "", K::Word, "odd", "OFF", OFF_ON},  // 35
    {"CI LOCK", "", K::Word, "odd", "OFF", OFF_ON},  // 36
    {"AUTOCONFIGURE", "", K::Word, "all", "ON", OFF_ON},  // 37
    {"FUNCTION SELECT", "", K::Word, "all", "TEAR", FUNCTION_WORDS},  // 38
    {"CUTTER TYPE", "", K::Word, "6-7 10-11", "STANDARD", CUTTER_TYPE_WORDS},  // 39
    {"CUTTER ACTION", "", K::Word, "all", "BACKFEED", CUTTER_ACTION_WORDS},  // 40
    {"REWINDER AUTO ONLINE", "", K::Word, "6-7 10-11", "OFF", OFF_ON},  // 41
    {"REWINDER AUTO ONLINE DELAY", "\tSEC", K::Number, "6-7 10-11", "2"},  // 42
    {"REWINDER TORQUE", "", K::Number, "6-7 10-11", "4"},  // 43
    {"PEEL WAIT DELAY", "\tSEC", K::Number, "0-1 6-11", "0.1"},  // 44
    {"PAPER POSITION", "", K::Length, "all", "0.00"},  // 45
    {"MODE/REPEAT KEY", "", K::Word, "2-5 8-9", "DISABLED", MODE_REPEAT_KEY_WORDS},  // 46
    {"MENU KEY ACTION", "", K::Word, "0-1 6-7 10-11", "ENTERS MENU", MENU_KEY_WORDS},  // 47
    {"USB DEVICE CLASS", "", K::Word, "all", "PRINTER", USB_CLASS_WORDS},  // 48
    {"USB VCOM PROTOCOL", "", K::Word, "all", "AUTO", VCOM_PROTOCOL_WORDS},  // 49
    {"USB 2 HIGH SPEED", "", K::Word, "8-11", "ON", OFF_ON},  // 50
    {"IPV4 ADDRESS", "", K::Address4, "10-11", "0,0,0,0"},  // 51
    {"IPV4 SUBNET MASK", "", K::Address4, "10-11", "0,0,0,0"},  // 52
    {"IPV4 GATEWAY", "", K::Address4, "10-11", "0,0,0,0"},  // 53
    {"IPV4 DHCP", "", K::Word, "10-11", "ON", OFF_ON},  // 54
    {"HOST NAME", "", K::Number, "10-11", "10=LP-520 Print Server|11=LP-520z Print Server"},  // 55
    {"PORT NUMBER", "", K::Number, "10-11", "9100"},  // 56
    {"TIMEOUT", "\tSEC", K::Number, "10-11", "60"},  // 57
    {"TIMEOUT ACTION", "", K::Word, "10-11", "CLOSE ALL", TIMEOUT_ACTION_WORDS},  // 58
    {"SEND BUFFER DATA", "", K::Word, "10-11", "DISABLE", SEND_BUFFER_WORDS},  // 59
    {"IPV6", "", K::Word, "10-11", "ON", OFF_ON},  // 60
    {"IPV6 FIXED ADDRESS", "", K::Word, "10-11", "ON", OFF_ON},  // 61
    {"IPV6 ADDRESS", "", K::Address6, "10-11", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},  // 62
    {"IPV6 PREFIX LENGTH", "", K::Number, "10-11", "64"},  // 63
    {"IPV6 GATEWAY", "", K::Address6, "10-11", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},  // 64
    {"RS-232C BAUD", "", K::Word, "all", "9600", BAUD_WORDS},  // 65
    {"RS-232C PARITY", "", K::Word, "all", "NONE", PARITY_WORDS},  // 66
    {"RS-232C LENGTH", "", K::Word, "all", "8 BITS", DATA_BITS_WORDS},  // 67
    {"RS-232C STOP BIT", "", K::Word, "all", "1 BIT", STOP_BITS_WORDS},  // 68
    {"RS-232C X-ON", "", K::Word, "all", "YES", NO_YES},  // 69
    {"IEEE1284", "", K::Word, "all", "ON", ON_OFF},  // 70
    {"WEB MONITOR", "", K::Word, "all", "AUTO", AUTO_ON_OFF},  // 71
    {"NETWORK ADDRESS", "", K::Address4, "all", "0,0,0,0"},  // 72
    {"SUBNET MASK", "", K::Address4, "all", "0,0,0,0"},  // 73
    {"GATEWAY ADDRESS", "", K::Address4, "all", "0,0,0,0"},  // 74
    {"BOOTP", "", K::Word, "all", "ON", OFF_ON},  // 75
    {"DHCP", "", K::Word, "all", "ON", OFF_ON},  // 76
    {"WLAN MODE", "", K::Word, "all", "INFRASTRUCTURE", WLAN_MODE_WORDS},  // 77
    {"WLAN CHANNEL", "", K::Number, "all", "1"},  // 78
    {"WLAN SSID", "", K::Number, "all", ""},  // 79
    {"WLAN ENCRYPTION", "", K::Word, "all", "NONE", ENCRYPTION_WORDS},  // 80
    {"WLAN WEP KEY ID", "", K::Word, "all", "KEY 1", WEP_KEY_ID_WORDS},  // 81
    {"WLAN WEP KEY 1", "", K::Number, "all", ""},  // 82
    {"WLAN WEP KEY 2", "", K::Number, "all", ""},  // 83
    {"WLAN WEP KEY 3", "", K::Number, "all", ""},  // 84
    {"WLAN WEP KEY 4", "", K::Number, "all", ""},  // 85
    {"WLAN PSK", "", K::Number, "all", ""},  // 86
    {"EAP AUTHENTICATION", "", K::Word, "all", "OPEN SYSTEM", EAP_AUTHENTICATION_WORDS},  // 87
    {"EAP USER NAME", "", K::Number, "all", ""},  // 88
    {"EAP PASSWORD", "", K::Number, "all", ""},  // 89
    {"EAP PEAP/FAST OPTION", "", K::Word, "all", "NONE", PEAP_FAST_WORDS},  // 90
    {"EAP INNER AUTHENTICATION", "", K::Word, "all", "NONE", INNER_AUTHENTICATION_WORDS},  // 91
    {"EAP ANONYMOUS NAME", "", K::Number, "all", ""},  // 92
    {"THROUGH SENSOR POSITION", "\tDOTS", K::Number, "0-5 8-11", "0"},  // 93
    {"REFLECT SENSOR POSITION", "\tDOTS", K::Number, "0-5 8-11", "0"},  // 94
    {"THROUGH SENSOR POSITION", "\tDOTS", K::Number, "6-7", "0"},  // 95
    {"REFLECT SENSOR POSITION", "\tDOTS", K::Number, "0 6-7", "0", {}, ANY_CASE, {"FIX REFLECT SENSOR POSITION", "0"}},  // 96
    {"ADJ THROUGH SENSOR POSITION", "\tDOTS", K::Number, "6-7", "0"},  // 97
    {"ADJ REFLECT SENSOR POSITION", "\tDOTS", K::Number, "6-7", "0"},  // 98
    {"MACH TEAR POS", "\tDOTS", K::Number, "all", "0"},  // 99
    {"MACH CUT POS", "\tDOTS", K::Number, "all", "0"},  // 100
    {"MACH PEEL POS", "\tDOTS", K::Number, "all", "0"},  // 101
    {"MACH HOR POS", "\tDOTS", K::Number, "all", "8"},  // 102
    {"AUTOCAL MODE", "", K::Word, "all", "ON", OFF_ON},  // 103
    {"SEE THROUGH SENSOR", "\tV", K::Number, "0-5 8-11", "0.0"},  // 104
    {"REFLECT SENSOR", "\tV", K::Number, "0-5 8-11", "0.0"},  // 105
    {"SEE THROUGH SENSOR", "\tV", K::Number, "6-7", "0.0"},  // 106
    {"REFLECT SENSOR", "\tV", K::Number, "0 6-7", "0.0", {}, ANY_CASE, {"FIX REFLECT SENSOR", "0"}},  // 107
    {"ADJ THROUGH SENSOR", "\tV", K::Number, "6-7", "0.0"},  // 108
    {"ADJ REFLECT SENSOR", "\tV", K::Number, "6-7", "0.0"},  // 109
    {"SEETHROUGH SENSITIVITY", "", K::Word, "0-5 8-11", "LOW", LOW_MEDIUM_HIGH},  // 110
    {"REFLECT SENSITIVITY", "", K::Word, "0-5 8-11", "LOW", LOW_MEDIUM_HIGH},  // 111
    {"FIX REFLECT SENSITIVITY", "", K::Word, "0", "LOW", LOW_MEDIUM_HIGH},  // 112
    {"ADJ THROUGH CAL LEVEL", "\tV", K::Number, "0-5 8-9", "2.30"},  // 113
    {"ADJ REFLECT CAL LEVEL", "\tV", K::Number, "0-5 8-9", "2.10"},  // 114
    {"ADJ SENSNONE CAL LEVEL", "\tV", K::Number, "0-5 8-9", "2.05"},  // 115
    {"FIX THROUGH CAL LEVEL", "\tV", K::Number, "6-7", "2.30"},  // 116
    {"FIX REFLECT CAL LEVEL", "\tV", K::Number, "6-7", "2.10"},  // 117
    {"FIX SENSNONE CAL LEVEL", "\tV", K::Number, "6-7", "2.05"},  // 118
    {"ADJ THROUGH CAL LEVEL", "\tV", K::Number, "6-7 10-11", "2.30"},  // 119
    {"ADJ REFLECT CAL LEVEL", "\tV", K::Number, "6-7 10-11", "2.10"},  // 120
    {"ADJ SENSNONE CAL LEVEL", "\tV", K::Number, "6-7 10-11", "2.05"},  // 121
    {"DARKNESS RATE", "", K::Word, "all", "HIGH", DARKNESS_RATE_WORDS},  // 122
    {"DOUBLE HEAT MENU", "", K::Word, "all", "OFF", OFF_ON},  // 123
    {"TT HOT HEATRATE ADJUST", "\t%", K::Number, "10-11", "0.0"},  // 124
    {"TT COLD HEATRATE ADJUST", "\t%", K::Number, "10-11", "0.0"},  // 125
    {"DT HOT HEATRATE ADJUST", "\t%", K::Number, "10-11", "0.0"},  // 126
    {"DT COLD HEATRATE ADJUST", "\t%", K::Number, "10-11", "0.0"},  // 127
    {"POWERON HEAD CHECK", "", K::Word, "all", "ON", ON_OFF},  // 128
    {"HEAD CHECK START POS", "DOT", K::HeadCheck, "all", "1"},  // 129
    {"HEAD CHECK STOP POS", "DOT", K::HeadCheck, "all", "0-7 10-11=848|8-9=1344"},  // 130
    {"RIBBON END DETECTION", "", K::Word, "4-11", "NORMAL", RIBBON_END_WORDS},  // 131
    {"PARALLEL ERROR OUTPUT", "", K::Word, "all", "ON", ON_OFF},  // 132
    {"TOP FORM SENSING", "", K::Word, "0-1", "ON", ON_OFF},  // 133
    {"USB SERIAL NUMBER", "", K::UsbSerial, "all", "OFF"},  // 134
    {"AUTO EXEC PRINT", "", K::Word, "all", "ON", ON_OFF},  // 135
    {"CONFIG PRINT LAYOUT", "", K::Word, "all", "STANDARD", LAYOUT_WORDS},  // 136
    {"HEAD CLEAN MESSAGE", "\tM", K::Number, "all", "0"},  // 137
    {"PRINT PREFERENCE", "", K::Word, "all", "DARKNESS", PREFERENCE_WORDS},  // 138
}};
// clang-format on

static_assert(PRINTER_ITEMS[PRINT_SPEED].name == "PRINT SPEED" &&
              PRINTER_ITEMS[PRINT_METHOD].name == "PRINT METHOD");
// Entry constants are row positions, and a row added or removed higher up would shift the rows
// under them. These checks stop the build then, before AcceptWord could apply the rewind rule to
// another item.
static_assert(PRINTER_ITEMS[FUNCTION_SELECT].name == "FUNCTION SELECT");
static_assert(PRINTER_ITEMS[EMULATION_SELECT].name == "EMULATION SELECT");
// ApplyLine sends "DOUBLE HEAT" to this entry without a lookup, and AppendEntry adds a second line
// for it alone.
static_assert(PRINTER_ITEMS[DOUBLE_HEAT_MENU].name == "DOUBLE HEAT MENU");
// "SERIAL NUMBER" lines land on this entry, so its row must keep the UsbSerial kind, which is the
// one that handles that name.
static_assert(PRINTER_ITEMS[USB_SERIAL_NUMBER].name == "USB SERIAL NUMBER");
// Checks that the table is full: with fewer rows than PRINTER_ITEM_COUNT the language would
// quietly fill the end with empty entries.
static_assert(PRINTER_ITEMS.back().name == "PRINT PREFERENCE");

// Turns the models column into a set: "0-1 8-11" gives 0, 1, 8, 9, 10 and 11, and empty text gives
// none. Malformed text is not reported, so the column must keep to the forms handled here.
ModelSet ParseModels(std::string_view text) {
    ModelSet models;
    if (text == "all") return models.set();
    if (text == "none") return models;
    if (text == "even" || text == "odd") {
        for (int m = text == "odd" ? 1 : 0; m < PRINTER_MODEL_COUNT; m += 2)
            models.set(static_cast<size_t>(m));
        return models;
    }
    // Numbers and ranges "a-b", separated by blanks.
    size_t i = 0;
    // Each turn reads one number or range and then skips to the next blank, so the loop moves on
    // even past characters it does not know.
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        int first = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') first = first * 10 + (text[i++] - '0');
        // A single number is a range of one: "0 6-7" sets 0, then 6 and 7.
        int last = first;
        if (i < text.size() && text[i] == '-') {
            last = 0;
            ++i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') last = last * 10 + (text[i++] - '0');
        }
        // Models past the last are left out, and a range whose end is below its start sets
        // nothing.
        for (int m = first; m <= last && m < PRINTER_MODEL_COUNT; ++m) models.set(static_cast<size_t>(m));
        while (i < text.size() && text[i] != ' ') ++i;
    }
    return models;
}

// The range test comes first, so a negative or too large number never reaches the set; such a
// model has nothing, not even the items marked "all".
bool HasModel(std::string_view models, int model) {
    return model >= 0 && model < PRINTER_MODEL_COUNT && ParseModels(models).test(static_cast<size_t>(model));
}

// Reads the two forms of the factory column. Plain text holds for every model; otherwise groups of
// "models=value" are parted by "|" and the first group with the model wins. For model 4, "0-1
// 8-11=6 IPS|2-5=4 IPS|6-7=7 IPS" fails on the first group and gives "4 IPS" from the second.
std::string FactoryValue(const PrinterItem& item, int model) {
    // An "=" anywhere switches to the grouped form, so a plain value must not contain one.
    if (item.factory.find('=') == std::string_view::npos) return std::string(item.factory);
    std::string_view rest = item.factory;
    while (!rest.empty()) {
        const size_t bar = rest.find('|');
        const std::string_view group = rest.substr(0, bar);
        const size_t equals = group.find('=');
        if (equals != std::string_view::npos && HasModel(group.substr(0, equals), model))
            return std::string(group.substr(equals + 1));
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
    }
    // Reached when no group has the model: the host name row gives an empty value on model 0,
    // which lacks the item anyway.
    return {};
}

// Lets a model list an item under another name. On model 0 entries 94 and 96 are both "REFLECT
// SENSOR POSITION" in the table, so 96 is listed with "FIX" in front; on models 6 and 7, where 94
// is not enabled, 96 keeps the plain name. The result is a view of the item's text, not a copy.
std::string_view ListedName(const PrinterItem& item, int model) {
    if (!item.listedAs.name.empty() && HasModel(item.listedAs.models, model)) return item.listedAs.name;
    return item.name;
}

// An unknown model gets 0, which leaves AcceptWord an empty span, so it refuses each speed.
int SpeedCount(int model, bool directThermal) {
    if (model < 0 || model >= PRINTER_MODEL_COUNT) return 0;
    return directThermal ? SPEEDS_DT[model] : SPEEDS_TT[model];
}

bool HasRewind(int model) { return HasModel(REWIND_MODELS, model); }

// Hands out the full list whatever the model; the caller cuts it with SpeedCount. The words are
// constants, so the span stays valid.
std::span<const std::string_view> SpeedWords() { return SPEED_WORDS; }

}  // namespace corvane::sim
