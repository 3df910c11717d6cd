/*
 * Holds the rows of the advanced page as compile-time data: the catalogue entry a row edits, its
 * choice list or edit box limits, its defaults by model, the models that have it and where its
 * controls sit. The placement table is derived from the same rows, so a position or control number
 * is changed in one place. A check at the end ties a row's position to its entry number, so rows
 * must stay in catalogue order. A row's own valueList is an index into ADVANCED_CHOICE_LISTS,
 * while placement.valueList is a control number. Twelve-part default texts go by model number and
 * are empty for models without the row.
 */
#include "model/ConfigCatalogue.h"
#include "model/EntryNumbers.h"
#include "model/PagePlacement.h"
#include "model/PageRows.h"

namespace corvane {

namespace {
using enum ListTarget;
using enum PageColumn;
}  // namespace

// As the Standard rows. "RIBBON END DETECTION" selects "NORMAL": position 1 of the three-entry
// list on models 4, 5, 8, 9, position 0 of the two-entry list elsewhere.
// clang-format off
constexpr std::array<PageRow, ADVANCED_ROW_COUNT> AdvancedRows{{
    {.entry = THROUGH_SENSOR_POSITION_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "DOTS",  // 0
     .rangeMinimum = -256, .rangeMaximum = 256, .defaultText = ByModel<RowText>({"0", "0", "0", "0", "0", "0", "", "", "0", "0", "0", "0"}), .available = FamiliesOf({LP_100, LP_200, LP_300, LP_350, LP_500}),
     .placement = {.groupBox = 2001, .column = Left, .top = 14, .checkBox = 2002, .editBox = 2099, .upDown = 2086, .unitLabel = 2044}},
    {.entry = REFLECT_SENSOR_POSITION_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "DOTS",  // 1
     .rangeMinimum = -256, .rangeMaximum = 256, .defaultText = ByModel<RowText>({"0", "0", "0", "0", "0", "0", "", "", "0", "0", "0", "0"}), .available = FamiliesOf({LP_100, LP_200, LP_300, LP_350, LP_500}),
     .placement = {.groupBox = 2001, .column = Left, .top = 28, .checkBox = 2003, .editBox = 2100, .upDown = 2087, .unitLabel = 2045}},
    {.entry = FIX_THROUGH_SENSOR_POSITION_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "DOTS",  // 2
     .rangeMinimum = -256, .rangeMaximum = 256, .defaultText = ByModel<RowText>({"", "", "", "", "", "", "0", "0", "", "", "", ""}), .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 2001, .column = Left, .top = 42, .checkBox = 2004, .editBox = 2101, .upDown = 2088, .unitLabel = 2046}},
    {.entry = FIX_REFLECT_SENSOR_POSITION_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "DOTS",  // 3
     .rangeMinimum = -256, .rangeMaximum = 256, .defaultText = ByModel<RowText>({"0", "", "", "", "", "", "0", "0", "", "", "", ""}), .available = ModelsOf({LP_100, LP_400, LP_400Z}),
     .placement = {.groupBox = 2001, .column = Left, .top = 56, .checkBox = 2005, .editBox = 2102, .upDown = 2089, .unitLabel = 2047}},
    {.entry = ADJ_THROUGH_SENSOR_POSITION_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "DOTS",  // 4
     .rangeMinimum = -256, .rangeMaximum = 256, .defaultText = ByModel<RowText>({"", "", "", "", "", "", "0", "0", "", "", "", ""}), .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 2001, .column = Left, .top = 70, .checkBox = 2006, .editBox = 2103, .upDown = 2090, .unitLabel = 2048}},
    {.entry = ADJ_REFLECT_SENSOR_POSITION_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "DOTS",  // 5
     .rangeMinimum = -256, .rangeMaximum = 256, .defaultText = ByModel<RowText>({"", "", "", "", "", "", "0", "0", "", "", "", ""}), .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 2001, .column = Left, .top = 84, .checkBox = 2007, .editBox = 2104, .upDown = 2091, .unitLabel = 2049}},
    {.entry = MACH_TEAR_POS_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "DOTS",  // 6
     .rangeMinimum = -256, .rangeMaximum = 256, .defaultText = EveryModelText("0"), .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Left, .top = 98, .checkBox = 2008, .editBox = 2105, .upDown = 2092, .unitLabel = 2050}},
    {.entry = MACH_CUT_POS_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "DOTS",  // 7
     .rangeMinimum = -256, .rangeMaximum = 256, .defaultText = EveryModelText("0"), .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Left, .top = 112, .checkBox = 2009, .editBox = 2106, .upDown = 2093, .unitLabel = 2051}},
    {.entry = MACH_PEEL_POS_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "DOTS",  // 8
     .rangeMinimum = -256, .rangeMaximum = 256, .defaultText = EveryModelText("0"), .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Left, .top = 126, .checkBox = 2010, .editBox = 2107, .upDown = 2094, .unitLabel = 2052}},
    {.entry = MACH_HOR_POS_ENTRY, .upDown = true, .editBox = true, .textLimit = 3, .fixedUnitLabel = "DOTS",  // 9
     .rangeMinimum = -16, .rangeMaximum = 32, .defaultText = EveryModelText("8"), .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Left, .top = 140, .checkBox = 2011, .editBox = 2108, .upDown = 2095, .unitLabel = 2053}},
    {.entry = AUTOCAL_MODE_ENTRY, .valueList = 0,  // 10
     .defaultChoice = EveryModelChoice(1), .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Left, .top = 154, .checkBox = 2012, .valueList = 2070}},
    {.entry = SEE_THROUGH_SENSOR_ENTRY, .editBox = true, .textLimit = 3, .fixedUnitLabel = "V",  // 11
     .defaultText = ByModel<RowText>({"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "", "", "0.0", "0.0", "0.0", "0.0"}), .available = FamiliesOf({LP_100, LP_200, LP_300, LP_350, LP_500}),
     .placement = {.groupBox = 2001, .column = Left, .top = 168, .checkBox = 2013, .editBox = 2109, .unitLabel = 2054}},
    {.entry = REFLECT_SENSOR_ENTRY, .editBox = true, .textLimit = 3, .fixedUnitLabel = "V",  // 12
     .defaultText = ByModel<RowText>({"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "", "", "0.0", "0.0", "0.0", "0.0"}), .available = FamiliesOf({LP_100, LP_200, LP_300, LP_350, LP_500}),
     .placement = {.groupBox = 2001, .column = Left, .top = 182, .checkBox = 2014, .editBox = 2110, .unitLabel = 2055}},
    {.entry = FIX_THROUGH_SENSOR_ENTRY, .editBox = true, .textLimit = 3, .fixedUnitLabel = "V",  // 13
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}), .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 2001, .column = Left, .top = 196, .checkBox = 2015, .editBox = 2111, .unitLabel = 2056}},
    {.entry = FIX_REFLECT_SENSOR_ENTRY, .editBox = true, .textLimit = 3, .fixedUnitLabel = "V",  // 14
     .defaultText = ByModel<RowText>({"0.0", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}), .available = ModelsOf({LP_100, LP_400, LP_400Z}),
     .placement = {.groupBox = 2001, .column = Left, .top = 210, .checkBox = 2016, .editBox = 2112, .unitLabel = 2057}},
    {.entry = ADJ_THROUGH_SENSOR_ENTRY, .editBox = true, .textLimit = 3, .fixedUnitLabel = "V",  // 15
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}), .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 2001, .column = Left, .top = 224, .checkBox = 2017, .editBox = 2113, .unitLabel = 2058}},
    {.entry = ADJ_REFLECT_SENSOR_ENTRY, .editBox = true, .textLimit = 3, .fixedUnitLabel = "V",  // 16
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "0.0", "0.0", "", "", "", ""}), .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 2001, .column = Left, .top = 238, .checkBox = 2018, .editBox = 2114, .unitLabel = 2059}},
    {.entry = SEETHROUGH_SENSITIVITY_ENTRY, .valueList = 1,  // 17
     .available = FamiliesOf({LP_100, LP_200, LP_300, LP_350, LP_500}),
     .placement = {.groupBox = 2001, .column = Left, .top = 252, .checkBox = 2019, .valueList = 2071}},
    {.entry = REFLECT_SENSITIVITY_ENTRY, .valueList = 2,  // 18
     .available = FamiliesOf({LP_100, LP_200, LP_300, LP_350, LP_500}),
     .placement = {.groupBox = 2001, .column = Left, .top = 266, .checkBox = 2020, .valueList = 2072}},
    {.entry = FIX_REFLECT_SENSITIVITY_ENTRY, .valueList = 3,  // 19
     .available = ModelsOf({LP_100}), .offInEnglishUi = 1,
     .placement = {.groupBox = 2001, .column = Left, .top = 280, .checkBox = 2021, .valueList = 2073}},
    {.entry = THROUGH_CAL_LEVEL_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "V",  // 20
     .defaultText = ByModel<RowText>({"2.30", "2.30", "2.30", "2.30", "2.30", "2.30", "", "", "2.30", "2.30", "", ""}), .available = FamiliesOf({LP_100, LP_200, LP_300, LP_350}),
     .placement = {.groupBox = 2001, .column = Left, .top = 294, .checkBox = 2022, .editBox = 2115, .unitLabel = 2060}},
    {.entry = REFLECT_CAL_LEVEL_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "V",  // 21
     .defaultText = ByModel<RowText>({"2.10", "2.10", "2.10", "2.10", "2.10", "2.10", "", "", "2.10", "2.10", "", ""}), .available = FamiliesOf({LP_100, LP_200, LP_300, LP_350}),
     .placement = {.groupBox = 2001, .column = Left, .top = 308, .checkBox = 2023, .editBox = 2116, .unitLabel = 2061}},
    {.entry = SENSNONE_CAL_LEVEL_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "V",  // 22
     .defaultText = ByModel<RowText>({"2.05", "2.05", "2.05", "2.05", "2.05", "2.05", "", "", "2.05", "2.05", "", ""}), .available = FamiliesOf({LP_100, LP_200, LP_300, LP_350}),
     .placement = {.groupBox = 2001, .column = Left, .top = 322, .checkBox = 2024, .editBox = 2117, .unitLabel = 2062}},
    {.entry = FIX_THROUGH_CAL_LEVEL_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "V",  // 23
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "2.30", "2.30", "", "", "", ""}), .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 2001, .column = Left, .top = 336, .checkBox = 2025, .editBox = 2118, .unitLabel = 2063}},
    {.entry = FIX_REFLECT_CAL_LEVEL_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "V",  // 24
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "2.10", "2.10", "", "", "", ""}), .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 2001, .column = Right, .top = 15, .checkBox = 2026, .editBox = 2119, .unitLabel = 2064}},
    {.entry = FIX_SENSNONE_CAL_LEVEL_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "V",  // 25
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "2.05", "2.05", "", "", "", ""}), .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 2001, .column = Right, .top = 29, .checkBox = 2027, .editBox = 2120, .unitLabel = 2065}},
    {.entry = ADJ_THROUGH_CAL_LEVEL_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "V",  // 26
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "2.30", "2.30", "", "", "2.30", "2.30"}), .available = FamiliesOf({LP_400, LP_500}),
     .placement = {.groupBox = 2001, .column = Right, .top = 43, .checkBox = 2028, .editBox = 2121, .unitLabel = 2066}},
    {.entry = ADJ_REFLECT_CAL_LEVEL_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "V",  // 27
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "2.10", "2.10", "", "", "2.10", "2.10"}), .available = FamiliesOf({LP_400, LP_500}),
     .placement = {.groupBox = 2001, .column = Right, .top = 57, .checkBox = 2029, .editBox = 2122, .unitLabel = 2067}},
    {.entry = ADJ_SENSNONE_CAL_LEVEL_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "V",  // 28
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "2.05", "2.05", "", "", "2.05", "2.05"}), .available = FamiliesOf({LP_400, LP_500}),
     .placement = {.groupBox = 2001, .column = Right, .top = 71, .checkBox = 2030, .editBox = 2123, .unitLabel = 2068}},
    {.entry = DARKNESS_RATE_ENTRY, .valueList = 4,  // 29
     .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 85, .checkBox = 2031, .valueList = 2074}},
    {.entry = DOUBLE_HEAT_MENU_ENTRY, .valueList = 5,  // 30
     .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 99, .checkBox = 2032, .valueList = 2075}},
    {.entry = TT_HOT_HEATRATE_ADJUST_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "%",  // 31
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 2001, .column = Right, .top = 112, .checkBox = 2128, .editBox = 2138, .unitLabel = 2129}},
    {.entry = TT_COLD_HEATRATE_ADJUST_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "%",  // 32
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 2001, .column = Right, .top = 125, .checkBox = 2130, .editBox = 2140, .unitLabel = 2131}},
    {.entry = DT_HOT_HEATRATE_ADJUST_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "%",  // 33
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 2001, .column = Right, .top = 138, .checkBox = 2132, .editBox = 2142, .unitLabel = 2133}},
    {.entry = DT_COLD_HEATRATE_ADJUST_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "%",  // 34
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "", "", "", "", "0.0", "0.0"}), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 2001, .column = Right, .top = 152, .checkBox = 2134, .editBox = 2144, .unitLabel = 2135}},
    {.entry = POWERON_HEAD_CHECK_ENTRY, .valueList = 6,  // 35
     .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 167, .checkBox = 2033, .valueList = 2076}},
    {.entry = HEAD_CHECK_START_POS_ENTRY, .valueList = 7, .upDown = true, .editBox = true, .listTarget = UnitIndex, .textLimit = 4,  // 36
     .rangeMinimum = 1, .rangeMaximum = 848, .defaultText = EveryModelText("1"), .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 181, .checkBox = 2034, .valueList = 2077, .editBox = 2124, .upDown = 2096}},
    {.entry = HEAD_CHECK_STOP_POS_ENTRY, .valueList = 8, .upDown = true, .editBox = true, .listTarget = UnitIndex, .textLimit = 4,  // 37
     .rangeMinimum = 1, .rangeMaximum = 848, .defaultText = ByModel<RowText>({"848", "848", "848", "848", "848", "848", "848", "848", "1344", "1344", "848", "848"}), .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 195, .checkBox = 2035, .valueList = 2078, .editBox = 2125, .upDown = 2097}},
    {.entry = RIBBON_END_DETECTION_ENTRY, .valueList = 9,  // 38
     .defaultChoice = ByModel<int32_t>({0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}), .available = FamiliesOf({LP_300, LP_400, LP_350, LP_500}),
     .placement = {.groupBox = 2001, .column = Right, .top = 209, .checkBox = 2036, .valueList = 2079}},
    {.entry = PARALLEL_ERROR_OUTPUT_ENTRY, .valueList = 10,  // 39
     .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 223, .checkBox = 2037, .valueList = 2080}},
    {.entry = TOP_FORM_SENSING_ENTRY, .valueList = 11,  // 40
     .available = FamiliesOf({LP_100}),
     .placement = {.groupBox = 2001, .column = Right, .top = 237, .checkBox = 2038, .valueList = 2081}},
    {.entry = USB_SERIAL_NUMBER_ENTRY, .valueList = 12, .editBox = true, .listTarget = Unit, .textLimit = 32,  // 41
     .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 251, .ownLine = true, .checkBox = 2039, .valueList = 2082, .editBox = 2126}},
    {.entry = AUTO_EXEC_PRINT_ENTRY, .valueList = 13,  // 42
     .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 279, .checkBox = 2040, .valueList = 2083}},
    {.entry = CONFIG_PRINT_LAYOUT_ENTRY, .valueList = 14,  // 43
     .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 293, .checkBox = 2041, .valueList = 2084}},
    {.entry = HEAD_CLEAN_MESSAGE_ENTRY, .upDown = true, .editBox = true, .textLimit = 7, .fixedUnitLabel = "M",  // 44
     .rangeMinimum = 0, .rangeMaximum = 9999999, .defaultText = EveryModelText("0"), .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 307, .checkBox = 2042, .editBox = 2127, .upDown = 2098, .unitLabel = 2069}},
    {.entry = PRINT_PREFERENCE_ENTRY, .valueList = 15,  // 45
     .available = EVERY_MODEL,
     .placement = {.groupBox = 2001, .column = Right, .top = 321, .checkBox = 2043, .valueList = 2085}},
}};
// clang-format on

