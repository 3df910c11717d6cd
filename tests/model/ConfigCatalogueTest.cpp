/*
 * Checks how a ConfigCatalogue ties its entries to the items it stores, what Clear and copying
 * leave in place, and the fixed names, units and model lists. Entry k points at item k of the same
 * object, so the values live in the items and a copy needs pointers of its own. The expectations
 * go by position, so inserting an entry shifts the ones after it.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/ConfigCatalogue.h"
#include "model/PrinterModel.h"

namespace corvane {
namespace {

TEST(ConfigCatalogue, LaysOutEntriesOverTheirItems) {
    ConfigCatalogue catalogue;
    for (int k = 0; k < ENTRY_COUNT; ++k) {
        EXPECT_EQ(catalogue.entries[k].item, &catalogue.items[k]) << k;
        EXPECT_FALSE(catalogue.entries[k].name.empty()) << k;
    }
    const std::pair<int, const char*> samples[] = {
        {0, "GLOBAL CONFIG"},          {10, "VERTICAL IMAGE SHIFT"},
        {92, "EAP ANONYMOUS NAME"},    {93, "THROUGH SENSOR POSITION"},
        {129, "HEAD CHECK START POS"}, {138, "PRINT PREFERENCE"}};
    for (const auto& [k, name] : samples) EXPECT_EQ(catalogue.entries[k].name, name) << k;

    // The leading tab is part of the unit text, but entry 129 has "DOT" without one. Entry 9 has
    // no fixed unit and gives an empty text.
    const std::pair<int, const char*> units[] = {{10, "\tDOTS"}, {19, "\tV"},  {29, "\tMIN"}, {42, "\tSEC"},
                                                 {124, "\t%"},   {129, "DOT"}, {137, "\tM"},  {9, ""}};
    for (const auto& [k, unit] : units) EXPECT_EQ(catalogue.entries[k].fixedUnit, unit) << k;
}

TEST(ConfigCatalogue, EightNamesOccurTwice) {
    std::multiset<std::string> names;
    for (const EntryDefinition& definition : ENTRY_DEFINITIONS) names.insert(std::string(definition.name));
    std::set<std::string> twice;
    for (const std::string& name : names) {
        // The multiset yields a repeated name once per occurrence, and the set keeps it once. For
        // the names collected here, the name alone does not tell which entry is meant.
        if (names.count(name) == 2) twice.insert(name);
        EXPECT_LE(names.count(name), 2u) << name;
    }
    EXPECT_EQ(twice, (std::set<std::string>{"VERTICAL IMAGE SHIFT", "THROUGH SENSOR POSITION",
                                            "REFLECT SENSOR POSITION", "SEE THROUGH SENSOR", "REFLECT SENSOR",
                                            "ADJ THROUGH CAL LEVEL", "ADJ REFLECT CAL LEVEL",
                                            "ADJ SENSNONE CAL LEVEL"}));
}

TEST(ConfigCatalogue, ClearKeepsPositionsModelAndInformation) {
    ConfigCatalogue catalogue;
    catalogue.text = "text";
    catalogue.model = 7;
    catalogue.unrecognisedLineNumber = "5";
    catalogue.unrecognisedLineText = "BAD";
    // Gives every field a value other than its empty one, so that whatever Clear resets can be
    // told from what it keeps.
    for (ConfigItem& item : catalogue.items) item = {1, "v", "u", 1, 3, 1};
    catalogue.Clear();
    EXPECT_TRUE(catalogue.text.empty());
    EXPECT_EQ(catalogue.model, 7);
    EXPECT_EQ(catalogue.unrecognisedLineNumber, "5");
    EXPECT_EQ(catalogue.unrecognisedLineText, "BAD");
    for (int k = 0; k < ITEM_COUNT; ++k) {
        const ConfigItem& item = catalogue.items[k];
        // Items from FIRST_INFORMATION_ITEM on stay untouched. The earlier ones lose their
        // selection, value, unit and invalid mark, but keep both list positions.
        const bool information = k >= FIRST_INFORMATION_ITEM;
        EXPECT_EQ(item.selected, information ? 1 : 0) << k;
        EXPECT_EQ(item.value, information ? "v" : "") << k;
        EXPECT_EQ(item.unit, information ? "u" : "") << k;
        EXPECT_EQ(item.invalid, information ? 1 : 0) << k;
        EXPECT_EQ(item.choiceIndex, 3) << k;
        EXPECT_EQ(item.unitIndex, 1) << k;
    }
}

TEST(ConfigCatalogue, CopiesPointAtTheirOwnItems) {
    ConfigCatalogue original;
    original.items[5].value = "x";
    ConfigCatalogue copy = original;
    ConfigCatalogue assigned;
    assigned = original;
    for (const ConfigCatalogue* catalogue : {&copy, &assigned}) {
        // The addresses have to be compared too: a pointer still aimed at the original's item
        // would also read "x" and pass the value check.
        EXPECT_EQ(catalogue->entries[5].item, &catalogue->items[5]);
        EXPECT_EQ(catalogue->entries[5].item->value, "x");
    }
}

// Only the exact value 1 gives all 139 entries. Other nonzero values, such as 2 and -1, count as
// locked and give 93.
TEST(ConfigCatalogue, EntryCountFollowsTheUnlockFlag) {
    EXPECT_EQ(EntryCount(1), 139);
    for (int32_t flag : {0, 2, -1}) EXPECT_EQ(EntryCount(flag), 93) << flag;
}

TEST(PrinterModelList, PositionsAndModelsInBothLanguages) {
    EXPECT_EQ(ModelListNames(UiLanguage::English).size(), 12u);
    EXPECT_EQ(ModelListNames(UiLanguage::English)[1], "LP-100Z (Zebra\u00AE Emulation)");
    EXPECT_EQ(ModelListNames(UiLanguage::Japanese),
              (std::vector<std::string>{"LP-100", "LP-200", "LP-300", "LP-400", "LP-350", "LP-500"}));
    // Japanese lists 6 of the 12 models, so a position there is not the model number: position 3,
    // "LP-400", is model 6. Model 1 has no Japanese position at all.
    EXPECT_EQ(ModelAtListPosition(3, UiLanguage::Japanese), 6);
    EXPECT_EQ(ModelAtListPosition(3, UiLanguage::English), 3);
    EXPECT_EQ(ListPositionOfModel(1, UiLanguage::Japanese), std::nullopt);
    EXPECT_EQ(ListPositionOfModel(10, UiLanguage::Japanese), 5);
    EXPECT_EQ(LanguageFromNumber(17), UiLanguage::Japanese);
    // The low ten bits of a Windows language identifier hold the primary language: 0x0411 & 0x3FF
    // is 0x11, which is 17.
    EXPECT_EQ(LanguageFromNumber(0x0411 & 0x3FF), UiLanguage::Japanese);
    EXPECT_EQ(LanguageFromNumber(9), UiLanguage::English);
}

}  // namespace
}  // namespace corvane
