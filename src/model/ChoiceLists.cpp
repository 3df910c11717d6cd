#include "model/ChoiceLists.h"

#include "model/ModelTraits.h"
#include "model/SymbolSets.h"

namespace corvane {

namespace {

constexpr std::array<std::string_view, 3> GLOBAL_CONFIG_TEXTS{"CONFIG SET 1", "CONFIG SET 2", "CONFIG SET 3"};
constexpr std::array<std::string_view, 5> PRINT_SPEED_TEXTS{"2 IPS", "3 IPS", "4 IPS", "5 IPS", "6 IPS"};
constexpr std::array<std::string_view, 2> PRINT_METHOD_TEXTS{"TT", "DT"};
constexpr std::array<std::string_view, 2> RIBBON_WINDING_DIRECTION_TEXTS{"OUTSIDE", "INSIDE"};
constexpr std::array<std::string_view, 2> INCH_MM_TEXTS{"INCH", "MM"};
constexpr std::array<std::string_view, 2> SENSOR_SELECT_TEXTS{"FRONT FIXED SENSOR", "REAR ADJ SENSOR"};
constexpr std::array<std::string_view, 3> MEDIA_SENSOR_TEXTS{"SEE THROUGH", "REFLECT", "NONE"};
constexpr std::array<std::string_view, 2> OFF_ON_TEXTS{"OFF", "ON"};
constexpr std::array<std::string_view, 2> ERROR_REPORTING_TEXTS{"ON PRINTING", "IMMEDIATE"};
constexpr std::array<std::string_view, 2> METRIC_INCH_TEXTS{"MM", "INCH"};
constexpr std::array<std::string_view, 3> CONTROL_CODE_TEXTS{"ALT", "STD", "ALT-2"};
constexpr std::array<std::string_view, 3> EMULATION_SELECT_TEXTS{"DM4", "DMI", "DPP"};
constexpr std::array<std::string_view, 3> EMULATION_AUTO_DETECT_TEXTS{"ON", "OFF", "FULL AUTO"};
constexpr std::array<std::string_view, 4> FUNCTION_SELECT_TEXTS{"OFF", "TEAR", "PEEL ON", "CUT ON"};
constexpr std::array<std::string_view, 2> CUTTER_TYPE_TEXTS{"STANDARD", "HEAVYDUTY"};
constexpr std::array<std::string_view, 2> CUTTER_ACTION_TEXTS{"THROUGH", "BACKFEED"};
constexpr std::array<std::string_view, 3> MODE_REPEAT_KEY_TEXTS{"LABEL SET", "LAST ONE", "DISABLED"};
constexpr std::array<std::string_view, 3> MENU_KEY_ACTION_TEXTS{"REPEAT SET", "REPEAT ONE", "ENTERS MENU"};
constexpr std::array<std::string_view, 2> USB_DEVICE_CLASS_TEXTS{"PRINTER", "VCOM"};
constexpr std::array<std::string_view, 3> USB_VCOM_PROTOCOL_TEXTS{"AUTO", "DTR", "X-ON"};
constexpr std::array<std::string_view, 2> TIMEOUT_ACTION_TEXTS{"CLOSE ALL", "MOVE NEXT"};
constexpr std::array<std::string_view, 2> SEND_BUFFER_DATA_TEXTS{"DISABLE", "ENABLE"};
constexpr std::array<std::string_view, 7> RS_232C_BAUD_TEXTS{"2400",  "4800",  "9600",  "19200",
                                                             "38400", "57600", "115200"};
constexpr std::array<std::string_view, 3> RS_232C_PARITY_TEXTS{"NONE", "ODD", "EVEN"};
constexpr std::array<std::string_view, 2> RS_232C_LENGTH_TEXTS{"7 BITS", "8 BITS"};
constexpr std::array<std::string_view, 2> RS_232C_STOP_BIT_TEXTS{"1 BIT", "2 BITS"};
constexpr std::array<std::string_view, 2> RS_232C_X_ON_TEXTS{"NO", "YES"};
constexpr std::array<std::string_view, 2> ON_OFF_TEXTS{"ON", "OFF"};
constexpr std::array<std::string_view, 3> WEB_MONITOR_TEXTS{"AUTO", "ON", "OFF"};
constexpr std::array<std::string_view, 3> WLAN_MODE_TEXTS{"INFRASTRUCTURE", "AUTO", "AD-HOC"};
constexpr std::array<std::string_view, 7> WLAN_ENCRYPTION_TEXTS{
    "NONE", "WEP", "WEP(SHARED KEY)", "WPA(TKIP)", "WPA(AES)", "WPA2(TKIP)", "WPA2(AES)"};
constexpr std::array<std::string_view, 4> WLAN_WEP_KEY_ID_TEXTS{"KEY 1", "KEY 2", "KEY 3", "KEY 4"};
constexpr std::array<std::string_view, 7> EAP_AUTHENTICATION_TEXTS{
    "OPEN SYSTEM", "SHARED KEY", "EAP-MD5", "EAP-TLS", "EAP-TTLS", "EAP-PEAP", "EAP-FAST"};
constexpr std::array<std::string_view, 6> EAP_PEAP_FAST_OPTION_TEXTS{
    "NONE", "PEAP LABEL0", "PEAP LABEL1", "PEAP V0", "PEAP V1", "FAST INLINE PROVISIONING"};
constexpr std::array<std::string_view, 9> EAP_INNER_AUTHENTICATION_TEXTS{
    "NONE", "MSCHAP", "MSCHAPv2", "PAP", "CHAP", "EAP-MD5", "EAP-MSCHAP", "EAP-MSCHAPv2", "EAP-TLS"};
constexpr std::array<std::string_view, 3> LOW_MEDIUM_HIGH_TEXTS{"LOW", "MEDIUM", "HIGH"};
constexpr std::array<std::string_view, 2> DARKNESS_RATE_TEXTS{"HIGH", "LOW"};
constexpr std::array<std::string_view, 2> DPI_203DPI_300DPI_TEXTS{"203dpi", "300dpi"};
constexpr std::array<std::string_view, 2> RIBBON_END_DETECTION_TEXTS{"NORMAL", "SLOW"};
constexpr std::array<std::string_view, 2> CONFIG_PRINT_LAYOUT_TEXTS{"STANDARD", "REVERSED"};
constexpr std::array<std::string_view, 2> PRINT_PREFERENCE_TEXTS{"DARKNESS", "SPEED"};

// Lists the pages put in at run time.
constexpr std::array<std::string_view, 9> SPEED_TEXTS{"2 IPS", "3 IPS", "4 IPS", "5 IPS", "6 IPS",
                                                      "7 IPS", "8 IPS", "9 IPS", "10 IPS"};
constexpr std::array<std::string_view, 5> FUNCTION_SELECT_REWIND_TEXTS{"OFF", "TEAR", "PEEL ON", "CUT ON",
                                                                       "REWIND"};
constexpr std::array<std::string_view, 4> EMULATION_SELECT_ENGLISH_TEXTS{"ZPL2", "DM4", "DMI", "DPP"};
constexpr std::array<std::string_view, 3> RIBBON_END_DETECTION_QUICK_TEXTS{"QUICK", "NORMAL", "SLOW"};

ChoiceList Speeds(std::size_t count) { return ChoiceList(SPEED_TEXTS).first(count); }

}  // namespace

// clang-format off
constexpr std::array<ChoiceList, STANDARD_LIST_COUNT> STANDARD_CHOICE_LISTS{{
    ChoiceList(GLOBAL_CONFIG_TEXTS),  // 0 GLOBAL CONFIG
    ChoiceList(PRINT_SPEED_TEXTS),  // 1 PRINT SPEED
    ChoiceList(PRINT_METHOD_TEXTS),  // 2 PRINT METHOD
    ChoiceList(RIBBON_WINDING_DIRECTION_TEXTS),  // 3 RIBBON WINDING DIRECTION
    ChoiceList(INCH_MM_TEXTS),  // 4 CONTINUOUS MEDIA LENGTH
    ChoiceList(INCH_MM_TEXTS),  // 5 VERTICAL POSITION
    ChoiceList(INCH_MM_TEXTS),  // 6 HORIZONTAL SHIFT
    ChoiceList(INCH_MM_TEXTS),  // 7 VERTICAL IMAGE SHIFT
    ChoiceList(SENSOR_SELECT_TEXTS),  // 8 SENSOR SELECT
    ChoiceList(MEDIA_SENSOR_TEXTS),  // 9 MEDIA SENSOR
    ChoiceList(OFF_ON_TEXTS),  // 10 TOP FORM SENSOR
    ChoiceList(INCH_MM_TEXTS),  // 11 TOP FORM LENGTH
    ChoiceList(OFF_ON_TEXTS),  // 12 SMALL MEDIA ADJUSTMENT
    ChoiceList(INCH_MM_TEXTS),  // 13 SMALL MEDIA LENGTH
    ChoiceList(SYMBOL_SETS),  // 14 SYMBOL SET
    ChoiceList(ERROR_REPORTING_TEXTS),  // 15 ERROR REPORTING
    ChoiceList(OFF_ON_TEXTS),  // 16 COVER OPEN SENSOR
    ChoiceList(OFF_ON_TEXTS),  // 17 BUZZER SELECT
    ChoiceList(METRIC_INCH_TEXTS),  // 18 METRIC/INCH
    ChoiceList(INCH_MM_TEXTS),  // 19 MAX MEDIA LENGTH
    ChoiceList(OFF_ON_TEXTS),  // 20 SETTINGS LOCK
    ChoiceList(OFF_ON_TEXTS),  // 21 KEYBOARD LOCK
    ChoiceList(OFF_ON_TEXTS),  // 22 STANDBY MODE
    ChoiceList(OFF_ON_TEXTS),  // 23 PAPER NEAR END STATUS
    ChoiceList(OFF_ON_TEXTS),  // 24 PAPER NEAR END ALARM
    ChoiceList(CONTROL_CODE_TEXTS),  // 25 CONTROL CODE
    ChoiceList(EMULATION_SELECT_TEXTS),  // 26 EMULATION SELECT
    ChoiceList(EMULATION_AUTO_DETECT_TEXTS),  // 27 EMULATION AUTO DETECT
    ChoiceList(OFF_ON_TEXTS),  // 28 MEDIA POWER UP
    ChoiceList(OFF_ON_TEXTS),  // 29 CI LOCK
    ChoiceList(OFF_ON_TEXTS),  // 30 AUTOCONFIGURE
    ChoiceList(FUNCTION_SELECT_TEXTS),  // 31 FUNCTION SELECT
    ChoiceList(CUTTER_TYPE_TEXTS),  // 32 CUTTER TYPE
    ChoiceList(CUTTER_ACTION_TEXTS),  // 33 CUTTER ACTION
    ChoiceList(OFF_ON_TEXTS),  // 34 REWINDER AUTO ONLINE
    ChoiceList(INCH_MM_TEXTS),  // 35 PAPER POSITION
    ChoiceList(MODE_REPEAT_KEY_TEXTS),  // 36 MODE/REPEAT KEY
    ChoiceList(MENU_KEY_ACTION_TEXTS),  // 37 MENU KEY ACTION
    ChoiceList(USB_DEVICE_CLASS_TEXTS),  // 38 USB DEVICE CLASS
    ChoiceList(USB_VCOM_PROTOCOL_TEXTS),  // 39 USB VCOM PROTOCOL
    ChoiceList(OFF_ON_TEXTS),  // 40 USB 2 HIGH SPEED
    ChoiceList(OFF_ON_TEXTS),  // 41 IPV4 DHCP
    ChoiceList(TIMEOUT_ACTION_TEXTS),  // 42 TIMEOUT ACTION
    ChoiceList(SEND_BUFFER_DATA_TEXTS),  // 43 SEND BUFFER DATA
    ChoiceList(OFF_ON_TEXTS),  // 44 IPV6
    ChoiceList(OFF_ON_TEXTS),  // 45 IPV6 FIXED ADDRESS
    ChoiceList(RS_232C_BAUD_TEXTS),  // 46 RS-232C BAUD
    ChoiceList(RS_232C_PARITY_TEXTS),  // 47 RS-232C PARITY
    ChoiceList(RS_232C_LENGTH_TEXTS),  // 48 RS-232C LENGTH
    ChoiceList(RS_232C_STOP_BIT_TEXTS),  // 49 RS-232C STOP BIT
    ChoiceList(RS_232C_X_ON_TEXTS),  // 50 RS-232C X-ON
    ChoiceList(ON_OFF_TEXTS),  // 51 IEEE1284
    ChoiceList(WEB_MONITOR_TEXTS),  // 52 WEB MONITOR
    ChoiceList(OFF_ON_TEXTS),  // 53 BOOTP
    ChoiceList(OFF_ON_TEXTS),  // 54 DHCP
    ChoiceList(WLAN_MODE_TEXTS),  // 55 WLAN MODE
    ChoiceList(WLAN_ENCRYPTION_TEXTS),  // 56 WLAN ENCRYPTION
    ChoiceList(WLAN_WEP_KEY_ID_TEXTS),  // 57 WLAN WEP KEY ID
    ChoiceList(EAP_AUTHENTICATION_TEXTS),  // 58 EAP AUTHENTICATION
    ChoiceList(EAP_PEAP_FAST_OPTION_TEXTS),  // 59 EAP PEAP/FAST OPTION
    ChoiceList(EAP_INNER_AUTHENTICATION_TEXTS),  // 60 EAP INNER AUTHENTICATION
}};
// clang-format on

// clang-format off
constexpr std::array<ChoiceList, ADVANCED_LIST_COUNT> ADVANCED_CHOICE_LISTS{{
    ChoiceList(OFF_ON_TEXTS),  // 0 AUTOCAL MODE
    ChoiceList(LOW_MEDIUM_HIGH_TEXTS),  // 1 SEETHROUGH SENSITIVITY
    ChoiceList(LOW_MEDIUM_HIGH_TEXTS),  // 2 REFLECT SENSITIVITY
    ChoiceList(LOW_MEDIUM_HIGH_TEXTS),  // 3 FIX REFLECT SENSITIVITY
    ChoiceList(DARKNESS_RATE_TEXTS),  // 4 DARKNESS RATE
    ChoiceList(OFF_ON_TEXTS),  // 5 DOUBLE HEAT MENU
    ChoiceList(ON_OFF_TEXTS),  // 6 POWERON HEAD CHECK
    ChoiceList(DPI_203DPI_300DPI_TEXTS),  // 7 HEAD CHECK START POS
    ChoiceList(DPI_203DPI_300DPI_TEXTS),  // 8 HEAD CHECK STOP POS
    ChoiceList(RIBBON_END_DETECTION_TEXTS),  // 9 RIBBON END DETECTION
    ChoiceList(ON_OFF_TEXTS),  // 10 PARALLEL ERROR OUTPUT
    ChoiceList(ON_OFF_TEXTS),  // 11 TOP FORM SENSING
    ChoiceList(OFF_ON_TEXTS),  // 12 USB SERIAL NUMBER
    ChoiceList(ON_OFF_TEXTS),  // 13 AUTO EXEC PRINT
    ChoiceList(CONFIG_PRINT_LAYOUT_TEXTS),  // 14 CONFIG PRINT LAYOUT
    ChoiceList(PRINT_PREFERENCE_TEXTS),  // 15 PRINT PREFERENCE

}};
// clang-format on

ChoiceList EmulationSelectList(UiLanguage language) {
    if (language == UiLanguage::English) {
        return EMULATION_SELECT_ENGLISH_TEXTS;
    }
    return STANDARD_CHOICE_LISTS[EMULATION_SELECT_LIST];
}

ChoiceList SpeedList(PrinterModel model, int printMethodIndex) {
    const ModelTraits& traits = TraitsOf(model);
    return Speeds(printMethodIndex == PRINT_METHOD_TT ? traits.speedsTT : traits.speedsDT);
}

ChoiceList SpeedListAfterModelChange(PrinterModel model) { return SpeedList(model, PRINT_METHOD_TT); }

ChoiceList FunctionSelectList(PrinterModel model) {
    if (TraitsOf(model).rewinder) {
        return FUNCTION_SELECT_REWIND_TEXTS;
    }
    return STANDARD_CHOICE_LISTS[FUNCTION_SELECT_LIST];
}

ChoiceList RibbonEndDetectionList(PrinterModel model) {
    if (TraitsOf(model).ribbonEndChoices == RibbonEndChoices::QuickNormalSlow) {
        return RIBBON_END_DETECTION_QUICK_TEXTS;
    }
    return ADVANCED_CHOICE_LISTS[RIBBON_END_DETECTION_LIST];
}

ChoiceList StandardListFor(int listNumber, PrinterModel model, UiLanguage language) {
    switch (listNumber) {
        case PRINT_SPEED_LIST: return SpeedListAfterModelChange(model);
        case EMULATION_SELECT_LIST: return EmulationSelectList(language);
        case FUNCTION_SELECT_LIST: return FunctionSelectList(model);
        default:
            if (listNumber < 0 || listNumber >= STANDARD_LIST_COUNT) {
                return {};
            }
            return STANDARD_CHOICE_LISTS[listNumber];
    }
}

ChoiceList AdvancedListFor(int listNumber, PrinterModel model) {
    if (listNumber == RIBBON_END_DETECTION_LIST) {
        return RibbonEndDetectionList(model);
    }
    if (listNumber < 0 || listNumber >= ADVANCED_LIST_COUNT) {
        return {};
    }
    return ADVANCED_CHOICE_LISTS[listNumber];
}

}  // namespace corvane
