#include "model/PageRows.h"

#include <span>

namespace corvane {

namespace {

using enum ListTarget;

constexpr PerModel<int32_t> Choice(int32_t position) {
    PerModel<int32_t> all{};
    all.fill(position);
    return all;
}

constexpr PerModel<std::string_view> Text(std::string_view text) {
    PerModel<std::string_view> all{};
    all.fill(text);
    return all;
}

}  // namespace

// Columns: value list, unit list, up-down, edit box, IPv6 group form, masked, IP address box,
// list target, text limit, fixed unit label, label | entry, unit default, range minimum,
// range maximum, default choice[12], default text[12], available[12], off in English UI,
// off in Japanese UI.
// List rows without their own default text and edit rows without a default position carry
// Text("") and Choice(0); IP address rows have no default (restore sets 0.0.0.0).

// clang-format off
constexpr std::array<PageRow, STANDARD_ROW_COUNT> StandardRows{{
    {0, NO_LIST, false, false, false, false, false, Value, 0, "", "Config Set", 0, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 0 GLOBAL CONFIG
    {1, NO_LIST, false, false, false, false, false, Value, 0, "", "Print Speed", 1, 0, 0, 0, {4, 4, 2, 2, 2, 2, 5, 5, 4, 4, 4, 4}, Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 1 PRINT SPEED
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 2, "", "Print Darkness", 2, 0, 0, 30, Choice(0), {"10", "10", "10", "10", "10", "10", "12", "12", "10", "10", "10", "10"}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 2 PRINT DARKNESS
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 3, "", "Darkness Adjust", 3, 0, -10, 10, Choice(0), Text("0"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 3 DARKNESS ADJUST
    {2, NO_LIST, false, false, false, false, false, Value, 0, "", "Print Method", 4, 0, 0, 0, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, Text(""), {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 4 PRINT METHOD
    {3, NO_LIST, false, false, false, false, false, Value, 0, "", "Ribbon Winding Direction", 5, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}, 0, 0},  // 5 RIBBON WINDING DIRECTION
    {NO_LIST, 4, false, true, false, false, false, Value, 5, "", "Continuous Media Length", 6, 0, 0, 0, Choice(0), Text("4.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 6 CONTINUOUS MEDIA LENGTH
    {NO_LIST, 5, false, true, false, false, false, Value, 5, "", "Vertical Position", 7, 0, 0, 0, Choice(0), Text("0.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 7 VERTICAL POSITION
    {NO_LIST, 6, false, true, false, false, false, Value, 5, "", "Horizontal Shift", 8, 0, 0, 0, Choice(0), Text("0.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 8 HORIZONTAL SHIFT
    {NO_LIST, 7, false, true, false, false, false, Value, 5, "", "Vertical Image Shift", 9, 0, 0, 0, Choice(0), {"0.00", "", "0.00", "", "0.00", "", "0.00", "", "0.00", "", "0.00", ""}, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, 0, 0},  // 9 VERTICAL IMAGE SHIFT
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", "Vertical Image Shift", 10, 0, -120, 120, Choice(0), {"", "000", "", "000", "", "000", "", "000", "", "000", "", "000"}, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, 0, 0},  // 10 VERTICAL IMAGE SHIFT
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 2, "DOTS", "Auto Side Shift", 11, 0, 0, 15, Choice(0), {"0", "0", "", "", "", "", "", "", "0", "0", "0", "0"}, {1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, 0, 0},  // 11 AUTO SIDE SHIFT
    {8, NO_LIST, false, false, false, false, false, Value, 0, "", "Sensor Select", 12, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 12 SENSOR SELECT
    {9, NO_LIST, false, false, false, false, false, Value, 0, "", "Media Sensor", 13, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 13 MEDIA SENSOR
    {12, NO_LIST, false, false, false, false, false, Value, 0, "", "Small Media Adjustment", 16, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 14 SMALL MEDIA ADJUSTMENT
    {NO_LIST, 13, false, true, false, false, false, Value, 4, "", "Small Media Length", 17, 0, 0, 0, Choice(0), Text("1.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 15 SMALL MEDIA LENGTH
    {14, NO_LIST, false, false, false, false, false, Value, 0, "", "Symbol Set", 18, 0, 0, 0, Choice(29), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 16 SYMBOL SET
    {10, NO_LIST, false, false, false, false, false, Value, 0, "", "Top Form Sensor", 14, 0, 0, 0, Choice(0), Text(""), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},  // 17 TOP FORM SENSOR
    {NO_LIST, 11, false, true, false, false, false, Value, 5, "", "Top Form Length", 15, 0, 0, 0, Choice(0), {"1.38", "", "", "", "", "", "", "", "", "", "", ""}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},  // 18 TOP FORM LENGTH
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", "Sensor Level", 19, 0, 0, 0, Choice(0), Text("1.5"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 19 SENSOR LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", "Paper End Level", 20, 0, 0, 0, Choice(0), Text("2.80"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 20 PAPER END LEVEL
    {15, NO_LIST, false, false, false, false, false, Value, 0, "", "Error Reporting", 21, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 21 ERROR REPORTING
    {16, NO_LIST, false, false, false, false, false, Value, 0, "", "Cover Open Sensor", 22, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 22 COVER OPEN SENSOR
    {17, NO_LIST, false, false, false, false, false, Value, 0, "", "Buzzer Select", 23, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 23 BUZZER SELECT
    {18, NO_LIST, false, false, false, false, false, Value, 0, "", "Metric/Inch", 24, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 24 METRIC/INCH
    {NO_LIST, 19, false, true, false, false, false, Value, 6, "", "Max Media Length", 25, 0, 0, 0, Choice(0), Text("10.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 25 MAX MEDIA LENGTH
    {20, NO_LIST, false, false, false, false, false, Value, 0, "", "Settings Lock", 26, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 26 SETTINGS LOCK
    {21, NO_LIST, false, false, false, false, false, Value, 0, "", "Keyboard Lock", 27, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 27 KEYBOARD LOCK
    {22, NO_LIST, false, false, false, false, false, Value, 0, "", "Standby Mode", 28, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},  // 28 STANDBY MODE
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "MIN", "Standby Timer", 29, 0, 1, 99, Choice(0), {"5", "5", "", "", "", "", "", "", "5", "5", "5", "5"}, {1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, 0, 0},  // 29 STANDBY TIMER
    {23, NO_LIST, false, false, false, false, false, Value, 0, "", "PNE Status", 30, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}, 0, 0},  // 30 PAPER NEAR END STATUS
    {24, NO_LIST, false, false, false, false, false, Value, 0, "", "PNE Alarm", 31, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}, 0, 0},  // 31 PAPER NEAR END ALARM
    {25, NO_LIST, false, false, false, false, false, Value, 0, "", "Control Code", 32, 0, 0, 0, Choice(0), Text(""), {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, 0, 0},  // 32 CONTROL CODE
    {26, NO_LIST, false, false, false, false, false, Value, 0, "", "Emulation Select", 33, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 33 EMULATION SELECT
    {27, NO_LIST, false, false, false, false, false, Value, 0, "", "Emulation Auto Detect", 34, 0, 0, 0, Choice(2), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 34 EMULATION AUTO DETECT
    {28, NO_LIST, false, false, false, false, false, Value, 0, "", "Media Power Up", 35, 0, 0, 0, Choice(0), Text(""), {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, 0, 0},  // 35 MEDIA POWER UP
    {29, NO_LIST, false, false, false, false, false, Value, 0, "", "CI Lock", 36, 0, 0, 0, Choice(0), Text(""), {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, 0, 0},  // 36 CI LOCK
    {30, NO_LIST, false, false, false, false, false, Value, 0, "", "Auto Configure", 37, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 37 AUTOCONFIGURE
    {31, NO_LIST, false, false, false, false, false, Value, 0, "", "Function Select", 38, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 38 FUNCTION SELECT
    {32, NO_LIST, false, false, false, false, false, Value, 0, "", "Cutter Type", 39, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 39 CUTTER TYPE
    {33, NO_LIST, false, false, false, false, false, Value, 0, "", "Cutter Action", 40, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 40 CUTTER ACTION
    {34, NO_LIST, false, false, false, false, false, Value, 0, "", "Rewinder Auto Online", 41, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 41 REWINDER AUTO ONLINE
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 2, "SEC", "Rewinder Auto Online Delay", 42, 0, 1, 10, Choice(0), {"", "", "", "", "", "", "2", "2", "", "", "2", "2"}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 42 REWINDER AUTO ONLINE DELAY
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 1, "", "Rewinder Torque", 43, 0, 1, 7, Choice(0), {"", "", "", "", "", "", "4", "4", "", "", "4", "4"}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 43 REWINDER TORQUE
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "SEC", "Peel Wait Delay", 44, 0, 0, 0, Choice(0), {"0.1", "0.1", "", "", "", "", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"}, {1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, 0, 0},  // 44 PEEL WAIT DELAY
    {NO_LIST, 35, false, true, false, false, false, Value, 5, "", "Paper Position", 45, 0, 0, 0, Choice(0), Text("0.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 45 PAPER POSITION
    {36, NO_LIST, false, false, false, false, false, Value, 0, "", "Mode/Repeat Key", 46, 0, 0, 0, Choice(2), Text(""), {0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, 0, 0},  // 46 MODE/REPEAT KEY
    {37, NO_LIST, false, false, false, false, false, Value, 0, "", "Menu Key Action", 47, 0, 0, 0, Choice(2), Text(""), {1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 47 MENU KEY ACTION
    {38, NO_LIST, false, false, false, false, false, Value, 0, "", "USB Device Class", 48, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 48 USB DEVICE CLASS
    {39, NO_LIST, false, false, false, false, false, Value, 0, "", "USB VCOM Protocol", 49, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 49 USB VCOM PROTOCOL
    {40, NO_LIST, false, false, false, false, false, Value, 0, "", "USB 2.0 Hi Speed", 50, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, 0, 0},  // 50 USB 2 HIGH SPEED
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", "IPv4 Address", 51, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 51 IPV4 ADDRESS
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", "IPv4 Subnet Mask", 52, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 52 IPV4 SUBNET MASK
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", "IPv4 Gateway", 53, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 53 IPV4 GATEWAY
    {41, NO_LIST, false, false, false, false, false, Value, 0, "", "IPv4 DHCP", 54, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 54 IPV4 DHCP
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 31, "", "Host Name", 55, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "LP-520 Print Server", "LP-520z Print Server"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 55 HOST NAME
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "", "Port Number", 56, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "9100", "9100"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 56 PORT NUMBER
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 3, "SEC", "Timeout", 57, 0, 0, 300, Choice(0), {"", "", "", "", "", "", "", "", "", "", "60", "60"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 57 TIMEOUT
    {42, NO_LIST, false, false, false, false, false, Value, 0, "", "Action At Timeout", 58, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 58 TIMEOUT ACTION
    {43, NO_LIST, false, false, false, false, false, Value, 0, "", "Transmits Buffered Data", 59, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 59 SEND BUFFER DATA
    {44, NO_LIST, false, false, false, false, false, Value, 0, "", "IPv6", 60, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 60 IPV6
    {45, NO_LIST, false, false, false, false, false, Value, 0, "", "Fixed IPv6 Address", 61, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 61 IPV6 FIXED ADDRESS
    {NO_LIST, NO_LIST, false, true, true, false, false, Value, 39, "", "IPv6 Address", 62, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0000:0000:0000:0000:0000:0000:0000:0000", "0000:0000:0000:0000:0000:0000:0000:0000"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 62 IPV6 ADDRESS
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 39, "", "IPv6 Prefix Length", 63, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "64", "64"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 63 IPV6 PREFIX LENGTH
    {NO_LIST, NO_LIST, false, true, true, false, false, Value, 39, "", "IPv6 Gateway", 64, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0000:0000:0000:0000:0000:0000:0000:0000", "0000:0000:0000:0000:0000:0000:0000:0000"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 64 IPV6 GATEWAY
    {46, NO_LIST, false, false, false, false, false, Value, 0, "", "RS-232C Baud Rate", 65, 0, 0, 0, Choice(2), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 65 RS-232C BAUD
    {47, NO_LIST, false, false, false, false, false, Value, 0, "", "RS-232C Parity", 66, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 66 RS-232C PARITY
    {48, NO_LIST, false, false, false, false, false, Value, 0, "", "RS-232C Length", 67, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 67 RS-232C LENGTH
    {49, NO_LIST, false, false, false, false, false, Value, 0, "", "RS-232C Stop Bit", 68, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 68 RS-232C STOP BIT
    {50, NO_LIST, false, false, false, false, false, Value, 0, "", "RS-232C X-ON", 69, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 69 RS-232C X-ON
    {51, NO_LIST, false, false, false, false, false, Value, 0, "", "IEEE 1284", 70, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 70 IEEE1284
    {52, NO_LIST, false, false, false, false, false, Value, 0, "", "Web Monitor", 71, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 71 WEB MONITOR
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", "Network Address", 72, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 72 NETWORK ADDRESS
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", "Subnet Mask", 73, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 73 SUBNET MASK
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", "Gateway Address", 74, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 74 GATEWAY ADDRESS
    {53, NO_LIST, false, false, false, false, false, Value, 0, "", "BOOTP", 75, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 75 BOOTP
    {54, NO_LIST, false, false, false, false, false, Value, 0, "", "DHCP", 76, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 76 DHCP
    {55, NO_LIST, false, false, false, false, false, Value, 0, "", "WLAN Mode", 77, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 77 WLAN MODE
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 2, "", "WLAN Channel", 78, 0, 1, 14, Choice(0), Text("1"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 78 WLAN CHANNEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 32, "", "WLAN SSID", 79, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 79 WLAN SSID
    {56, NO_LIST, false, false, false, false, false, Value, 0, "", "WLAN Encryption", 80, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 80 WLAN ENCRYPTION
    {57, NO_LIST, false, false, false, false, false, Value, 0, "", "WLAN WEP Key ID", 81, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 81 WLAN WEP KEY ID
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 28, "", "WLAN WEP Key 1", 82, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 82 WLAN WEP KEY 1
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 28, "", "WLAN WEP Key 2", 83, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 83 WLAN WEP KEY 2
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 28, "", "WLAN WEP Key 3", 84, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 84 WLAN WEP KEY 3
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 28, "", "WLAN WEP Key 4", 85, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 85 WLAN WEP KEY 4
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 63, "", "WLAN PSK", 86, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 86 WLAN PSK
    {58, NO_LIST, false, false, false, false, false, Value, 0, "", "EAP Authentication", 87, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 87 EAP AUTHENTICATION
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 64, "", "EAP User Name", 88, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 88 EAP USER NAME
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 64, "", "EAP Password", 89, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 89 EAP PASSWORD
    {59, NO_LIST, false, false, false, false, false, Value, 0, "", "EAP PEAP/FAST Option", 90, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 90 EAP PEAP/FAST OPTION
    {60, NO_LIST, false, false, false, false, false, Value, 0, "", "EAP Inner Authentication", 91, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 91 EAP INNER AUTHENTICATION
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 64, "", "EAP Anonymous Name", 92, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 92 EAP ANONYMOUS NAME
}};
// clang-format on

// "RIBBON END DETECTION" selects "NORMAL": position 1 of the three-entry list on models
// 4, 5, 8, 9, position 0 of the two-entry list elsewhere.
// clang-format off
constexpr std::array<PageRow, ADVANCED_ROW_COUNT> AdvancedRows{{
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", "Through Sensor Position", 93, 0, -256, 256, Choice(0), {"0", "0", "0", "0", "0", "0", "", "", "0", "0", "0", "0"}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 0 THROUGH SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", "Reflect Sensor Position", 94, 0, -256, 256, Choice(0), {"0", "0", "0", "0", "0", "0", "", "", "0", "0", "0", "0"}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 1 REFLECT SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", "Fix Through Sensor Position", 95, 0, -256, 256, Choice(0), {"", "", "", "", "", "", "0", "0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 2 THROUGH SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", "Fix Reflect Sensor Position", 96, 0, -256, 256, Choice(0), {"0", "", "", "", "", "", "0", "0", "", "", "", ""}, {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 3 REFLECT SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", "Adj Through Sensor Position", 97, 0, -256, 256, Choice(0), {"", "", "", "", "", "", "0", "0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 4 ADJ THROUGH SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", "Adj Reflect Sensor Position", 98, 0, -256, 256, Choice(0), {"", "", "", "", "", "", "0", "0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 5 ADJ REFLECT SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", "Machine Tear Position", 99, 0, -256, 256, Choice(0), Text("0"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 6 MACH TEAR POS
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", "Machine Cut Position", 100, 0, -256, 256, Choice(0), Text("0"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 7 MACH CUT POS
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", "Machine Peel Position", 101, 0, -256, 256, Choice(0), Text("0"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 8 MACH PEEL POS
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 3, "DOTS", "Machine Horizontal Position", 102, 0, -16, 32, Choice(0), Text("8"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 9 MACH HOR POS
    {0, NO_LIST, false, false, false, false, false, Value, 0, "", "AutoCal Mode", 103, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 10 AUTOCAL MODE
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", "See Through Sensor", 104, 0, 0, 0, Choice(0), {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "", "", "0.0", "0.0", "0.0", "0.0"}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 11 SEE THROUGH SENSOR
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", "Reflect Sensor", 105, 0, 0, 0, Choice(0), {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "", "", "0.0", "0.0", "0.0", "0.0"}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 12 REFLECT SENSOR
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", "Fix Through Sensor", 106, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 13 SEE THROUGH SENSOR
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", "Fix Reflect Sensor", 107, 0, 0, 0, Choice(0), {"0.0", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}, {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 14 REFLECT SENSOR
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", "Adj Through Sensor", 108, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 15 ADJ THROUGH SENSOR
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", "Adj Reflect Sensor", 109, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 16 ADJ REFLECT SENSOR
    {1, NO_LIST, false, false, false, false, false, Value, 0, "", "See Through Sensitivity", 110, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 17 SEETHROUGH SENSITIVITY
    {2, NO_LIST, false, false, false, false, false, Value, 0, "", "Reflect Sensitivity", 111, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 18 REFLECT SENSITIVITY
    {3, NO_LIST, false, false, false, false, false, Value, 0, "", "Fix Reflect Sensitivity", 112, 0, 0, 0, Choice(0), Text(""), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},  // 19 FIX REFLECT SENSITIVITY
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", "Through Cal Level", 113, 0, 0, 0, Choice(0), {"2.30", "2.30", "2.30", "2.30", "2.30", "2.30", "", "", "2.30", "2.30", "", ""}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, 0, 0},  // 20 ADJ THROUGH CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", "Reflect Cal Level", 114, 0, 0, 0, Choice(0), {"2.10", "2.10", "2.10", "2.10", "2.10", "2.10", "", "", "2.10", "2.10", "", ""}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, 0, 0},  // 21 ADJ REFLECT CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", "SensNone Cal Level", 115, 0, 0, 0, Choice(0), {"2.05", "2.05", "2.05", "2.05", "2.05", "2.05", "", "", "2.05", "2.05", "", ""}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, 0, 0},  // 22 ADJ SENSNONE CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", "Fix Through Cal Level", 116, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.30", "2.30", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 23 FIX THROUGH CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", "Fix Reflect Cal Level", 117, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.10", "2.10", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 24 FIX REFLECT CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", "Fix SensNone Cal Level", 118, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.05", "2.05", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 25 FIX SENSNONE CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", "Adj Through Cal Level", 119, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.30", "2.30", "", "", "2.30", "2.30"}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 26 ADJ THROUGH CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", "Adj Reflect Cal Level", 120, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.10", "2.10", "", "", "2.10", "2.10"}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 27 ADJ REFLECT CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", "Adj SensNone Cal Level", 121, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.05", "2.05", "", "", "2.05", "2.05"}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 28 ADJ SENSNONE CAL LEVEL
    {4, NO_LIST, false, false, false, false, false, Value, 0, "", "Darkness Rate", 122, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 29 DARKNESS RATE
    {5, NO_LIST, false, false, false, false, false, Value, 0, "", "Double Heat", 123, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 30 DOUBLE HEAT MENU
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "%", "TT Hot Heatrate Adjust", 124, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 31 TT HOT HEATRATE ADJUST
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "%", "TT Cold Heatrate Adjust", 125, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 32 TT COLD HEATRATE ADJUST
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "%", "DT Hot Heatrate Adjust", 126, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 33 DT HOT HEATRATE ADJUST
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "%", "DT Cold Heatrate Adjust", 127, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 34 DT COLD HEATRATE ADJUST
    {6, NO_LIST, false, false, false, false, false, Value, 0, "", "PowerOn Head Check", 128, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 35 POWERON HEAD CHECK
    {7, NO_LIST, true, true, false, false, false, UnitIndex, 4, "", "Head Check Start Position", 129, 0, 1, 848, Choice(0), Text("1"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 36 HEAD CHECK START POS
    {8, NO_LIST, true, true, false, false, false, UnitIndex, 4, "", "Head Check Stop Position", 130, 0, 1, 848, Choice(0), {"848", "848", "848", "848", "848", "848", "848", "848", "1344", "1344", "848", "848"}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 37 HEAD CHECK STOP POS
    {9, NO_LIST, false, false, false, false, false, Value, 0, "", "Ribbon End Detection", 131, 0, 0, 0, {0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}, Text(""), {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 38 RIBBON END DETECTION
    {10, NO_LIST, false, false, false, false, false, Value, 0, "", "Parallel Error Output", 132, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 39 PARALLEL ERROR OUTPUT
    {11, NO_LIST, false, false, false, false, false, Value, 0, "", "Top Form Sensing", 133, 0, 0, 0, Choice(0), Text(""), {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},  // 40 TOP FORM SENSING
    {12, NO_LIST, false, true, false, false, false, Unit, 32, "", "USB Serial Number", 134, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 41 USB SERIAL NUMBER
    {13, NO_LIST, false, false, false, false, false, Value, 0, "", "Auto Exec Print", 135, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 42 AUTO EXEC PRINT
    {14, NO_LIST, false, false, false, false, false, Value, 0, "", "Config Print Layout", 136, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 43 CONFIG PRINT LAYOUT
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 7, "M", "Head Clean Message", 137, 0, 0, 9999999, Choice(0), Text("0"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 44 HEAD CLEAN MESSAGE
    {15, NO_LIST, false, false, false, false, false, Value, 0, "", "Print Preference", 138, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 45 PRINT PREFERENCE
}};
// clang-format on

// A missing line would leave a zero row at the end of the table.
constexpr bool RowsComplete(std::span<const PageRow> rows) {
    for (const PageRow& row : rows) {
        if (row.label.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(RowsComplete(StandardRows) && RowsComplete(AdvancedRows));

int StandardRowOfEntry(int entry) {
    if (entry < 0 || entry >= STANDARD_ROW_COUNT) {
        return -1;
    }
    // The page shows entries 14..18 in the order 16, 17, 18, 14, 15.
    for (int row = 14; row <= 18; ++row) {
        if (StandardRows[row].entry == entry) {
            return row;
        }
    }
    return entry;
}

int AdvancedRowOfEntry(int entry) {
    const int row = entry - STANDARD_ROW_COUNT;
    return row >= 0 && row < ADVANCED_ROW_COUNT ? row : -1;
}

bool RowEnabled(const PageRow& row, PrinterModel model, UiLanguage language) {
    if (model < 0 || model >= MODEL_COUNT || row.available[model] != 1) {
        return false;
    }
    if (model == 10 || model == 11) {
        return true;
    }
    const int32_t off = language == UiLanguage::Japanese ? row.offInJapaneseUi : row.offInEnglishUi;
    return off != 1;
}

std::string_view CheckBoxLabel(const PageRow& row, PrinterModel model, UiLanguage /*language*/) {
    if (row.entry == StandardRows[STANDBY_MODE_ROW].entry && (model == 10 || model == 11)) {
        return "LCD Standby";
    }
    return row.label;
}

int32_t HeadCheckMaximum(PrinterModel model, int32_t resolutionIndex) {
    const bool wideHead = model == 8 || model == 9;
    if (resolutionIndex == 0) {
        return wideHead ? 1344 : 848;
    }
    return wideHead ? 1984 : 1264;
}

int32_t RestoredRangeMaximum(const PageRow& row, PrinterModel model) {
    const bool headCheck = row.entry == AdvancedRows[HEAD_CHECK_START_ROW].entry ||
                           row.entry == AdvancedRows[HEAD_CHECK_STOP_ROW].entry;
    if (headCheck && (model == 8 || model == 9)) {
        return HeadCheckMaximum(model, 0);
    }
    return row.rangeMaximum;
}

}  // namespace corvane
