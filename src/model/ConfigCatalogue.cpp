#include "model/ConfigCatalogue.h"

namespace corvane {

// clang-format off
const std::array<EntryDefinition, ENTRY_COUNT> ENTRY_DEFINITIONS = {{
    {"GLOBAL CONFIG", "", "Config Set"}, // 0
    {"PRINT SPEED", "", "Print Speed"}, // 1
    {"PRINT DARKNESS", "", "Print Darkness"}, // 2
    {"DARKNESS ADJUST", "", "Darkness Adjust"}, // 3
    {"PRINT METHOD", "", "Print Method"}, // 4
    {"RIBBON WINDING DIRECTION", "", "Ribbon Winding Direction"}, // 5
    {"CONTINUOUS MEDIA LENGTH", "", "Continuous Media Length"}, // 6
    {"VERTICAL POSITION", "", "Vertical Position"}, // 7
    {"HORIZONTAL SHIFT", "", "Horizontal Shift"}, // 8
    {"VERTICAL IMAGE SHIFT", "", "Vertical Image Shift"}, // 9
    {"VERTICAL IMAGE SHIFT", "\tDOTS", "Vertical Image Shift"}, // 10
    {"AUTO SIDE SHIFT", "\tDOTS", "Auto Side Shift"}, // 11
    {"SENSOR SELECT", "", "Sensor Select"}, // 12
    {"MEDIA SENSOR", "", "Media Sensor"}, // 13
    {"TOP FORM SENSOR", "", "Top Form Sensor"}, // 14
    {"TOP FORM LENGTH", "", "Top Form Length"}, // 15
    {"SMALL MEDIA ADJUSTMENT", "", "Small Media Adjustment"}, // 16
    {"SMALL MEDIA LENGTH", "", "Small Media Length"}, // 17
    {"SYMBOL SET", "", "Symbol Set"}, // 18
    {"SENSOR LEVEL", "\tV", "Sensor Level"}, // 19
    {"PAPER END LEVEL", "\tV", "Paper End Level"}, // 20
    {"ERROR REPORTING", "", "Error Reporting"}, // 21
    {"COVER OPEN SENSOR", "", "Cover Open Sensor"}, // 22
    {"BUZZER SELECT", "", "Buzzer Select"}, // 23
    {"METRIC/INCH", "", "Metric/Inch"}, // 24
    {"MAX MEDIA LENGTH", "", "Max Media Length"}, // 25
    {"SETTINGS LOCK", "", "Settings Lock"}, // 26
    {"KEYBOARD LOCK", "", "Keyboard Lock"}, // 27
    {"STANDBY MODE", "", "Standby Mode"}, // 28
    {"STANDBY TIMER", "\tMIN", "Standby Timer"}, // 29
    {"PAPER NEAR END STATUS", "", "PNE Status"}, // 30
    {"PAPER NEAR END ALARM", "", "PNE Alarm"}, // 31
    {"CONTROL CODE", "", "Control Code"}, // 32
    {"EMULATION SELECT", "", "Emulation Select"}, // 33
    {"EMULATION AUTO DETECT", "", "Emulation Auto Detect"}, // 34
    {"MEDIA POWER UP", "", "Media Power Up"}, // 35
    {"CI LOCK", "", "CI Lock"}, // 36
    {"AUTOCONFIGURE", "", "Auto Configure"}, // 37
    {"FUNCTION SELECT", "", "Function Select"}, // 38
    {"CUTTER TYPE", "", "Cutter Type"}, // 39
    {"CUTTER ACTION", "", "Cutter Action"}, // 40
    {"REWINDER AUTO ONLINE", "", "Rewinder Auto Online"}, // 41
    {"REWINDER AUTO ONLINE DELAY", "\tSEC", "Rewinder Auto Online Delay"}, // 42
    {"REWINDER TORQUE", "", "Rewinder Torque"}, // 43
    {"PEEL WAIT DELAY", "\tSEC", "Peel Wait Delay"}, // 44
    {"PAPER POSITION", "", "Paper Position"}, // 45
    {"MODE/REPEAT KEY", "", "Mode/Repeat Key"}, // 46
    {"MENU KEY ACTION", "", "Menu Key Action"}, // 47
    {"USB DEVICE CLASS", "", "USB Device Class"}, // 48
    {"USB VCOM PROTOCOL", "", "USB VCOM Protocol"}, // 49
    {"USB 2 HIGH SPEED", "", "USB 2.0 Hi Speed"}, // 50
    {"IPV4 ADDRESS", "", "IPv4 Address"}, // 51
    {"IPV4 SUBNET MASK", "", "IPv4 Subnet Mask"}, // 52
    {"IPV4 GATEWAY", "", "IPv4 Gateway"}, // 53
    {"IPV4 DHCP", "", "IPv4 DHCP"}, // 54
    {"HOST NAME", "", "Host Name"}, // 55
    {"PORT NUMBER", "", "Port Number"}, // 56
    {"TIMEOUT", "\tSEC", "Timeout"}, // 57
    {"TIMEOUT ACTION", "", "Action At Timeout"}, // 58
    {"SEND BUFFER DATA", "", "Transmits Buffered Data"}, // 59
    {"IPV6", "", "IPv6"}, // 60
    {"IPV6 FIXED ADDRESS", "", "Fixed IPv6 Address"}, // 61
    {"IPV6 ADDRESS", "", "IPv6 Address"}, // 62
    {"IPV6 PREFIX LENGTH", "", "IPv6 Prefix Length"}, // 63
    {"IPV6 GATEWAY", "", "IPv6 Gateway"}, // 64
    {"RS-232C BAUD", "", "RS-232C Baud Rate"}, // 65
    {"RS-232C PARITY", "", "RS-232C Parity"}, // 66
    {"RS-232C LENGTH", "", "RS-232C Length"}, // 67
    {"RS-232C STOP BIT", "", "RS-232C Stop Bit"}, // 68
    {"RS-232C X-ON", "", "RS-232C X-ON"}, // 69
    {"IEEE1284", "", "IEEE 1284"}, // 70
    {"WEB MONITOR", "", "Web Monitor"}, // 71
    {"NETWORK ADDRESS", "", "Network Address"}, // 72
    {"SUBNET MASK", "", "Subnet Mask"}, // 73
    {"GATEWAY ADDRESS", "", "Gateway Address"}, // 74
    {"BOOTP", "", "BOOTP"}, // 75
    {"DHCP", "", "DHCP"}, // 76
    {"WLAN MODE", "", "WLAN Mode"}, // 77
    {"WLAN CHANNEL", "", "WLAN Channel"}, // 78
    {"WLAN SSID", "", "WLAN SSID"}, // 79
    {"WLAN ENCRYPTION", "", "WLAN Encryption"}, // 80
    {"WLAN WEP KEY ID", "", "WLAN WEP Key ID"}, // 81
    {"WLAN WEP KEY 1", "", "WLAN WEP Key 1"}, // 82
    {"WLAN WEP KEY 2", "", "WLAN WEP Key 2"}, // 83
    {"WLAN WEP KEY 3", "", "WLAN WEP Key 3"}, // 84
    {"WLAN WEP KEY 4", "", "WLAN WEP Key 4"}, // 85
    {"WLAN PSK", "", "WLAN PSK"}, // 86
    {"EAP AUTHENTICATION", "", "EAP Authentication"}, // 87
    {"EAP USER NAME", "", "EAP User Name"}, // 88
    {"EAP PASSWORD", "", "EAP Password"}, // 89
    {"EAP PEAP/FAST OPTION", "", "EAP PEAP/FAST Option"}, // 90
    {"EAP INNER AUTHENTICATION", "", "EAP Inner Authentication"}, // 91
    {"EAP ANONYMOUS NAME", "", "EAP Anonymous Name"}, // 92
    {"THROUGH SENSOR POSITION", "\tDOTS", "Through Sensor Position"}, // 93
    {"REFLECT SENSOR POSITION", "\tDOTS", "Reflect Sensor Position"}, // 94
    {"THROUGH SENSOR POSITION", "\tDOTS", "Fix Through Sensor Position"}, // 95
    {"REFLECT SENSOR POSITION", "\tDOTS", "Fix Reflect Sensor Position"}, // 96
    {"ADJ THROUGH SENSOR POSITION", "\tDOTS", "Adj Through Sensor Position"}, // 97
    {"ADJ REFLECT SENSOR POSITION", "\tDOTS", "Adj Reflect Sensor Position"}, // 98
    {"MACH TEAR POS", "\tDOTS", "Machine Tear Position"}, // 99
    {"MACH CUT POS", "\tDOTS", "Machine Cut Position"}, // 100
    {"MACH PEEL POS", "\tDOTS", "Machine Peel Position"}, // 101
    {"MACH HOR POS", "\tDOTS", "Machine Horizontal Position"}, // 102
    {"AUTOCAL MODE", "", "AutoCal Mode"}, // 103
    {"SEE THROUGH SENSOR", "\tV", "See Through Sensor"}, // 104
    {"REFLECT SENSOR", "\tV", "Reflect Sensor"}, // 105
    {"SEE THROUGH SENSOR", "\tV", "Fix Through Sensor"}, // 106
    {"REFLECT SENSOR", "\tV", "Fix Reflect Sensor"}, // 107
    {"ADJ THROUGH SENSOR", "\tV", "Adj Through Sensor"}, // 108
    {"ADJ REFLECT SENSOR", "\tV", "Adj Reflect Sensor"}, // 109
    {"SEETHROUGH SENSITIVITY", "", "See Through Sensitivity"}, // 110
    {"REFLECT SENSITIVITY", "", "Reflect Sensitivity"}, // 111
    {"FIX REFLECT SENSITIVITY", "", "Fix Reflect Sensitivity"}, // 112
    {"ADJ THROUGH CAL LEVEL", "\tV", "Through Cal Level"}, // 113
    {"ADJ REFLECT CAL LEVEL", "\tV", "Reflect Cal Level"}, // 114
    {"ADJ SENSNONE CAL LEVEL", "\tV", "SensNone Cal Level"}, // 115
    {"FIX THROUGH CAL LEVEL", "\tV", "Fix Through Cal Level"}, // 116
    {"FIX REFLECT CAL LEVEL", "\tV", "Fix Reflect Cal Level"}, // 117
    {"FIX SENSNONE CAL LEVEL", "\tV", "Fix SensNone Cal Level"}, // 118
    {"ADJ THROUGH CAL LEVEL", "\tV", "Adj Through Cal Level"}, // 119
    {"ADJ REFLECT CAL LEVEL", "\tV", "Adj Reflect Cal Level"}, // 120
    {"ADJ SENSNONE CAL LEVEL", "\tV", "Adj SensNone Cal Level"}, // 121
    {"DARKNESS RATE", "", "Darkness Rate"}, // 122
    {"DOUBLE HEAT MENU", "", "Double Heat"}, // 123
    {"TT HOT HEATRATE ADJUST", "\t%", "TT Hot Heatrate Adjust"}, // 124
    {"TT COLD HEATRATE ADJUST", "\t%", "TT Cold Heatrate Adjust"}, // 125
    {"DT HOT HEATRATE ADJUST", "\t%", "DT Hot Heatrate Adjust"}, // 126
    {"DT COLD HEATRATE ADJUST", "\t%", "DT Cold Heatrate Adjust"}, // 127
    {"POWERON HEAD CHECK", "", "PowerOn Head Check"}, // 128
    {"HEAD CHECK START POS", "DOT", "Head Check Start Position"}, // 129
    {"HEAD CHECK STOP POS", "DOT", "Head Check Stop Position"}, // 130
    {"RIBBON END DETECTION", "", "Ribbon End Detection"}, // 131
    {"PARALLEL ERROR OUTPUT", "", "Parallel Error Output"}, // 132
    {"TOP FORM SENSING", "", "Top Form Sensing"}, // 133
    {"USB SERIAL NUMBER", "", "USB Serial Number"}, // 134
    {"AUTO EXEC PRINT", "", "Auto Exec Print"}, // 135
    {"CONFIG PRINT LAYOUT", "", "Config Print Layout"}, // 136
    {"HEAD CLEAN MESSAGE", "\tM", "Head Clean Message"}, // 137
    {"PRINT PREFERENCE", "", "Print Preference"}, // 138
}};
// clang-format on

ConfigCatalogue::ConfigCatalogue() { bindEntries(); }

ConfigCatalogue::ConfigCatalogue(const ConfigCatalogue& other)
    : text(other.text),
      unrecognisedLineNumber(other.unrecognisedLineNumber),
      unrecognisedLineText(other.unrecognisedLineText),
      model(other.model),
      items(other.items) {
    bindEntries();
}

ConfigCatalogue& ConfigCatalogue::operator=(const ConfigCatalogue& other) {
    text = other.text;
    unrecognisedLineNumber = other.unrecognisedLineNumber;
    unrecognisedLineText = other.unrecognisedLineText;
    model = other.model;
    items = other.items;
    return *this;  // entries keep pointing at our own items
}

void ConfigCatalogue::bindEntries() {
    for (int k = 0; k < ENTRY_COUNT; ++k) {
        entries[k].item = &items[k];
        entries[k].name = std::string(ENTRY_DEFINITIONS[k].name);
        entries[k].fixedUnit = std::string(ENTRY_DEFINITIONS[k].fixedUnit);
    }
}

void ConfigCatalogue::clear() {
    text.clear();
    for (CatalogueEntry& entry : entries) {
        entry.item->selected = 0;
        entry.item->value.clear();
        entry.item->unit.clear();
        entry.item->invalid = 0;
    }
}

int EntryCount(int32_t advancedEnabled) { return advancedEnabled == 1 ? ENTRY_COUNT : STANDARD_ENTRY_COUNT; }

}  // namespace corvane
