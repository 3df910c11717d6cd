#include <gtest/gtest.h>

#include "pages/AdvancedPage.h"
#include "pages/StandardPage.h"

namespace corvane::test {

TEST(StepUpDown, ReadsTheTextAsAWholeNumberAndClampsToTheRange) {
    struct Case {
        int row;
        std::string typed;
        int delta;
        std::string shown;
    };
    // Row 2 "Print Darkness" 0..30, row 3 "Darkness Adjust" -10..10, row 29 "Standby Timer" 1..99.
    // clang-format off
    const Case cases[] = {
        {2, "10", +1, "11"},     {2, "10", -1, "9"},      {2, "", +1, "1"},       {2, "", -1, "0"},
        {2, "ab", +1, "1"},      {2, "30", +1, "30"},     {2, "0", -1, "0"},      {2, "99", -1, "30"},
        {2, "-7", +1, "0"},      {2, "+5", +1, "6"},      {2, "5 ", +1, "1"},     {29, "10.5", +1, "1"},
        {3, "", -1, "-1"},       {3, "-10", -1, "-10"},   {3, "-", +1, "1"},      {3, "10", +1, "10"},
        {29, "", +1, "1"},       {29, "", -1, "1"},       {29, "99", +1, "99"},   {29, "0x10", +1, "1"},
    };
    // clang-format on
    StandardPage page(UiLanguage::English, 0);
    for (const Case& c : cases) {
        page.SetEditText(c.row, c.typed);
        page.StepUpDown(c.row, c.delta);
        EXPECT_EQ(page.State(c.row).editText, c.shown)
            << "row " << c.row << " '" << c.typed << "' " << c.delta;
    }
}

TEST(StepUpDown, FollowsTheCurrentRangeAndIgnoresRowsWithoutUpDown) {
    // Head Check Stop Position goes up to 1984 once "300dpi" is chosen on model 8; no separators.
    AdvancedPage advanced(UiLanguage::English, 8);
    advanced.ChooseValue(HEAD_CHECK_STOP_ROW, 1, 8);
    advanced.SetEditText(HEAD_CHECK_STOP_ROW, "1983");
    advanced.StepUpDown(HEAD_CHECK_STOP_ROW, +1);
    advanced.StepUpDown(HEAD_CHECK_STOP_ROW, +1);
    EXPECT_EQ(advanced.State(HEAD_CHECK_STOP_ROW).editText, "1984");
    advanced.ChooseValue(HEAD_CHECK_STOP_ROW, 0, 8);
    advanced.SetEditText(HEAD_CHECK_STOP_ROW, "1984");
    advanced.StepUpDown(HEAD_CHECK_STOP_ROW, -1);
    EXPECT_EQ(advanced.State(HEAD_CHECK_STOP_ROW).editText, "1344");

    advanced.SetEditText(44, "9999998");  // "Head Clean Message" 0..9999999
    advanced.StepUpDown(44, +1);
    EXPECT_EQ(advanced.State(44).editText, "9999999");

    // A received value is not cut to the text limit; one too long for any integer still steps.
    StandardPage standard(UiLanguage::English, 0);
    ConfigCatalogue catalogue;
    for (const char* huge : {"99999999999999999999", "-99999999999999999999"}) {
        catalogue.Clear();
        catalogue.items[2].selected = 1;
        catalogue.items[2].value = huge;
        standard.ShowItems(catalogue, 0);
        standard.StepUpDown(2, huge[0] == '-' ? +1 : -1);
        EXPECT_EQ(standard.State(2).editText, huge[0] == '-' ? "0" : "30");
    }

    standard.SetEditText(6, "4.00");  // "Continuous Media Length" has a unit list, no up-down
    standard.StepUpDown(6, +1);
    EXPECT_EQ(standard.State(6).editText, "4.00");
    standard.StepUpDown(-1, +1);
    standard.StepUpDown(standard.RowCount(), +1);
}

}  // namespace corvane::test
