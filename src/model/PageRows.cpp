/*
 * Keeps the compile-time tables that describe the rows of the Standard and Advanced pages (their
 * controls, limits, per-model defaults and availability) and answers questions about them. A
 * caller can turn a configuration entry number into a row index with the two lookup functions,
 * take that row from its table, and pass it on to learn whether it is enabled, what its check box
 * says and where its range ends. The lookups rest on how entries are numbered in the tables, which
 * is largely checked at compile time. No state is kept beyond the constants, so the functions need
 * no particular order of calls.
 */
#include "model/PageRows.h"

#include "model/ConfigCatalogue.h"
#include "model/ModelTraits.h"

namespace corvane {

namespace {

using enum ListTarget;

// Gives every model the same default list position, so Choice(29) in the SYMBOL SET row stands for
// the value 29 in each model's slot. Rows whose default differs by model spell the values out in
// model order instead, as PRINT SPEED does with 4, 4, 2, 2, 2, 2, 5, 5, 4, 4, 4, 4. The position
// counts from 0 within the row's own value list, so reordering such a list changes what the
// default selects.
constexpr PerModel<int32_t> Choice(int32_t position) {
    PerModel<int32_t> all{};
    // Overwrites every slot, so no model is left at the zero from the initialisation above; a zero
    // would be a real choice, the first list position, and not a sign that something is missing.
    all.fill(position);
    return all;
}

// Does for default texts what Choice does for list positions: Text("4.00") puts the same string in
// each model's slot. Being consteval, it can run only during compilation, so it serves constant
// tables such as the ones below and a call with a run-time string does not compile. Rows with
// differing texts list them per model, using "" where the model does not have the row.
consteval PerModel<RowText> Text(std::string_view text) {
    PerModel<RowText> all{};
    // The conversion to RowText is written out and done once, and fill then copies the result into
    // every slot. Because this is evaluated at compile time, a text that RowText could not hold as
    // a constant would stop the build instead of failing at run time.
    all.fill(RowText(text));
    return all;
}

}  // namespace

// Columns: value list, unit list, up-down, edit box, IPv6 group form, masked, IP address box,
// list target, text limit, fixed unit label | entry, unit default, range minimum,
// range maximum, default choice[12], default text[12], available[12], off in English UI,
// off in Japanese UI.
// List rows without their own default text and edit rows without a default position carry
// Text("") and Choice(0); IP address rows have no default (restore sets 0.0.0.0).

// clang-format off
constexpr std::array<PageRow, STANDARD_ROW_COUNT> StandardRows{{
    {0, NO_LIST, false, false, false, false, false, Value, 0, "", 0, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 0 GLOBAL CONFIG
    {1, NO_LIST, false, false, false, false, false, Value, 0, "", 1, 0, 0, 0, {4, 4, 2, 2, 2, 2, 5, 5, 4, 4, 4, 4}, Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 1 PRINT SPEED
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 2, "", 2, 0, 0, 30, Choice(0), {"10", "10", "10", "10", "10", "10", "12", "12", "10", "10", "10", "10"}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 2 PRINT DARKNESS
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 3, "", 3, 0, -10, 10, Choice(0), Text("0"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 3 DARKNESS ADJUST
    {2, NO_LIST, false, false, false, false, false, Value, 0, "", 4, 0, 0, 0, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, Text(""), {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 4 PRINT METHOD
    {3, NO_LIST, false, false, false, false, false, Value, 0, "", 5, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}, 0, 0},  // 5 RIBBON WINDING DIRECTION
    {NO_LIST, 4, false, true, false, false, false, Value, 5, "", 6, 0, 0, 0, Choice(0), Text("4.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 6 CONTINUOUS MEDIA LENGTH
    {NO_LIST, 5, false, true, false, false, false, Value, 5, "", 7, 0, 0, 0, Choice(0), Text("0.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 7 VERTICAL POSITION
    {NO_LIST, 6, false, true, false, false, false, Value, 5, "", 8, 0, 0, 0, Choice(0), Text("0.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 8 HORIZONTAL SHIFT
    {NO_LIST, 7, false, true, false, false, false, Value, 5, "", 9, 0, 0, 0, Choice(0), {"0.00", "", "0.00", "", "0.00", "", "0.00", "", "0.00", "", "0.00", ""}, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, 0, 0},  // 9 VERTICAL IMAGE SHIFT
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", 10, 0, -120, 120, Choice(0), {"", "000", "", "000", "", "000", "", "000", "", "000", "", "000"}, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, 0, 0},  // 10 VERTICAL IMAGE SHIFT
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 2, "DOTS", 11, 0, 0, 15, Choice(0), {"0", "0", "", "", "", "", "", "", "0", "0", "0", "0"}, {1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, 0, 0},  // 11 AUTO SIDE SHIFT
    {8, NO_LIST, false, false, false, false, false, Value, 0, "", 12, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 12 SENSOR SELECT
    {9, NO_LIST, false, false, false, false, false, Value, 0, "", 13, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 13 MEDIA SENSOR
    {12, NO_LIST, false, false, false, false, false, Value, 0, "", 16, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 14 SMALL MEDIA ADJUSTMENT
    {NO_LIST, 13, false, true, false, false, false, Value, 4, "", 17, 0, 0, 0, Choice(0), Text("1.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 15 SMALL MEDIA LENGTH
    {14, NO_LIST, false, false, false, false, false, Value, 0, "", 18, 0, 0, 0, Choice(29), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 16 SYMBOL SET
    {10, NO_LIST, false, false, false, false, false, Value, 0, "", 14, 0, 0, 0, Choice(0), Text(""), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},  // 17 TOP FORM SENSOR
    {NO_LIST, 11, false, true, false, false, false, Value, 5, "", 15, 0, 0, 0, Choice(0), {"1.38", "", "", "", "", "", "", "", "", "", "", ""}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},  // 18 TOP FORM LENGTH
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", 19, 0, 0, 0, Choice(0), Text("1.5"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 19 SENSOR LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", 20, 0, 0, 0, Choice(0), Text("2.80"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 20 PAPER END LEVEL
    {15, NO_LIST, false, false, false, false, false, Value, 0, "", 21, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 21 ERROR REPORTING
    {16, NO_LIST, false, false, false, false, false, Value, 0, "", 22, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 22 COVER OPEN SENSOR
    {17, NO_LIST, false, false, false, false, false, Value, 0, "", 23, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 23 BUZZER SELECT
    {18, NO_LIST, false, false, false, false, false, Value, 0, "", 24, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 24 METRIC/INCH
    {NO_LIST, 19, false, true, false, false, false, Value, 6, "", 25, 0, 0, 0, Choice(0), Text("10.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 25 MAX MEDIA LENGTH
    {20, NO_LIST, false, false, false, false, false, Value, 0, "", 26, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 26 SETTINGS LOCK
    {21, NO_LIST, false, false, false, false, false, Value, 0, "", 27, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 27 KEYBOARD LOCK
    {22, NO_LIST, false, false, false, false, false, Value, 0, "", 28, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},  // 28 STANDBY MODE
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "MIN", 29, 0, 1, 99, Choice(0), {"5", "5", "", "", "", "", "", "", "5", "5", "5", "5"}, {1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, 0, 0},  // 29 STANDBY TIMER
    {23, NO_LIST, false, false, false, false, false, Value, 0, "", 30, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}, 0, 0},  // 30 PAPER NEAR END STATUS
    {24, NO_LIST, false, false, false, false, false, Value, 0, "", 31, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}, 0, 0},  // 31 PAPER NEAR END ALARM
    {25, NO_LIST, false, false, false, false, false, Value, 0, "", 32, 0, 0, 0, Choice(0), Text(""), {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, 0, 0},  // 32 CONTROL CODE
    {26, NO_LIST, false, false, false, false, false, Value, 0, "", 33, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 33 EMULATION SELECT
    {27, NO_LIST, false, false, false, false, false, Value, 0, "", 34, 0, 0, 0, Choice(2), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 34 EMULATION AUTO DETECT
    {28, NO_LIST, false, false, false, false, false, Value, 0, "", 35, 0, 0, 0, Choice(0), Text(""), {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, 0, 0},  // 35 MEDIA POWER UP
    {29, NO_LIST, false, false, false, false, false, Value, 0, "", 36, 0, 0, 0, Choice(0), Text(""), {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, 0, 0},  // 36 CI LOCK
    {30, NO_LIST, false, false, false, false, false, Value, 0, "", 37, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 37 AUTOCONFIGURE
    {31, NO_LIST, false, false, false, false, false, Value, 0, "", 38, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 38 FUNCTION SELECT
    {32, NO_LIST, false, false, false, false, false, Value, 0, "", 39, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 39 CUTTER TYPE
    {33, NO_LIST, false, false, false, false, false, Value, 0, "", 40, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 40 CUTTER ACTION
    {34, NO_LIST, false, false, false, false, false, Value, 0, "", 41, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 41 REWINDER AUTO ONLINE
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 2, "SEC", 42, 0, 1, 10, Choice(0), {"", "", "", "", "", "", "2", "2", "", "", "2", "2"}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 42 REWINDER AUTO ONLINE DELAY
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 1, "", 43, 0, 1, 7, Choice(0), {"", "", "", "", "", "", "4", "4", "", "", "4", "4"}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 43 REWINDER TORQUE
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "SEC", 44, 0, 0, 0, Choice(0), {"0.1", "0.1", "", "", "", "", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"}, {1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, 0, 0},  // 44 PEEL WAIT DELAY
    {NO_LIST, 35, false, true, false, false, false, Value, 5, "", 45, 0, 0, 0, Choice(0), Text("0.00"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 45 PAPER POSITION
    {36, NO_LIST, false, false, false, false, false, Value, 0, "", 46, 0, 0, 0, Choice(2), Text(""), {0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, 0, 0},  // 46 MODE/REPEAT KEY
    {37, NO_LIST, false, false, false, false, false, Value, 0, "", 47, 0, 0, 0, Choice(2), Text(""), {1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 47 MENU KEY ACTION
    {38, NO_LIST, false, false, false, false, false, Value, 0, "", 48, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 48 USB DEVICE CLASS
    {39, NO_LIST, false, false, false, false, false, Value, 0, "", 49, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 49 USB VCOM PROTOCOL
    {40, NO_LIST, false, false, false, false, false, Value, 0, "", 50, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, 0, 0},  // 50 USB 2 HIGH SPEED
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", 51, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 51 IPV4 ADDRESS
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", 52, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 52 IPV4 SUBNET MASK
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", 53, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 53 IPV4 GATEWAY
    {41, NO_LIST, false, false, false, false, false, Value, 0, "", 54, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 54 IPV4 DHCP
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 31, "", 55, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "LP-520 Print Server", "LP-520z Print Server"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 55 HOST NAME
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "", 56, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "9100", "9100"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 56 PORT NUMBER
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 3, "SEC", 57, 0, 0, 300, Choice(0), {"", "", "", "", "", "", "", "", "", "", "60", "60"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 57 TIMEOUT
    {42, NO_LIST, false, false, false, false, false, Value, 0, "", 58, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 58 TIMEOUT ACTION
    {43, NO_LIST, false, false, false, false, false, Value, 0, "", 59, 0, 0, 0, Choice(0), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 59 SEND BUFFER DATA
    {44, NO_LIST, false, false, false, false, false, Value, 0, "", 60, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 60 IPV6
    {45, NO_LIST, false, false, false, false, false, Value, 0, "", 61, 0, 0, 0, Choice(1), Text(""), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 61 IPV6 FIXED ADDRESS
    {NO_LIST, NO_LIST, false, true, true, false, false, Value, 39, "", 62, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0000:0000:0000:0000:0000:0000:0000:0000", "0000:0000:0000:0000:0000:0000:0000:0000"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 62 IPV6 ADDRESS
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 39, "", 63, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "64", "64"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 63 IPV6 PREFIX LENGTH
    {NO_LIST, NO_LIST, false, true, true, false, false, Value, 39, "", 64, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0000:0000:0000:0000:0000:0000:0000:0000", "0000:0000:0000:0000:0000:0000:0000:0000"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 64 IPV6 GATEWAY
    {46, NO_LIST, false, false, false, false, false, Value, 0, "", 65, 0, 0, 0, Choice(2), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 65 RS-232C BAUD
    {47, NO_LIST, false, false, false, false, false, Value, 0, "", 66, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 66 RS-232C PARITY
    {48, NO_LIST, false, false, false, false, false, Value, 0, "", 67, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 67 RS-232C LENGTH
    {49, NO_LIST, false, false, false, false, false, Value, 0, "", 68, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 68 RS-232C STOP BIT
    {50, NO_LIST, false, false, false, false, false, Value, 0, "", 69, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 69 RS-232C X-ON
    {51, NO_LIST, false, false, false, false, false, Value, 0, "", 70, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 70 IEEE1284
    {52, NO_LIST, false, false, false, false, false, Value, 0, "", 71, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 71 WEB MONITOR
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", 72, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 72 NETWORK ADDRESS
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", 73, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 73 SUBNET MASK
    {NO_LIST, NO_LIST, false, false, false, false, true, Value, 0, "", 74, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 74 GATEWAY ADDRESS
    {53, NO_LIST, false, false, false, false, false, Value, 0, "", 75, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 75 BOOTP
    {54, NO_LIST, false, false, false, false, false, Value, 0, "", 76, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 76 DHCP
    {55, NO_LIST, false, false, false, false, false, Value, 0, "", 77, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 77 WLAN MODE
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 2, "", 78, 0, 1, 14, Choice(0), Text("1"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 78 WLAN CHANNEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 32, "", 79, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 79 WLAN SSID
    {56, NO_LIST, false, false, false, false, false, Value, 0, "", 80, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 80 WLAN ENCRYPTION
    {57, NO_LIST, false, false, false, false, false, Value, 0, "", 81, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 81 WLAN WEP KEY ID
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 28, "", 82, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 82 WLAN WEP KEY 1
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 28, "", 83, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 83 WLAN WEP KEY 2
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 28, "", 84, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 84 WLAN WEP KEY 3
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 28, "", 85, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 85 WLAN WEP KEY 4
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 63, "", 86, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 86 WLAN PSK
    {58, NO_LIST, false, false, false, false, false, Value, 0, "", 87, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 87 EAP AUTHENTICATION
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 64, "", 88, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 88 EAP USER NAME
    {NO_LIST, NO_LIST, false, true, false, true, false, Value, 64, "", 89, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 89 EAP PASSWORD
    {59, NO_LIST, false, false, false, false, false, Value, 0, "", 90, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 90 EAP PEAP/FAST OPTION
    {60, NO_LIST, false, false, false, false, false, Value, 0, "", 91, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 91 EAP INNER AUTHENTICATION
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 64, "", 92, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},  // 92 EAP ANONYMOUS NAME
}};
// clang-format on

// "RIBBON END DETECTION" selects "NORMAL": position 1 of the three-entry list on models
// 4, 5, 8, 9, position 0 of the two-entry list elsewhere.
// clang-format off
constexpr std::array<PageRow, ADVANCED_ROW_COUNT> AdvancedRows{{
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", 93, 0, -256, 256, Choice(0), {"0", "0", "0", "0", "0", "0", "", "", "0", "0", "0", "0"}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 0 THROUGH SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", 94, 0, -256, 256, Choice(0), {"0", "0", "0", "0", "0", "0", "", "", "0", "0", "0", "0"}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 1 REFLECT SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", 95, 0, -256, 256, Choice(0), {"", "", "", "", "", "", "0", "0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 2 THROUGH SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", 96, 0, -256, 256, Choice(0), {"0", "", "", "", "", "", "0", "0", "", "", "", ""}, {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 3 REFLECT SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", 97, 0, -256, 256, Choice(0), {"", "", "", "", "", "", "0", "0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 4 ADJ THROUGH SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", 98, 0, -256, 256, Choice(0), {"", "", "", "", "", "", "0", "0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 5 ADJ REFLECT SENSOR POSITION
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", 99, 0, -256, 256, Choice(0), Text("0"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 6 MACH TEAR POS
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", 100, 0, -256, 256, Choice(0), Text("0"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 7 MACH CUT POS
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 4, "DOTS", 101, 0, -256, 256, Choice(0), Text("0"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 8 MACH PEEL POS
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 3, "DOTS", 102, 0, -16, 32, Choice(0), Text("8"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 9 MACH HOR POS
    {0, NO_LIST, false, false, false, false, false, Value, 0, "", 103, 0, 0, 0, Choice(1), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 10 AUTOCAL MODE
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", 104, 0, 0, 0, Choice(0), {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "", "", "0.0", "0.0", "0.0", "0.0"}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 11 SEE THROUGH SENSOR
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", 105, 0, 0, 0, Choice(0), {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "", "", "0.0", "0.0", "0.0", "0.0"}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 12 REFLECT SENSOR
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", 106, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 13 SEE THROUGH SENSOR
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", 107, 0, 0, 0, Choice(0), {"0.0", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}, {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 14 REFLECT SENSOR
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", 108, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 15 ADJ THROUGH SENSOR
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 3, "V", 109, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 16 ADJ REFLECT SENSOR
    {1, NO_LIST, false, false, false, false, false, Value, 0, "", 110, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 17 SEETHROUGH SENSITIVITY
    {2, NO_LIST, false, false, false, false, false, Value, 0, "", 111, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1}, 0, 0},  // 18 REFLECT SENSITIVITY
    {3, NO_LIST, false, false, false, false, false, Value, 0, "", 112, 0, 0, 0, Choice(0), Text(""), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},  // 19 FIX REFLECT SENSITIVITY
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", 113, 0, 0, 0, Choice(0), {"2.30", "2.30", "2.30", "2.30", "2.30", "2.30", "", "", "2.30", "2.30", "", ""}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, 0, 0},  // 20 ADJ THROUGH CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", 114, 0, 0, 0, Choice(0), {"2.10", "2.10", "2.10", "2.10", "2.10", "2.10", "", "", "2.10", "2.10", "", ""}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, 0, 0},  // 21 ADJ REFLECT CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", 115, 0, 0, 0, Choice(0), {"2.05", "2.05", "2.05", "2.05", "2.05", "2.05", "", "", "2.05", "2.05", "", ""}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, 0, 0},  // 22 ADJ SENSNONE CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", 116, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.30", "2.30", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 23 FIX THROUGH CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", 117, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.10", "2.10", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 24 FIX REFLECT CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", 118, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.05", "2.05", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 0, 0},  // 25 FIX SENSNONE CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", 119, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.30", "2.30", "", "", "2.30", "2.30"}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 26 ADJ THROUGH CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", 120, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.10", "2.10", "", "", "2.10", "2.10"}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 27 ADJ REFLECT CAL LEVEL
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "V", 121, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "2.05", "2.05", "", "", "2.05", "2.05"}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, 0, 0},  // 28 ADJ SENSNONE CAL LEVEL
    {4, NO_LIST, false, false, false, false, false, Value, 0, "", 122, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 29 DARKNESS RATE
    {5, NO_LIST, false, false, false, false, false, Value, 0, "", 123, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 30 DOUBLE HEAT MENU
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "%", 124, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 31 TT HOT HEATRATE ADJUST
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "%", 125, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 32 TT COLD HEATRATE ADJUST
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "%", 126, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 33 DT HOT HEATRATE ADJUST
    {NO_LIST, NO_LIST, false, true, false, false, false, Value, 4, "%", 127, 0, 0, 0, Choice(0), {"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 0, 0},  // 34 DT COLD HEATRATE ADJUST
    {6, NO_LIST, false, false, false, false, false, Value, 0, "", 128, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 35 POWERON HEAD CHECK
    {7, NO_LIST, true, true, false, false, false, UnitIndex, 4, "", 129, 0, 1, 848, Choice(0), Text("1"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 36 HEAD CHECK START POS
    {8, NO_LIST, true, true, false, false, false, UnitIndex, 4, "", 130, 0, 1, 848, Choice(0), {"848", "848", "848", "848", "848", "848", "848", "848", "1344", "1344", "848", "848"}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 37 HEAD CHECK STOP POS
    {9, NO_LIST, false, false, false, false, false, Value, 0, "", 131, 0, 0, 0, {0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}, Text(""), {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 38 RIBBON END DETECTION
    {10, NO_LIST, false, false, false, false, false, Value, 0, "", 132, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 39 PARALLEL ERROR OUTPUT
    {11, NO_LIST, false, false, false, false, false, Value, 0, "", 133, 0, 0, 0, Choice(0), Text(""), {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},  // 40 TOP FORM SENSING
    {12, NO_LIST, false, true, false, false, false, Unit, 32, "", 134, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 41 USB SERIAL NUMBER
    {13, NO_LIST, false, false, false, false, false, Value, 0, "", 135, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 42 AUTO EXEC PRINT
    {14, NO_LIST, false, false, false, false, false, Value, 0, "", 136, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 43 CONFIG PRINT LAYOUT
    {NO_LIST, NO_LIST, true, true, false, false, false, Value, 7, "M", 137, 0, 0, 9999999, Choice(0), Text("0"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 44 HEAD CLEAN MESSAGE
    {15, NO_LIST, false, false, false, false, false, Value, 0, "", 138, 0, 0, 0, Choice(0), Text(""), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 0},  // 45 PRINT PREFERENCE
}};
// clang-format on

// A missing or doubled line would leave an entry without its row: every Standard entry has
// exactly one row, and Advanced row r holds entry 93 + r.
constexpr bool RowsComplete() {
    // One counter per Standard entry, indexed by entry number and not by row. The empty braces
    // matter: they start every counter at 0, and the increments and the test for exactly 1 depend
    // on that.
    std::array<int, STANDARD_ROW_COUNT> rowsOfEntry{};
    for (const PageRow& row : StandardRows) {
        // The range test comes before the entry is used as an index. A negative number such as -1
        // would turn into a huge size_t in the cast below. The limit is the number of entries
        // while the array is sized by the number of rows; the two go together because each
        // Standard entry has one row, 93 of each, numbered 0 to 92.
        if (row.entry < 0 || row.entry >= STANDARD_ENTRY_COUNT) return false;
        // Counts the row under the entry it claims to hold, wherever it stands in the table. That
        // is why the reordered rows 14 to 18 pass: row 14 raises counter 16, row 17 raises counter
        // 14, and each counter still ends at 1.
        ++rowsOfEntry[static_cast<size_t>(row.entry)];
    }
    // A count of 0 means an entry without a row, a count of 2 or more an entry with several. With
    // as many rows as entries the two come together: if the METRIC/INCH row said 23 instead of 24,
    // counter 23 would reach 2 and counter 24 would stay at 0, and the loop would stop at 23.
    for (const int count : rowsOfEntry)
        if (count != 1) return false;
    // The Advanced table is held to a stricter rule than the Standard one: the position of a row
    // counts, not just its presence. Row 0 must hold entry 93, row 36 entry 129 and row 45 entry
    // 138. AdvancedRowOfEntry finds its row by subtraction alone, so swapping two Advanced lines
    // without this test would make it return the wrong row.
    for (int r = 0; r < ADVANCED_ROW_COUNT; ++r)
        if (AdvancedRows[static_cast<size_t>(r)].entry != STANDARD_ENTRY_COUNT + r) return false;
    // Reaching this point proves that the Standard entries are complete, but not that they are in
    // order. Rows outside 14 to 18 must also keep entry r at row r, since StandardRowOfEntry
    // relies on it; whoever moves a Standard line has to keep that rule by hand.
    return true;
}
// Turns a slip in either table into a build error. The compiler would not object by itself,
// because a std::array accepts fewer initialisers than its size and fills up the rest. The
// assertion has to stand after both tables, as it reads their values during compilation, and it
// costs nothing at run time.
static_assert(RowsComplete());

// Finds the Standard row that shows a configuration entry, or -1 if the entry has none. Nearly all
// entries sit at the row of the same number, so only the reordered stretch is searched and the
// rest is returned as it came. Callers must test for -1 before using the result as an index.
int StandardRowOfEntry(int entry) {
    // Entries from 93 upwards belong to the Advanced page and are refused here like negative ones;
    // AdvancedRowOfEntry covers them. The row count can serve as the limit for an entry number
    // because the Standard page has exactly one row per entry.
    if (entry < 0 || entry >= STANDARD_ROW_COUNT) {
        // The same marker for "no row" that AdvancedRowOfEntry returns, so both lookups can be
        // tested in the same way. It cannot be confused with a result, since row numbers start at
        // 0.
        return -1;
    }
    // The page shows entries 14..18 in the order 16, 17, 18, 14, 15.
    for (int row = 14; row <= 18; ++row) {
        // Reads the order from the table instead of repeating it here. Entry 14 is compared with
        // 16, 17 and 18 before it matches at row 17, while entry 16 matches at once at row 14.
        // Reordering rows inside this stretch therefore needs no change here, but moving a row
        // into or out of it means adjusting the loop bounds.
        if (StandardRows[row].entry == entry) {
            return row;
        }
    }
    // Reached only by entries 0 to 13 and 19 to 92, because rows 14 to 18 hold exactly the entries
    // 14 to 18 and the loop has already returned for those. Here entry and row number are the
    // same: entry 24 is row 24.
    return entry;
}

// Counterpart of StandardRowOfEntry for the Advanced page. No search is needed because the
// Advanced rows follow their entries without a gap or a change of order, which RowsComplete
// enforces.
int AdvancedRowOfEntry(int entry) {
    // Advanced entries are numbered straight on from the Standard ones, so the Standard count is
    // the offset: entry 93 gives row 0 and entry 129 gives row 36. A Standard entry comes out
    // negative, for example 92 as -1.
    const int row = entry - STANDARD_ROW_COUNT;
    // Both ends are tested, since the subtraction can leave the table on either side: entry 50
    // gives -43 and entry 139 gives 46, one past the last row, and both become -1. Passing an
    // entry to both lookups thus yields a row from one of them at most.
    return row >= 0 && row < ADVANCED_ROW_COUNT ? row : -1;
}

// Decides whether a row can be used for a model in the given UI language. The tests run from
// strongest to weakest: the model must have the row at all, then the model may be exempt from the
// language flags, and only then does the flag of the current language decide.
bool RowEnabled(const PageRow& row, PrinterModel model, UiLanguage language) {
    // The bounds on the model must stay to the left of the array access, because the short circuit
    // is what keeps an invalid model from indexing outside the row's per-model list. An unknown
    // model simply has no enabled rows. Only the value 1 counts as available; any other value
    // means no.
    if (model < 0 || model >= MODEL_COUNT || row.available[model] != 1) {
        return false;
    }
    // Asked after the range check, so that TraitsOf is called only with a model inside the table.
    // It also comes after the availability test, so the exemption lifts the language flags alone
    // and never brings back a row that the model lacks.
    if (TraitsOf(model).ignoresLanguageFlags) {
        return true;
    }
    // Just one of the two flags is looked at, and every language other than Japanese uses the
    // English one. WEB MONITOR carries 0 and 1, so it is off in the Japanese UI and on in the
    // English one; TOP FORM SENSOR carries 1 and 0 and behaves the other way round. A further UI
    // language would follow the English flags until it gets its own.
    const int32_t off = language == UiLanguage::Japanese ? row.offInJapaneseUi : row.offInEnglishUi;
    // The flags say "off", the reverse of the availability list, so a 0 in the table leaves the
    // row on. Mixing up the two senses when adding a row would hide it where it should appear.
    return off != 1;
}

// Returns the text for a row's check box, normally the catalogue's label for the entry, with one
// entry worded differently on some models. The language parameter is deliberately unnamed because
// it has no influence: both UI languages get the same text. The row's availability is not
// considered either; that is the job of RowEnabled.
std::string_view CheckBoxLabel(const PageRow& row, PrinterModel model, UiLanguage /*language*/) {
    // The entry is compared first, so the model's traits are consulted for this single entry and
    // for no other row. Unlike RowEnabled, this function does not check the range of the model, so
    // the caller has to pass a valid one.
    if (row.entry == STANDBY_MODE_ENTRY && TraitsOf(model).lcdStandby) {
        return "LCD Standby";
    }
    // The label is looked up by entry number and not by row position. The two differ in rows 14 to
    // 18 of the Standard page and throughout the Advanced page, where row 0 holds entry 93.
    return EntryLabel(row.entry);
}

// Gives the highest head check position for a model at a chosen resolution. Two facts decide it,
// the width of the head and whether the resolution index is 0, which makes four possible results:
// 848 and 1264 for the normal head, 1344 and 1984 for the wide one.
int32_t HeadCheckMaximum(PrinterModel model, int32_t resolutionIndex) {
    const bool wideHead = TraitsOf(model).wideHead;
    // Index 0 is singled out and every other value, negative ones included, falls through to the
    // larger limits below. The index is not validated, so a caller with no valid selection must
    // settle on an index before calling.
    if (resolutionIndex == 0) {
        // The 848 here is the same number that both head check rows carry as their range maximum
        // in AdvancedRows. RestoredRangeMaximum uses the table value for the normal head and this
        // function for the wide one, so the two places have to be changed together.
        return wideHead ? 1344 : 848;
    }
    // For any index but 0 the limit grows with the same head: from 848 to 1264, or from 1344 to
    // 1984. A position that was valid here can therefore be too large once index 0 is selected,
    // for example 1200 on a normal head.
    return wideHead ? 1984 : 1264;
}

// Gives the upper end of a row's range that goes with its default values. For nearly all rows this
// is the number in the table. The exception is the two head check rows, because the table has room
// for one maximum per row and not one per model.
int32_t RestoredRangeMaximum(const PageRow& row, PrinterModel model) {
    // Compares entry numbers, not row positions, so the test still holds if a row of the Standard
    // table is passed in: its entry lies below 93 and cannot match an Advanced entry by accident,
    // as a bare row index could.
    const bool headCheck = row.entry == HEAD_CHECK_START_POS_ENTRY || row.entry == HEAD_CHECK_STOP_POS_ENTRY;
    if (headCheck && TraitsOf(model).wideHead) {
        // The resolution index is fixed at 0, so the result is 1344 whatever resolution is
        // selected at the moment. This fits the table, where the default text of HEAD CHECK STOP
        // POS is "1344" on models 8 and 9; a range ending at the table's 848 would not contain
        // that value.
        return HeadCheckMaximum(model, 0);
    }
    // Also the way out for head check rows on a normal head, where the table's 848 already equals
    // HeadCheckMaximum at index 0. Rows without an up-down control carry 0 as both minimum and
    // maximum, so for them the 0 returned here is a filler and not a limit to enforce.
    return row.rangeMaximum;
}

}  // namespace corvane
