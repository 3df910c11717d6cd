/*
 * Holds the fixed table of printer settings and the catalogue object that keeps a value for each
 * of them. A setting is known by its index: row k of ENTRY_DEFINITIONS, entries[k] and items[k]
 * all concern the same one, and a compile-time check holds the table to that order. BindEntries
 * copies names and units out of the table and points each entry at its item; both constructors run
 * it, so a value can be reached through either array. Copying carries the items over but not the
 * pointers, and Clear empties the values while the binding stays.
 */
#include "model/ConfigCatalogue.h"

namespace corvane {

// clang-format off
constexpr std::array<EntryDefinition, ENTRY_COUNT> ENTRY_DEFINITIONS = {{
    {GLOBAL_CONFIG_ENTRY, "GLOBAL CONFIG", "", "Config Set"},  // 0
    {PRINT_SPEED_ENTRY, "PRINT SPEED", "", "Print Speed"},  // 1
    {PRINT_DARKNESS_ENTRY, "PRINT DARKNESS", "", "Print Darkness"},  // 2
    {DARKNESS_ADJUST_ENTRY, "DARKNESS ADJUST", "", "Darkness Adjust"},  // 3
    {PRINT_METHOD_ENTRY, "PRINT METHOD", "", "Print Method"},  // 4
    {RIBBON_WINDING_DIRECTION_ENTRY, "RIBBON WINDING DIRECTION", "", "Ribbon Winding Direction"},  // 5
    {CONTINUOUS_MEDIA_LENGTH_ENTRY, "CONTINUOUS MEDIA LENGTH", "", "Continuous Media Length"},  // 6
    {VERTICAL_POSITION_ENTRY, "VERTICAL POSITION", "", "Vertical Position"},  // 7
    {HORIZONTAL_SHIFT_ENTRY, "HORIZONTAL SHIFT", "", "Horizontal Shift"},  // 8
    {VERTICAL_IMAGE_SHIFT_ENTRY, "VERTICAL IMAGE SHIFT", "", "Vertical Image Shift"},  // 9
    {VERTICAL_IMAGE_SHIFT_DOTS_ENTRY, "VERTICAL IMAGE SHIFT", "\tDOTS", "Vertical Image Shift"},  // 10
    {AUTO_SIDE_SHIFT_ENTRY, "AUTO SIDE SHIFT", "\tDOTS", "Auto Side Shift"},  // 11
    {SENSOR_SELECT_ENTRY, "SENSOR SELECT", "", "Sensor Select"},  // 12
    {MEDIA_SENSOR_ENTRY, "MEDIA SENSOR", "", "Media Sensor"},  // 13
    {TOP_FORM_SENSOR_ENTRY, "TOP FORM SENSOR", "", "Top Form Sensor"},  // 14
    {TOP_FORM_LENGTH_ENTRY, "TOP FORM LENGTH", "", "Top Form Length"},  // 15
    {SMALL_MEDIA_ADJUSTMENT_ENTRY, "SMALL MEDIA ADJUSTMENT", "", "Small Media Adjustment"},  // 16
    {SMALL_MEDIA_LENGTH_ENTRY, "SMALL MEDIA LENGTH", "", "Small Media Length"},  // 17
    {SYMBOL_SET_ENTRY, "SYMBOL SET", "", "Symbol Set"},  // 18
    {SENSOR_LEVEL_ENTRY, "SENSOR LEVEL", "\tV", "Sensor Level"},  // 19
    {PAPER_END_LEVEL_ENTRY, "PAPER END LEVEL", "\tV", "Paper End Level"},  // 20
    {ERROR_REPORTING_ENTRY, "ERROR REPORTING", "", "Error Reporting"},  // 21
    {COVER_OPEN_SENSOR_ENTRY, "COVER OPEN SENSOR", "", "Cover Open Sensor"},  // 22
    {BUZZER_SELECT_ENTRY, "BUZZER SELECT", "", "Buzzer Select"},  // 23
    {METRIC_INCH_ENTRY, "METRIC/INCH", "", "Metric/Inch"},  // 24
    {MAX_MEDIA_LENGTH_ENTRY, "MAX MEDIA LENGTH", "", "Max Media Length"},  // 25
    {SETTINGS_LOCK_ENTRY, "SETTINGS LOCK", "", "Settings Lock"},  // 26
    {KEYBOARD_LOCK_ENTRY, "KEYBOARD LOCK", "", "Keyboard Lock"},  // 27
    {STANDBY_MODE_ENTRY, "STANDBY MODE", "", "Standby Mode"},  // 28
    {STANDBY_TIMER_ENTRY, "STANDBY TIMER", "\tMIN", "Standby Timer"},  // 29
    {PAPER_NEAR_END_STATUS_ENTRY, "PAPER NEAR END STATUS", "", "PNE Status"},  // 30
    {PAPER_NEAR_END_ALARM_ENTRY, "PAPER NEAR END ALARM", "", "PNE Alarm"},  // 31
    {CONTROL_CODE_ENTRY, "CONTROL CODE", "", "Control Code"},  // 32
    {EMULATION_SELECT_ENTRY, "EMULATION SELECT", "", "Emulation Select"},  // 33
    {EMULATION_AUTO_DETECT_ENTRY, "EMULATION AUTO DETECT", "", "Emulation Auto Detect"},  // 34
    {MEDIA_POWER_UP_ENTRY, "MEDIA POWER UP", "", "Media Power Up"},  // 35
    {CI_LOCK_ENTRY, "CI LOCK", "", "CI Lock"},  // 36
    {AUTOCONFIGURE_ENTRY, "AUTOCONFIGURE", "", "Auto Configure"},  // 37
    {FUNCTION_SELECT_ENTRY, "FUNCTION SELECT", "", "Function Select"},  // 38
    {CUTTER_TYPE_ENTRY, "CUTTER TYPE", "", "Cutter Type"},  // 39
    {CUTTER_ACTION_ENTRY, "CUTTER ACTION", "", "Cutter Action"},  // 40
    {REWINDER_AUTO_ONLINE_ENTRY, "REWINDER AUTO ONLINE", "", "Rewinder Auto Online"},  // 41
    {REWINDER_AUTO_ONLINE_DELAY_ENTRY, "REWINDER AUTO ONLINE DELAY", "\tSEC", "Rewinder Auto Online Delay"},  // 42
    {REWINDER_TORQUE_ENTRY, "REWINDER TORQUE", "", "Rewinder Torque"},  // 43
    {PEEL_WAIT_DELAY_ENTRY, "PEEL WAIT DELAY", "\tSEC", "Peel Wait Delay"},  // 44
    {PAPER_POSITION_ENTRY, "PAPER POSITION", "", "Paper Position"},  // 45
    {MODE_REPEAT_KEY_ENTRY, "MODE/REPEAT KEY", "", "Mode/Repeat Key"},  // 46
    {MENU_KEY_ACTION_ENTRY, "MENU KEY ACTION", "", "Menu Key Action"},  // 47
    {USB_DEVICE_CLASS_ENTRY, "USB DEVICE CLASS", "", "USB Device Class"},  // 48
    {USB_VCOM_PROTOCOL_ENTRY, "USB VCOM PROTOCOL", "", "USB VCOM Protocol"},  // 49
    {USB_2_HIGH_SPEED_ENTRY, "USB 2 HIGH SPEED", "", "USB 2.0 Hi Speed"},  // 50
    {IPV4_ADDRESS_ENTRY, "IPV4 ADDRESS", "", "IPv4 Address"},  // 51
    {IPV4_SUBNET_MASK_ENTRY, "IPV4 SUBNET MASK", "", "IPv4 Subnet Mask"},  // 52
    {IPV4_GATEWAY_ENTRY, "IPV4 GATEWAY", "", "IPv4 Gateway"},  // 53
    {IPV4_DHCP_ENTRY, "IPV4 DHCP", "", "IPv4 DHCP"},  // 54
    {HOST_NAME_ENTRY, "HOST NAME", "", "Host Name"},  // 55
    {PORT_NUMBER_ENTRY, "PORT NUMBER", "", "Port Number"},  // 56
    {TIMEOUT_ENTRY, "TIMEOUT", "\tSEC", "Timeout"},  // 57
    {TIMEOUT_ACTION_ENTRY, "TIMEOUT ACTION", "", "Action At Timeout"},  // 58
    {SEND_BUFFER_DATA_ENTRY, "SEND BUFFER DATA", "", "Transmits Buffered Data"},  // 59
    {IPV6_ENTRY, "IPV6", "", "IPv6"},  // 60
    {IPV6_FIXED_ADDRESS_ENTRY, "IPV6 FIXED ADDRESS", "", "Fixed IPv6 Address"},  // 61
    {IPV6_ADDRESS_ENTRY, "IPV6 ADDRESS", "", "IPv6 Address"},  // 62
    {IPV6_PREFIX_LENGTH_ENTRY, "IPV6 PREFIX LENGTH", "", "IPv6 Prefix Length"},  // 63
    {IPV6_GATEWAY_ENTRY, "IPV6 GATEWAY", "", "IPv6 Gateway"},  // 64
    {RS232C_BAUD_ENTRY, "RS-232C BAUD", "", "RS-232C Baud Rate"},  // 65
    {RS232C_PARITY_ENTRY, "RS-232C PARITY", "", "RS-232C Parity"},  // 66
    {RS232C_LENGTH_ENTRY, "RS-232C LENGTH", "", "RS-232C Length"},  // 67
    {RS232C_STOP_BIT_ENTRY, "RS-232C STOP BIT", "", "RS-232C Stop Bit"},  // 68
    {RS232C_X_ON_ENTRY, "RS-232C X-ON", "", "RS-232C X-ON"},  // 69
    {IEEE1284_ENTRY, "IEEE1284", "", "IEEE 1284"},  // 70
    {WEB_MONITOR_ENTRY, "WEB MONITOR", "", "Web Monitor"},  // 71
    {NETWORK_ADDRESS_ENTRY, "NETWORK ADDRESS", "", "Network Address"},  // 72
    {SUBNET_MASK_ENTRY, "SUBNET MASK", "", "Subnet Mask"},  // 73
    {GATEWAY_ADDRESS_ENTRY, "GATEWAY ADDRESS", "", "Gateway Address"},  // 74
    {BOOTP_ENTRY, "BOOTP", "", "BOOTP"},  // 75
    {DHCP_ENTRY, "DHCP", "", "DHCP"},  // 76
    {WLAN_MODE_ENTRY, "WLAN MODE", "", "WLAN Mode"},  // 77
    {WLAN_CHANNEL_ENTRY, "WLAN CHANNEL", "", "WLAN Channel"},  // 78
    {WLAN_SSID_ENTRY, "WLAN SSID", "", "WLAN SSID"},  // 79
    {WLAN_ENCRYPTION_ENTRY, "WLAN ENCRYPTION", "", "WLAN Encryption"},  // 80
    {WLAN_WEP_KEY_ID_ENTRY, "WLAN WEP KEY ID", "", "WLAN WEP Key ID"},  // 81
    {WLAN_WEP_KEY_1_ENTRY, "WLAN WEP KEY 1", "", "WLAN WEP Key 1"},  // 82
    {WLAN_WEP_KEY_2_ENTRY, "WLAN WEP KEY 2", "", "WLAN WEP Key 2"},  // 83
    {WLAN_WEP_KEY_3_ENTRY, "WLAN WEP KEY 3", "", "WLAN WEP Key 3"},  // 84
    {WLAN_WEP_KEY_4_ENTRY, "WLAN WEP KEY 4", "", "WLAN WEP Key 4"},  // 85
    {WLAN_PSK_ENTRY, "WLAN PSK", "", "WLAN PSK"},  // 86
    {EAP_AUTHENTICATION_ENTRY, "EAP AUTHENTICATION", "", "EAP Authentication"},  // 87
    {EAP_USER_NAME_ENTRY, "EAP USER NAME", "", "EAP User Name"},  // 88
    {EAP_PASSWORD_ENTRY, "EAP PASSWORD", "", "EAP Password"},  // 89
    {EAP_PEAP_FAST_OPTION_ENTRY, "EAP PEAP/FAST OPTION", "", "EAP PEAP/FAST Option"},  // 90
    {EAP_INNER_AUTHENTICATION_ENTRY, "EAP INNER AUTHENTICATION", "", "EAP Inner Authentication"},  // 91
    {EAP_ANONYMOUS_NAME_ENTRY, "EAP ANONYMOUS NAME", "", "EAP Anonymous Name"},  // 92
    {THROUGH_SENSOR_POSITION_ENTRY, "THROUGH SENSOR POSITION", "\tDOTS", "Through Sensor Position"},  // 93
    {REFLECT_SENSOR_POSITION_ENTRY, "REFLECT SENSOR POSITION", "\tDOTS", "Reflect Sensor Position"},  // 94
    {FIX_THROUGH_SENSOR_POSITION_ENTRY, "THROUGH SENSOR POSITION", "\tDOTS", "Fix Through Sensor Position"},  // 95
    {FIX_REFLECT_SENSOR_POSITION_ENTRY, "REFLECT SENSOR POSITION", "\tDOTS", "Fix Reflect Sensor Position"},  // 96
    {ADJ_THROUGH_SENSOR_POSITION_ENTRY, "ADJ THROUGH SENSOR POSITION", "\tDOTS", "Adj Through Sensor Position"},  // 97
    {ADJ_REFLECT_SENSOR_POSITION_ENTRY, "ADJ REFLECT SENSOR POSITION", "\tDOTS", "Adj Reflect Sensor Position"},  // 98
    {MACH_TEAR_POS_ENTRY, "MACH TEAR POS", "\tDOTS", "Machine Tear Position"},  // 99
    {MACH_CUT_POS_ENTRY, "MACH CUT POS", "\tDOTS", "Machine Cut Position"},  // 100
    {MACH_PEEL_POS_ENTRY, "MACH PEEL POS", "\tDOTS", "Machine Peel Position"},  // 101
    {MACH_HOR_POS_ENTRY, "MACH HOR POS", "\tDOTS", "Machine Horizontal Position"},  // 102
    {AUTOCAL_MODE_ENTRY, "AUTOCAL MODE", "", "AutoCal Mode"},  // 103
    {SEE_THROUGH_SENSOR_ENTRY, "SEE THROUGH SENSOR", "\tV", "See Through Sensor"},  // 104
    {REFLECT_SENSOR_ENTRY, "REFLECT SENSOR", "\tV", "Reflect Sensor"},  // 105
    {FIX_THROUGH_SENSOR_ENTRY, "SEE THROUGH SENSOR", "\tV", "Fix Through Sensor"},  // 106
    {FIX_REFLECT_SENSOR_ENTRY, "REFLECT SENSOR", "\tV", "Fix Reflect Sensor"},  // 107
    {ADJ_THROUGH_SENSOR_ENTRY, "ADJ THROUGH SENSOR", "\tV", "Adj Through Sensor"},  // 108
    {ADJ_REFLECT_SENSOR_ENTRY, "ADJ REFLECT SENSOR", "\tV", "Adj Reflect Sensor"},  // 109
    {SEETHROUGH_SENSITIVITY_ENTRY, "SEETHROUGH SENSITIVITY", "", "See Through Sensitivity"},  // 110
    {REFLECT_SENSITIVITY_ENTRY, "REFLECT SENSITIVITY", "", "Reflect Sensitivity"},  // 111
    {FIX_REFLECT_SENSITIVITY_ENTRY, "FIX REFLECT SENSITIVITY", "", "Fix Reflect Sensitivity"},  // 112
    {THROUGH_CAL_LEVEL_ENTRY, "ADJ THROUGH CAL LEVEL", "\tV", "Through Cal Level"},  // 113
    {REFLECT_CAL_LEVEL_ENTRY, "ADJ REFLECT CAL LEVEL", "\tV", "Reflect Cal Level"},  // 114
    {SENSNONE_CAL_LEVEL_ENTRY, "ADJ SENSNONE CAL LEVEL", "\tV", "SensNone Cal Level"},  // 115
    {FIX_THROUGH_CAL_LEVEL_ENTRY, "FIX THROUGH CAL LEVEL", "\tV", "Fix Through Cal Level"},  // 116
    {FIX_REFLECT_CAL_LEVEL_ENTRY, "FIX REFLECT CAL LEVEL", "\tV", "Fix Reflect Cal Level"},  // 117
    {FIX_SENSNONE_CAL_LEVEL_ENTRY, "FIX SENSNONE CAL LEVEL", "\tV", "Fix SensNone Cal Level"},  // 118
    {ADJ_THROUGH_CAL_LEVEL_ENTRY, "ADJ THROUGH CAL LEVEL", "\tV", "Adj Through Cal Level"},  // 119
    {ADJ_REFLECT_CAL_LEVEL_ENTRY, "ADJ REFLECT CAL LEVEL", "\tV", "Adj Reflect Cal Level"},  // 120
    {ADJ_SENSNONE_CAL_LEVEL_ENTRY, "ADJ SENSNONE CAL LEVEL", "\tV", "Adj SensNone Cal Level"},  // 121
    {DARKNESS_RATE_ENTRY, "DARKNESS RATE", "", "Darkness Rate"},  // 122
    {DOUBLE_HEAT_MENU_ENTRY, "DOUBLE HEAT MENU", "", "Double Heat"},  // 123
    {TT_HOT_HEATRATE_ADJUST_ENTRY, "TT HOT HEATRATE ADJUST", "\t%", "TT Hot Heatrate Adjust"},  // 124
    {TT_COLD_HEATRATE_ADJUST_ENTRY, "TT COLD HEATRATE ADJUST", "\t%", "TT Cold Heatrate Adjust"},  // 125
    {DT_HOT_HEATRATE_ADJUST_ENTRY, "DT HOT HEATRATE ADJUST", "\t%", "DT Hot Heatrate Adjust"},  // 126
    {DT_COLD_HEATRATE_ADJUST_ENTRY, "DT COLD HEATRATE ADJUST", "\t%", "DT Cold Heatrate Adjust"},  // 127
    {POWERON_HEAD_CHECK_ENTRY, "POWERON HEAD CHECK", "", "PowerOn Head Check"},  // 128
    {HEAD_CHECK_START_POS_ENTRY, "HEAD CHECK START POS", "DOT", "Head Check Start Position"},  // 129
    {HEAD_CHECK_STOP_POS_ENTRY, "HEAD CHECK STOP POS", "DOT", "Head Check Stop Position"},  // 130
    {RIBBON_END_DETECTION_ENTRY, "RIBBON END DETECTION", "", "Ribbon End Detection"},  // 131
    {PARALLEL_ERROR_OUTPUT_ENTRY, "PARALLEL ERROR OUTPUT", "", "Parallel Error Output"},  // 132
    {TOP_FORM_SENSING_ENTRY, "TOP FORM SENSING", "", "Top Form Sensing"},  // 133
    {USB_SERIAL_NUMBER_ENTRY, "USB SERIAL NUMBER", "", "USB Serial Number"},  // 134
    {AUTO_EXEC_PRINT_ENTRY, "AUTO EXEC PRINT", "", "Auto Exec Print"},  // 135
    {CONFIG_PRINT_LAYOUT_ENTRY, "CONFIG PRINT LAYOUT", "", "Config Print Layout"},  // 136
    {HEAD_CLEAN_MESSAGE_ENTRY, "HEAD CLEAN MESSAGE", "\tM", "Head Clean Message"},  // 137
    {PRINT_PREFERENCE_ENTRY, "PRINT PREFERENCE", "", "Print Preference"},  // 138
}};
// clang-format on

namespace {
// Returns false at the first row whose entry number differs from its position or whose label is
// empty. If the PRINT METHOD and RIBBON WINDING DIRECTION rows changed places, k = 4 would find
// entry 5 and the check would fail. Names are not compared: "VERTICAL IMAGE SHIFT" stands at both
// 9 and 10, and "ADJ THROUGH CAL LEVEL" at 113 and 119, so a name alone does not identify an
// entry.
constexpr bool EntriesInOrder() {
    // Running up to ENTRY_COUNT also catches a table with too few rows, because elements left
    // without an initialiser have an empty label.
    for (int k = 0; k < ENTRY_COUNT; ++k)
        if (ENTRY_DEFINITIONS[k].entry != k || ENTRY_DEFINITIONS[k].label.empty()) return false;
    return true;
}
// Stops the build when a row is out of place. EntryLabel and BindEntries index the table directly
// and never look at a row's own entry number, so a misplaced row would give a setting the name,
// unit and label of another. A new setting needs its constant, its row at that position and a
// higher ENTRY_COUNT together.
static_assert(EntriesInOrder());
}  // namespace

// Looks the label up by position. A number outside the table, such as -1 or 139, gives an empty
// view; since the check above rules out empty labels, an empty result can only mean that there is
// no such entry. The view points at a string literal, so it stays valid for the whole run.
std::string_view EntryLabel(int entry) {
    // The range test comes before the cast, since a negative entry turned into size_t would become
    // a huge index.
    return entry >= 0 && entry < ENTRY_COUNT ? ENTRY_DEFINITIONS[static_cast<size_t>(entry)].label
                                             : std::string_view{};
}

// Binding at construction matters because Clear follows the item pointer of every entry.
ConfigCatalogue::ConfigCatalogue() { BindEntries(); }

// Leaves entries out of the list, because the item pointers in other.entries lead into other's
// items. Copied as they are, they would make the new catalogue read and change the old one's
// values, and dangle once that one is gone. A member added to the class must be named here and in
// operator= too, or copies will miss it.
ConfigCatalogue::ConfigCatalogue(const ConfigCatalogue& other)
    : text(other.text),
      unrecognisedLineNumber(other.unrecognisedLineNumber),
      unrecognisedLineText(other.unrecognisedLineText),
      model(other.model),
      items(other.items) {
    // Names and units come from the table again, so a change made to them in other.entries is not
    // carried over.
    BindEntries();
}

// Takes over other's values without assigning entries, which would redirect this object's pointers
// to other's items. No new binding is needed, as the constructor has already done it.
// Self-assignment has no special branch: each member is then simply assigned its own value.
ConfigCatalogue& ConfigCatalogue::operator=(const ConfigCatalogue& other) {
    text = other.text;
    unrecognisedLineNumber = other.unrecognisedLineNumber;
    unrecognisedLineText = other.unrecognisedLineText;
    model = other.model;
    items = other.items;
    return *this;  // entries keep pointing at our own items
}

// Sets up the rule the class depends on: entries[k].item is the address of items[k] in the same
// object. It writes nothing into the items themselves, so the copy constructor can call it after
// copying them without losing a value.
void ConfigCatalogue::BindEntries() {
    for (int k = 0; k < ENTRY_COUNT; ++k) {
        // The address holds only while items keeps its elements in place, so nothing may resize or
        // replace that storage after binding.
        entries[k].item = &items[k];
        entries[k].name = std::string(ENTRY_DEFINITIONS[k].name);
        // Copied as written, including the leading tab where the table has one: entry 29 gets a
        // tab followed by MIN. This is separate from the item's own unit, which Clear empties.
        entries[k].fixedUnit = std::string(ENTRY_DEFINITIONS[k].fixedUnit);
    }
}

// Empties the text and resets every item, standard and advanced alike. The model and the two
// unrecognised-line members keep what they held, so a caller that wants them reset has to do that
// itself. Entry names, fixed units and item pointers stay as well, which is why the catalogue can
// be filled again without another BindEntries.
void ConfigCatalogue::Clear() {
    text.clear();
    for (CatalogueEntry& entry : entries) {
        entry.item->selected = 0;
        entry.item->value.clear();
        entry.item->unit.clear();
        entry.item->invalid = 0;
    }
}

// Gives all 139 entries when advancedEnabled is exactly 1, otherwise STANDARD_ENTRY_COUNT. The
// flag is an integer, so 2 or -1 also counts as off. A loop from 0 up to the result visits the
// leading rows of the table, so the order of the rows decides what is left out when the flag is
// off: a setting added at the very end is then not reached.
int EntryCount(int32_t advancedEnabled) { return advancedEnabled == 1 ? ENTRY_COUNT : STANDARD_ENTRY_COUNT; }

}  // namespace corvane
