/*
 * Turns the words of a listing into the printer's codes in two steps: FindListingEnumeration maps
 * an item name to a row position, and ListingCode then searches that row's choices for the word.
 * Rows hold spans onto the choice arrays above them, which have static storage, and several rows
 * share one array. The name search goes through FindListingName, whose hash table is built from
 * these rows and stores their positions, so moving a row changes the index that callers get. A
 * removed row would still compile and leave an empty one at the end, so the row count has to be
 * kept equal to ENUMERATION_COUNT by hand.
 */
#include "model/ListingEnumerations.h"

#include "base/TextHelpers.h"
#include "model/ListingNames.h"

namespace corvane {

namespace {

// The code is stored with each word because it need not match the position: "BACKFEED" stands
// first but has code 1.
constexpr EnumerationChoice CUTTER_ACTION_CHOICES[] = {{"BACKFEED", 1}, {"THROUGH", 0}};
// "REWIND" is accepted here whatever the model; whether a model offers it is a matter for
// ModelTraits::rewinder.
constexpr EnumerationChoice FUNCTION_SELECT_CHOICES[] = {
    {"OFF", 0}, {"TEAR", 1}, {"PEEL ON", 2}, {"CUT ON", 3}, {"REWIND", 4}};
// Shared by many rows, so a change here reaches all of them. Compare ON_OFF_CHOICES, where the
// same two words have the opposite codes.
constexpr EnumerationChoice OFF_ON_CHOICES[] = {{"OFF", 0}, {"ON", 1}};
constexpr EnumerationChoice MODE_REPEAT_KEY_CHOICES[] = {{"LABEL SET", 0}, {"LAST ONE", 1}, {"DISABLED", 2}};
constexpr EnumerationChoice MENU_KEY_ACTION_CHOICES[] = {
    {"REPEAT SET", 0}, {"REPEAT ONE", 1}, {"ENTERS MENU", 2}};
// Inverted against OFF_ON_CHOICES: "ON" is 0 here. The two are easy to mix up between similar
// names: "TOP FORM SENSING" uses this array and reads "ON" as 0, while "TOP FORM SENSOR" uses the
// other and reads it as 1.
constexpr EnumerationChoice ON_OFF_CHOICES[] = {{"ON", 0}, {"OFF", 1}};
// The codes have gaps at 4 and 6, so they can't be computed from the position: "19200" is the
// fourth word but has code 5.
constexpr EnumerationChoice RS_232C_BAUD_CHOICES[] = {{"2400", 1},  {"4800", 2},  {"9600", 3},  {"19200", 5},
                                                      {"38400", 7}, {"57600", 8}, {"115200", 9}};
constexpr EnumerationChoice RS_232C_LENGTH_CHOICES[] = {{"7 BITS", 0}, {"8 BITS", 1}};
constexpr EnumerationChoice RS_232C_PARITY_CHOICES[] = {{"NONE", 0}, {"ODD", 1}, {"EVEN", 2}};
constexpr EnumerationChoice RS_232C_STOP_BIT_CHOICES[] = {{"1 BIT", 0}, {"2 BITS", 1}};
constexpr EnumerationChoice RS_232C_X_ON_CHOICES[] = {{"NO", 0}, {"YES", 1}};
// "NONE" is the last code here, 2, while in the parity, encryption and EAP arrays it is 0.
constexpr EnumerationChoice MEDIA_SENSOR_CHOICES[] = {{"SEE THROUGH", 0}, {"REFLECT", 1}, {"NONE", 2}};
constexpr EnumerationChoice PRINT_METHOD_CHOICES[] = {{"DT", 1}, {"TT", 0}};
// The code is the speed minus 2, so "6 IPS" gives 4. A model whose ModelTraits speed count is 5
// therefore offers codes 0 to 4, and a count of 9 covers the whole array.
constexpr EnumerationChoice PRINT_SPEED_CHOICES[] = {{"2 IPS", 0}, {"3 IPS", 1}, {"4 IPS", 2},
                                                     {"5 IPS", 3}, {"6 IPS", 4}, {"7 IPS", 5},
                                                     {"8 IPS", 6}, {"9 IPS", 7}, {"10 IPS", 8}};
// Codes start at 1, so no word stands for 0.
constexpr EnumerationChoice EMULATION_SELECT_CHOICES[] = {{"DM4", 1}, {"DMI", 2}, {"DPP", 3}};
constexpr EnumerationChoice CONTROL_CODE_CHOICES[] = {{"ALT", 0}, {"STD", 1}, {"ALT-2", 2}};
constexpr EnumerationChoice METRIC_INCH_CHOICES[] = {{"MM", 0}, {"INCH", 1}};
constexpr EnumerationChoice MACHINE_EMULATION_CODE_CHOICES[] = {{"CODE_ORVANTE", 0}, {"CODE_ZEBRA", 1}};
// These codes are what RibbonEndChoices maps to list positions: with NormalSlowNoQuick, "NORMAL"
// (1) becomes position 0 and "SLOW" (2) position 1.
constexpr EnumerationChoice RIBBON_END_DETECTION_CHOICES[] = {{"QUICK", 0}, {"NORMAL", 1}, {"SLOW", 2}};
constexpr EnumerationChoice SENSOR_SELECT_CHOICES[] = {{"FRONT FIXED SENSOR", 0}, {"REAR ADJ SENSOR", 1}};
// The number in the word is one above the code: "CONFIG SET 3" gives 2.
constexpr EnumerationChoice GLOBAL_CONFIG_CHOICES[] = {
    {"CONFIG SET 1", 0}, {"CONFIG SET 2", 1}, {"CONFIG SET 3", 2}};
constexpr EnumerationChoice USB_DEVICE_CLASS_CHOICES[] = {{"PRINTER", 0}, {"VCOM", 1}};
constexpr EnumerationChoice USB_VCOM_PROTOCOL_CHOICES[] = {{"AUTO", 0}, {"DTR", 1}, {"X-ON", 2}};
// Follows the order of ON_OFF_CHOICES with a third word added, so "ON" is 0.
constexpr EnumerationChoice EMULATION_AUTO_DETECT_CHOICES[] = {{"ON", 0}, {"OFF", 1}, {"FULL AUTO", 2}};
constexpr EnumerationChoice CUTTER_TYPE_CHOICES[] = {{"STANDARD", 0}, {"HEAVYDUTY", 1}};
constexpr EnumerationChoice ERROR_REPORTING_CHOICES[] = {{"ON PRINTING", 0}, {"IMMEDIATE", 1}};
// Runs downwards, with "HIGH" as 0, unlike LOW_MEDIUM_HIGH_CHOICES.
constexpr EnumerationChoice DARKNESS_RATE_CHOICES[] = {{"HIGH", 0}, {"LOW", 1}};
constexpr EnumerationChoice CONFIG_PRINT_LAYOUT_CHOICES[] = {{"STANDARD", 0}, {"REVERSED", 1}};
// "OFF" is 2 here, since "AUTO" takes 0.
constexpr EnumerationChoice WEB_MONITOR_CHOICES[] = {{"AUTO", 0}, {"ON", 1}, {"OFF", 2}};
constexpr EnumerationChoice WLAN_MODE_CHOICES[] = {{"INFRASTRUCTURE", 0}, {"AUTO", 1}, {"AD-HOC", 2}};
// Parentheses are not separators for ListingLine::Split, so "WEP(SHARED KEY)" arrives as one field
// and is matched whole.
constexpr EnumerationChoice WLAN_ENCRYPTION_CHOICES[] = {
    {"NONE", 0},     {"WEP", 1},        {"WEP(SHARED KEY)", 2}, {"WPA(TKIP)", 3},
    {"WPA(AES)", 4}, {"WPA2(TKIP)", 5}, {"WPA2(AES)", 6}};
constexpr EnumerationChoice WLAN_WEP_KEY_ID_CHOICES[] = {
    {"KEY 1", 0}, {"KEY 2", 1}, {"KEY 3", 2}, {"KEY 4", 3}};
// Some words recur in EAP_INNER_AUTHENTICATION_CHOICES with other codes: "EAP-TLS" is 3 here and 8
// there, so a word has meaning only together with its row.
constexpr EnumerationChoice EAP_AUTHENTICATION_CHOICES[] = {
    {"OPEN SYSTEM", 0}, {"SHARED KEY", 1}, {"EAP-MD5", 2}, {"EAP-TLS", 3},
    {"EAP-TTLS", 4},    {"EAP-PEAP", 5},   {"EAP-FAST", 6}};
constexpr EnumerationChoice EAP_PEAP_FAST_OPTION_CHOICES[] = {
    {"NONE", 0},    {"PEAP LABEL0", 1}, {"PEAP LABEL1", 2},
    {"PEAP V0", 3}, {"PEAP V1", 4},     {"FAST INLINE PROVISIONING", 5}};
// The mixed case of "MSCHAPv2" does no harm, because words are compared ignoring ASCII case.
constexpr EnumerationChoice EAP_INNER_AUTHENTICATION_CHOICES[] = {
    {"NONE", 0},    {"MSCHAP", 1},     {"MSCHAPv2", 2},     {"PAP", 3},    {"CHAP", 4},
    {"EAP-MD5", 5}, {"EAP-MSCHAP", 6}, {"EAP-MSCHAPv2", 7}, {"EAP-TLS", 8}};
constexpr EnumerationChoice PRINT_PREFERENCE_CHOICES[] = {{"DARKNESS", 0}, {"SPEED", 1}};
// Shared by the three sensitivity rows.
constexpr EnumerationChoice LOW_MEDIUM_HIGH_CHOICES[] = {{"LOW", 0}, {"MEDIUM", 1}, {"HIGH", 2}};
constexpr EnumerationChoice RIBBON_WINDING_DIRECTION_CHOICES[] = {{"OUTSIDE", 0}, {"INSIDE", 1}};
constexpr EnumerationChoice TIMEOUT_ACTION_CHOICES[] = {{"CLOSE ALL", 0}, {"MOVE NEXT", 1}};
constexpr EnumerationChoice SEND_BUFFER_DATA_CHOICES[] = {{"DISABLE", 0}, {"ENABLE", 1}};

}  // namespace

// clang-format off
constexpr std::array<ListingEnumeration, ENUMERATION_COUNT> LISTING_ENUMERATIONS{{
    ListingEnumeration{"CUTTER ACTION", CUTTER_ACTION_CHOICES},  // 0
    ListingEnumeration{"FUNCTION SELECT", FUNCTION_SELECT_CHOICES},  // 1
    ListingEnumeration{"AUTOCONFIGURE", OFF_ON_CHOICES},  // 2
    ListingEnumeration{"MODE/REPEAT KEY", MODE_REPEAT_KEY_CHOICES},  // 3
    ListingEnumeration{"MENU KEY ACTION", MENU_KEY_ACTION_CHOICES},  // 4
    ListingEnumeration{"AUTOCAL MODE", OFF_ON_CHOICES},  // 5
    ListingEnumeration{"DOUBLE HEAT MENU", OFF_ON_CHOICES},  // 6
    ListingEnumeration{"IEEE1284", ON_OFF_CHOICES},  // 7
    ListingEnumeration{"RS-232C BAUD", RS_232C_BAUD_CHOICES},  // 8
    ListingEnumeration{"RS-232C LENGTH", RS_232C_LENGTH_CHOICES},  // 9
    ListingEnumeration{"RS-232C PARITY", RS_232C_PARITY_CHOICES},  // 10
    ListingEnumeration{"RS-232C STOP BIT", RS_232C_STOP_BIT_CHOICES},  // 11
    ListingEnumeration{"RS-232C X-ON", RS_232C_X_ON_CHOICES},  // 12
    ListingEnumeration{"DOUBLE HEAT", OFF_ON_CHOICES},  // 13
    ListingEnumeration{"MEDIA SENSOR", MEDIA_SENSOR_CHOICES},  // 14
    ListingEnumeration{"PRINT METHOD", PRINT_METHOD_CHOICES},  // 15
    ListingEnumeration{"PRINT SPEED", PRINT_SPEED_CHOICES},  // 16
    ListingEnumeration{"SMALL MEDIA ADJUSTMENT", OFF_ON_CHOICES},  // 17
    ListingEnumeration{"BUZZER SELECT", OFF_ON_CHOICES},  // 18
    ListingEnumeration{"EMULATION SELECT", EMULATION_SELECT_CHOICES},  // 19
    ListingEnumeration{"CONTROL CODE", CONTROL_CODE_CHOICES},  // 20
    ListingEnumeration{"METRIC/INCH", METRIC_INCH_CHOICES},  // 21
    ListingEnumeration{"SETTINGS LOCK", OFF_ON_CHOICES},  // 22
    ListingEnumeration{"CI LOCK", OFF_ON_CHOICES},  // 23
    ListingEnumeration{"MACHINE EMULATION CODE", MACHINE_EMULATION_CODE_CHOICES},  // 24
    ListingEnumeration{"RIBBON END DETECTION", RIBBON_END_DETECTION_CHOICES},  // 25
    ListingEnumeration{"POWERON HEAD CHECK", ON_OFF_CHOICES},  // 26
    ListingEnumeration{"PARALLEL ERROR OUTPUT", ON_OFF_CHOICES},  // 27
    ListingEnumeration{"SENSOR SELECT", SENSOR_SELECT_CHOICES},  // 28
    ListingEnumeration{"COVER OPEN SENSOR", OFF_ON_CHOICES},  // 29
    ListingEnumeration{"GLOBAL CONFIG", GLOBAL_CONFIG_CHOICES},  // 30
    ListingEnumeration{"MEDIA POWER UP", OFF_ON_CHOICES},  // 31
    ListingEnumeration{"USB DEVICE CLASS", USB_DEVICE_CLASS_CHOICES},  // 32
    ListingEnumeration{"USB VCOM PROTOCOL", USB_VCOM_PROTOCOL_CHOICES},  // 33
    ListingEnumeration{"REWINDER AUTO ONLINE", OFF_ON_CHOICES},  // 34
    ListingEnumeration{"EMULATION AUTO DETECT", EMULATION_AUTO_DETECT_CHOICES},  // 35
    ListingEnumeration{"TOP FORM SENSING", ON_OFF_CHOICES},  // 36
    ListingEnumeration{"CUTTER TYPE", CUTTER_TYPE_CHOICES},  // 37
    ListingEnumeration{"ERROR REPORTING", ERROR_REPORTING_CHOICES},  // 38
    ListingEnumeration{"USB SERIAL NUMBER", OFF_ON_CHOICES},  // 39
    ListingEnumeration{"AUTO EXEC PRINT", ON_OFF_CHOICES},  // 40
    ListingEnumeration{"DARKNESS RATE", DARKNESS_RATE_CHOICES},  // 41
    ListingEnumeration{"CONFIG PRINT LAYOUT", CONFIG_PRINT_LAYOUT_CHOICES},  // 42
    ListingEnumeration{"WEB MONITOR", WEB_MONITOR_CHOICES},  // 43
    ListingEnumeration{"BOOTP", OFF_ON_CHOICES},  // 44
    ListingEnumeration{"DHCP", OFF_ON_CHOICES},  // 45
    ListingEnumeration{"WLAN MODE", WLAN_MODE_CHOICES},  // 46
    ListingEnumeration{"WLAN ENCRYPTION", WLAN_ENCRYPTION_CHOICES},  // 47
    ListingEnumeration{"WLAN WEP KEY ID", WLAN_WEP_KEY_ID_CHOICES},  // 48
    ListingEnumeration{"EAP AUTHENTICATION", EAP_AUTHENTICATION_CHOICES},  // 49
    ListingEnumeration{"EAP PEAP/FAST OPTION", EAP_PEAP_FAST_OPTION_CHOICES},  // 50
    ListingEnumeration{"EAP INNER AUTHENTICATION", EAP_INNER_AUTHENTICATION_CHOICES},  // 51
    ListingEnumeration{"PRINT PREFERENCE", PRINT_PREFERENCE_CHOICES},  // 52
    ListingEnumeration{"TOP FORM SENSOR", OFF_ON_CHOICES},  // 53
    ListingEnumeration{"FIX REFLECT SENSITIVITY", LOW_MEDIUM_HIGH_CHOICES},  // 54
    ListingEnumeration{"STANDBY MODE", OFF_ON_CHOICES},  // 55
    ListingEnumeration{"RIBBON WINDING DIRECTION", RIBBON_WINDING_DIRECTION_CHOICES},  // 56
    ListingEnumeration{"SEETHROUGH SENSITIVITY", LOW_MEDIUM_HIGH_CHOICES},  // 57
    ListingEnumeration{"REFLECT SENSITIVITY", LOW_MEDIUM_HIGH_CHOICES},  // 58
    ListingEnumeration{"PAPER NEAR END STATUS", OFF_ON_CHOICES},  // 59
    ListingEnumeration{"PAPER NEAR END ALARM", OFF_ON_CHOICES},  // 60
    ListingEnumeration{"USB 2 HIGH SPEED", OFF_ON_CHOICES},  // 61
    ListingEnumeration{"IPV4 DHCP", OFF_ON_CHOICES},  // 62
    ListingEnumeration{"TIMEOUT ACTION", TIMEOUT_ACTION_CHOICES},  // 63
    ListingEnumeration{"SEND BUFFER DATA", SEND_BUFFER_DATA_CHOICES},  // 64
    ListingEnumeration{"IPV6", OFF_ON_CHOICES},  // 65
    ListingEnumeration{"IPV6 FIXED ADDRESS", OFF_ON_CHOICES},  // 66
}};
// clang-format on

int FindListingEnumeration(std::string_view name) {
    const ListingName* found = FindListingName(name);
    // The look-up ignores case and also covers the value rules, so both have to be filtered out: a
    // rule's index counts in VALUE_RULES and would pick an unrelated row here, and "cutter action"
    // finds "CUTTER ACTION" but is refused by the exact comparison. The null test must come first,
    // as the others read through the pointer.
    if (found == nullptr || found->kind != ListingNameKind::Enumeration || found->name != name) return -1;
    return found->index;
}

// Searches the choices in order and returns the stored code, not the position: "reflect" in the
// "MEDIA SENSOR" row gives 1.
std::optional<uint8_t> ListingCode(const ListingEnumeration& enumeration, std::string_view word) {
    for (const EnumerationChoice& choice : enumeration.choices) {
        if (EqualIgnoringAsciiCase(choice.word, word)) {
            return choice.code;
        }
    }
    // An empty optional rather than a code, because 0 is a real code, such as that of "THROUGH".
    return std::nullopt;
}

}  // namespace corvane
