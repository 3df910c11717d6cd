/*
 * Checks that the information page mirrors the catalogue's information items, and that a model
 * name is turned into the right PrinterModel number for the language.
 */
#include <gtest/gtest.h>

#include "pages/CurrentModel.h"
#include "pages/InformationPage.h"

namespace corvane::test {

TEST(InformationPage, StartsEmptyAndShowsTheLatestAnswer) {
    InformationPage page;
    for (const std::string& value : page.Values()) EXPECT_EQ(value, "");
    ConfigCatalogue catalogue;
    const std::array<std::string, 4> first = {"A123", "1000", "3", "12"};
    // The four values sit in consecutive items from FIRST_INFORMATION_ITEM on, in the same order
    // as Values().
    for (size_t k = 0; k < 4; ++k) catalogue.items[FIRST_INFORMATION_ITEM + k].value = first[k];
    EXPECT_TRUE(page.ShowInformation(catalogue));
    EXPECT_EQ(page.Values(), first);
    catalogue.Clear();  // Clear() leaves the information items alone
    EXPECT_TRUE(page.ShowInformation(catalogue));
    EXPECT_EQ(page.Values(), first);
    const std::array<std::string, 4> second = {"B9", "2000", "4", ""};
    for (size_t k = 0; k < 4; ++k) catalogue.items[FIRST_INFORMATION_ITEM + k].value = second[k];
    // The last value is now empty and must replace the earlier "12" rather than leave it showing.
    page.ShowInformation(catalogue);
    EXPECT_EQ(page.Values(), second);
}

// In Japanese, LP-400 at position 3 gives 6; in English the position is used as it is. A name that
// is not found gives 0, the same result as the first entry, so callers cannot tell the two apart.
TEST(CurrentModel, PositionInTheModelListDoubledInJapanese) {
    struct Case {
        UiLanguage language;
        std::string name;
        PrinterModel model;
    };
    // clang-format off
    const Case cases[] = {
        {UiLanguage::English, "LP-100", 0},
        {UiLanguage::English, "LP-200Z (Zebra\u00AE Emulation)", 3},
        {UiLanguage::English, "LP-500Z (Zebra\u00AE Emulation)", 11},
        {UiLanguage::English, "lp-200", 0},  // exact comparison
        {UiLanguage::English, "", 0},
        {UiLanguage::Japanese, "LP-200", 2},
        {UiLanguage::Japanese, "LP-400", 6},
        {UiLanguage::Japanese, "LP-500", 10},
        {UiLanguage::Japanese, "LP-400Z (Zebra\u00AE Emulation)", 0},  // not in the Japanese list
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CurrentModel(c.name, ModelListNames(c.language), c.language), c.model) << c.name;
}

}  // namespace corvane::test