constexpr std::array<RowPlacement, ADVANCED_ROW_COUNT> AdvancedPlacement = PlacementOf(AdvancedRows);

// Advanced row r holds entry 93 + r, and every row has a check box.
constexpr bool AdvancedRowsComplete() {
    // The table lists 46 rows, 0 to 45, which must hold entries 93 to 138 without a gap. The array
    // type alone does not ensure this: too many rows fail to compile, but too few would leave
    // default-filled rows at the end, and swapped rows would go unnoticed. Walking the positions
    // finds such slips. If AUTOCAL_MODE_ENTRY at row 10 were dropped, for example,
    // SEE_THROUGH_SENSOR_ENTRY would move up from 11 to 10 and bring entry 104 where 103 is due.
    // The row numbers in the trailing comments are for readers only; the position in the array is
    // what counts.
    for (int r = 0; r < ADVANCED_ROW_COUNT; ++r) {
        // The counter stays an int because it is added to an entry number below, while std::array
        // takes an unsigned index, hence the cast. It cannot change the value, since r starts at 0
        // and only grows. The bound is the same constant that sizes the array, so the index stays
        // inside it; while the compiler evaluates this, a read past the end would be an error
        // rather than a stray value. The reference spares a copy of a fairly large row on each
        // turn.
        const PageRow& row = AdvancedRows[static_cast<size_t>(r)];
        // Both conditions must hold, and the first row that breaks one ends the check. For r = 38
        // the entry must be 93 + 38 = 131, which is RIBBON_END_DETECTION_ENTRY. The check box is
        // the one control tested because the others depend on the kind of row: row 0 has no value
        // list and row 10 has no edit box. Only its presence is tested, not its number, as control
        // numbers do not follow row order: row 30 has check box 2032, row 31 has 2128 and row 35
        // goes back to 2033. A new row therefore needs a control number that no other row uses,
        // wherever it is inserted.
        if (row.entry != STANDARD_ENTRY_COUNT + r || row.placement.checkBox == NO_CONTROL) return false;
    }
    // Reached only when all rows have passed. The other fields are outside this check and must be
    // kept in step by hand. An upDown, editBox or valueList set on a row needs its control number
    // in the placement, and a new choice list put before the end shifts the numbers after it: row
    // 38 names list 9, the ribbon end list. A text limit must leave room for the sign, as -256
    // takes 4 characters and -16 takes 3. Rows in a column mostly lie 14 apart, but row 41 has
    // ownLine set and takes two lines, so row 42 starts at 279, not 265.
    return true;
}
// The check runs while this source is compiled, so a misplaced row stops the build and costs
// nothing when the program runs. That works only as long as the table and all it is built from,
// such as ByModel, FamiliesOf and EveryModelText, stay usable in constant expressions; a default
// read at run time could not be put into a row. Because the assertion holds, a row's entry can be
// found by adding 93 to its position, and a row's position by subtracting 93 from its entry.
// Adding an entry to the catalogue means adding its row at the matching position and raising
// ADVANCED_ROW_COUNT along with it.
static_assert(AdvancedRowsComplete());

}  // namespace corvane
