/*
 * Checks how AdvancedPage turns a printer model into enabled rows, list entries, default texts and
 * ranges, and how it exchanges values with a ConfigCatalogue. Most tests are case tables run in a
 * loop with a new page per case, so no state carries over; the ribbon list test shares one page
 * because its result depends on the previous model. Page calls use row numbers while catalogue
 * checks use item indexes; where both appear as numbers here, the item is the row plus 93, so row
 * 9 is item 102 and row 44 is item 137.
 */
#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "pages/AdvancedPage.h"

namespace corvane::test {

namespace {

constexpr UiLanguage EN = UiLanguage::English;
constexpr UiLanguage JA = UiLanguage::Japanese;
// NORMAL is at position 1 here but at position 0 in TWO_RIBBON, so selecting position 0 shows a
// different text depending on which list is loaded.
const std::vector<std::string> THREE_RIBBON = {"QUICK", "NORMAL", "SLOW"};
const std::vector<std::string> TWO_RIBBON = {"NORMAL", "SLOW"};

}  // namespace

TEST(AdvancedPage, Model0KeepsTheFixReflectRowsOffInEnglishOnly) {
    struct Case {
        UiLanguage language;
        PrinterModel model;
        int row;
        bool enabled;
    };
    // clang-format off
    const Case cases[] = {
        {EN, 0, 3, false}, {EN, 0, 14, false}, {JA, 0, 3, true},  {JA, 0, 14, true},
        {EN, 6, 3, true},  {EN, 6, 14, true},  {EN, 1, 3, false}, {EN, 0, 2, false},
        {EN, 0, 19, false}, {JA, 0, 19, true}, {JA, 1, 19, false},  // FIX REFLECT SENSITIVITY
        {EN, 0, 0, true},  {EN, 6, 0, false},  {EN, 10, 31, true}, {EN, 9, 31, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // No case uses model 2, so ApplyModel always makes a real change and the result cannot
        // just be the state left by the constructor.
        AdvancedPage page(c.language, 2);
        page.ApplyModel(c.model);
        EXPECT_EQ(page.State(c.row).enabled, c.enabled) << "model " << c.model << " row " << c.row;
    }
}

TEST(AdvancedPage, RibbonEndDetectionListFollowsTheModels) {
    struct Step {
        PrinterModel model;
        std::vector<std::string> list;
        std::string shown;
    };
    // One page through a series of model changes: models 0 to 3 keep whichever list the
    // previous model left, and select position 0 of it.
    // clang-format off
    const Step steps[] = {
        {0, TWO_RIBBON, "NORMAL"},    {4, THREE_RIBBON, "NORMAL"}, {6, TWO_RIBBON, "NORMAL"},
        {2, TWO_RIBBON, "NORMAL"},    {8, THREE_RIBBON, "NORMAL"}, {5, THREE_RIBBON, "NORMAL"},
        {0, THREE_RIBBON, "QUICK"},   {3, THREE_RIBBON, "QUICK"},  {11, TWO_RIBBON, "NORMAL"},
        {9, THREE_RIBBON, "NORMAL"},  {10, TWO_RIBBON, "NORMAL"},
    };
    // clang-format on
    AdvancedPage page(EN, 0);
    // The order of the steps matters. Model 5 leaves the three entries with NORMAL shown; model 0
    // then keeps those entries but selects position 0, so the text becomes QUICK. After model 6
    // the same rule gives NORMAL, because position 0 of the two entries is NORMAL.
    for (const Step& step : steps) {
        page.ApplyModel(step.model);
        EXPECT_EQ(Entries(page, RIBBON_END_DETECTION_ROW), step.list) << step.model;
        EXPECT_EQ(Shown(page, RIBBON_END_DETECTION_ROW), step.shown) << step.model;
    }
}

TEST(AdvancedPage, RestoreDefaultsPerModel) {
    struct Case {
        PrinterModel model;
        int row;
        std::string shown;     // list text, or edit text for edit rows
        int32_t rangeMaximum;  // 0: not checked
    };
    // clang-format off
    const Case cases[] = {
        {0, HEAD_CHECK_START_ROW, "1", 848},   {0, HEAD_CHECK_STOP_ROW, "848", 848},
        {8, HEAD_CHECK_START_ROW, "1", 1344},  {9, HEAD_CHECK_STOP_ROW, "1344", 1344},
        {10, HEAD_CHECK_STOP_ROW, "848", 848}, {0, 9, "8", 32},
        {0, 44, "0", 9999999},                 {6, 2, "0", 256},  {0, 2, "", 256},
        {6, 23, "2.30", 0},                    {10, 31, "0.0", 0}, {0, 29, "HIGH", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The defaults are reached through ApplyModel alone. They can differ while the range does
        // not: row 2 shows "0" on model 6 but stays empty on model 0, where it is disabled, and
        // its maximum is 256 on both.
        AdvancedPage page(EN, 0);
        page.ApplyModel(c.model);
        const RowState& state = page.State(c.row);
        EXPECT_EQ(page.Row(c.row).editBox ? state.editText : state.valueList.SelectedText(), c.shown)
            << "model " << c.model << " row " << c.row;
        if (c.rangeMaximum != 0) {
            EXPECT_EQ(state.rangeMaximum, c.rangeMaximum) << c.row;
        }
    }
    // No ApplyModel here: the constructor alone must load the defaults. Both rows pair a list with
    // an edit box, so the list text and the edit side are checked separately.
    AdvancedPage page(EN, 8);
    EXPECT_EQ(Shown(page, HEAD_CHECK_STOP_ROW), "203dpi");
    EXPECT_EQ(page.State(HEAD_CHECK_STOP_ROW).rangeMinimum, 1);
    EXPECT_EQ(Shown(page, USB_SERIAL_NUMBER_ROW), "OFF");
    EXPECT_EQ(page.State(USB_SERIAL_NUMBER_ROW).editText, "");
}

TEST(AdvancedPage, HeadCheckResolutionChange) {
    struct Case {
        PrinterModel model;
        int row;
        int resolution;  // 0 "203dpi", 1 "300dpi"
        std::string text;
        int32_t maximum;
    };
    // clang-format off
    const Case cases[] = {
        {8, HEAD_CHECK_START_ROW, 0, "1", 1344}, {8, HEAD_CHECK_START_ROW, 1, "1", 1984},
        {9, HEAD_CHECK_STOP_ROW, 1, "1984", 1984}, {8, HEAD_CHECK_STOP_ROW, 0, "1344", 1344},
        {0, HEAD_CHECK_START_ROW, 0, "1", 848},  {0, HEAD_CHECK_START_ROW, 1, "1", 1264},
        {4, HEAD_CHECK_STOP_ROW, 1, "1264", 1264}, {4, HEAD_CHECK_STOP_ROW, 0, "848", 848},
        {10, HEAD_CHECK_STOP_ROW, 0, "848", 848},
    };
    // clang-format on
    for (const Case& c : cases) {
        AdvancedPage page(EN, c.model);
        // "77" is neither a minimum nor a maximum in the table, so the expected text can only
        // appear if choosing a resolution rewrites the edit box: the start row goes back to "1",
        // the stop row to the new maximum.
        page.SetEditText(c.row, "77");
        // Choosing the other position first makes the second choice a real change. For model 8
        // with resolution 0, the maximum goes to 1984 and must come back to 1344.
        page.ChooseValue(c.row, c.resolution == 0 ? 1 : 0, c.model);  // from the other resolution
        page.ChooseValue(c.row, c.resolution, c.model);
        EXPECT_EQ(page.State(c.row).editText, c.text) << c.model << "/" << c.row << "/" << c.resolution;
        EXPECT_EQ(page.State(c.row).rangeMinimum, 1);
        EXPECT_EQ(page.State(c.row).rangeMaximum, c.maximum)
            << c.model << "/" << c.row << "/" << c.resolution;
    }
}

TEST(AdvancedPage, ShowItemsSetsHeadCheckRangesWithoutTouchingTheText) {
    struct Case {
        PrinterModel model;
        // List position of the resolution. Values other than 0 and 1 leave the list without a
        // selection and give the 203dpi maximum: index 2 on model 0 gives 848, index 5 on model 8
        // gives 1344.
        int unitIndex;
        int32_t maximum;
    };
    const Case cases[] = {{0, 1, 1264}, {0, 0, 848}, {8, 1, 1984}, {9, 0, 1344}, {0, 2, 848}, {8, 5, 1344}};
    for (const Case& c : cases) {
        AdvancedPage page(EN, c.model);
        ConfigCatalogue catalogue;
        // 2000 is above every maximum in the table, the largest being 1984, so the text check at
        // the end would notice any clamping to the range.
        catalogue.items[129] = ConfigItem{1, "2000", "", 0, 0, c.unitIndex};
        catalogue.items[130] = ConfigItem{1, "5", "", 0, 0, c.unitIndex};
        // An unknown resolution index does not count as a failure: ShowItems still returns true
        // for 2 and 5.
        EXPECT_TRUE(page.ShowItems(catalogue, c.model));
        for (const int row : {HEAD_CHECK_START_ROW, HEAD_CHECK_STOP_ROW}) {
            EXPECT_EQ(page.State(row).rangeMaximum, c.maximum) << c.model << "/" << c.unitIndex;
            EXPECT_EQ(page.State(row).valueList.Selected(), c.unitIndex <= 1 ? c.unitIndex : NO_SELECTION);
        }
        // Setting an up-down range never changes the edit text, even beyond the range.
        EXPECT_EQ(page.State(HEAD_CHECK_START_ROW).editText, "2000");
        EXPECT_EQ(page.State(HEAD_CHECK_STOP_ROW).editText, "5");
    }
}

// Covers the ways a row is stored. The head check rows put the list position in unitIndex and the
// edit text in value; the serial number row puts the list text in unit and the edit text in value;
// rows 9 and 17 put their single text in value.
TEST(AdvancedPage, CollectUsesTheRowsValueForms) {
    AdvancedPage page(EN, 8);
    ConfigCatalogue catalogue;
    page.ChooseValue(HEAD_CHECK_STOP_ROW, 1, 8);
    page.SetEditText(HEAD_CHECK_STOP_ROW, "1900");
    page.ChooseValue(USB_SERIAL_NUMBER_ROW, 1, 8);
    page.SetEditText(USB_SERIAL_NUMBER_ROW, "SN-0042");
    page.SetEditText(9, "-3");
    page.ChooseValue(17, 2, 8);
    for (const int row : {HEAD_CHECK_START_ROW, HEAD_CHECK_STOP_ROW, USB_SERIAL_NUMBER_ROW, 9, 17})
        page.SetChecked(row, true);
    // Preset to a wrong index so that the 0 expected below must have been written by
    // CollectSelected.
    catalogue.items[129].unitIndex = 9;
    ASSERT_TRUE(page.CollectSelected(catalogue));

    // The start row was checked but never edited, so its defaults are collected: position 0 and
    // "1".
    EXPECT_EQ(catalogue.items[129].unitIndex, 0);
    EXPECT_EQ(catalogue.items[129].value, "1");
    EXPECT_EQ(catalogue.items[129].unit, "");  // the resolution stores no text
    EXPECT_EQ(catalogue.items[130].unitIndex, 1);
    EXPECT_EQ(catalogue.items[130].value, "1900");
    EXPECT_EQ(catalogue.items[134].unit, "ON");
    EXPECT_EQ(catalogue.items[134].value, "SN-0042");
    EXPECT_EQ(catalogue.items[102].value, "-3");
    EXPECT_EQ(catalogue.items[110].value, "HIGH");
    for (const int entry : {129, 130, 134, 102, 110})
        EXPECT_EQ(catalogue.items[static_cast<size_t>(entry)].selected, 1);
}

TEST(AdvancedPage, ShowItemsShowsTheSerialNumberRowAndEmptiesInvalidItems) {
    AdvancedPage page(EN, 0);
    ConfigCatalogue catalogue;
    catalogue.items[134] = ConfigItem{1, "SN-7", "ON", 0, 1, 0};
    catalogue.items[99] = ConfigItem{1, "999", "", 1, 0, 0};
    // Item 99 makes the call return false, yet the other rows are still filled. Its own row 6
    // stays checked and marked, but its edit box is emptied instead of showing "999".
    EXPECT_FALSE(page.ShowItems(catalogue, 0));
    EXPECT_EQ(Shown(page, USB_SERIAL_NUMBER_ROW), "ON");
    EXPECT_EQ(page.State(USB_SERIAL_NUMBER_ROW).editText, "SN-7");
    EXPECT_TRUE(page.State(6).checked);
    EXPECT_EQ(page.State(6).editText, "");
    EXPECT_TRUE(page.IsMarked(6, catalogue));
}

TEST(AdvancedPage, ShowSentValuesShowsValuesUnchanged) {
    AdvancedPage page(EN, 0);
    ConfigCatalogue catalogue;
    catalogue.items[137] = ConfigItem{1, "100", "", 0, 0, 0};
    catalogue.items[122] = ConfigItem{1, "LOW", "", 0, 0, 0};
    // Edit rows take the item's value, while list rows are only checked: row 29 keeps its default
    // HIGH although item 122 holds LOW.
    page.ShowSentValues(catalogue);
    EXPECT_EQ(page.State(44).editText, "100");
    EXPECT_TRUE(page.State(44).checked);
    EXPECT_TRUE(page.State(29).checked);
    EXPECT_EQ(Shown(page, 29), "HIGH");  // lists are not re-shown
    EXPECT_EQ(catalogue.items[137].value, "100");
}

TEST(AdvancedPage, VerifyAndCheckAllWorkOverTheAdvancedRows) {
    AdvancedPage page(EN, 0);
    ConfigCatalogue catalogue;
    page.CheckAll();
    ASSERT_TRUE(page.CollectSelected(catalogue));
    // CheckAll does not get a disabled row collected, so item 96 stays unselected while item 93,
    // from the enabled row 0, is selected.
    EXPECT_EQ(catalogue.items[96].selected, 0);  // row 3: off on model 0 in English
    EXPECT_EQ(catalogue.items[93].selected, 1);
    EXPECT_TRUE(page.VerifySelected(catalogue));
    // Selected by hand because collecting left it at 0; with both flags set, only the disabled row
    // can explain why verification still passes.
    catalogue.items[96].selected = 1;
    catalogue.items[96].invalid = 1;
    EXPECT_TRUE(page.VerifySelected(catalogue));  // a disabled row never blocks
    // Item 93 is still selected from the collect above and its row is enabled, so one invalid flag
    // is enough to fail verification.
    catalogue.items[93].invalid = 1;
    EXPECT_FALSE(page.VerifySelected(catalogue));
}

}  // namespace corvane::test
