// The row tables against the figures of the model table, written here in its own compact
// notation: models as "all", "none", "even", "odd" or ranges "0-5,8-11"; defaults as the
// text the default selects, grouped "models: text; models: text".

#include <gtest/gtest.h>

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "model/ChoiceLists.h"
#include "model/ConfigCatalogue.h"
#include "model/PageRows.h"
#include "model/RowDefaults.h"

namespace corvane {
namespace {

// Checks StandardRows and AdvancedRows against hand-written expectations, and the lookup functions
// that read them against the same figures. Models turns the compact notation into one bit for each
// model, PerModelTexts uses it to spread grouped texts over the models, and ExpectRowsMatch walks
// a row table and its expected table in step with both. The later tests cover what those two
// tables leave out, such as page order, language switches, numeric ranges, controls and labels.
// Row numbers here are positions in the tables, so inserting or moving a row shifts the
// expectations of several tests at once.
std::bitset<MODEL_COUNT> Models(std::string_view modelsText) {
    std::bitset<MODEL_COUNT> set;
    if (modelsText == "all") {
        set.set();
    } else if (modelsText == "even" || modelsText == "odd") {
        // Even models start at 0 and odd ones at 1, both in steps of 2, so the two words split the
        // models without overlap.
        for (int m = modelsText == "even" ? 0 : 1; m < MODEL_COUNT; m += 2) {
            set.set(m);
        }
    } else if (modelsText != "none") {
        // Takes one part off the front on each pass. For "0-1,8-11" the first pass sets 0 and 1
        // and leaves "8-11", and the second sets 8 to 11. An empty text never enters the loop and
        // gives the same empty set as "none".
        while (!modelsText.empty()) {
            const auto comma = modelsText.find(',');
            const std::string part(modelsText.substr(0, comma));
            const auto dash = part.find('-');
            const int first = std::stoi(part.substr(0, dash));
            // A part without a dash is a single model, so "0" runs from 0 to 0. The range includes
            // its last number.
            const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
            // bitset::set throws on an index past the end, so a range naming a model that does not
            // exist fails the test instead of being ignored.
            for (int m = first; m <= last; ++m) {
                set.set(m);
            }
            // With no comma left the view becomes empty, which ends the loop. Adding 1 to npos
            // would wrap to 0 and parse the same part forever.
            modelsText = comma == std::string_view::npos ? std::string_view{} : modelsText.substr(comma + 1);
        }
    }
    return set;
}

// "0-1,8-11: 6 IPS; 2-5: 4 IPS" or a single text for all models; "(empty)" is "".
std::vector<std::string> PerModelTexts(std::string_view groupsText) {
    std::vector<std::string> texts(MODEL_COUNT);
    // Counts how many groups name each model, because a model left out would otherwise look the
    // same as one whose text is "(empty)".
    std::vector<int> seen(MODEL_COUNT, 0);
    auto text = [](std::string_view t) { return t == "(empty)" ? std::string() : std::string(t); };
    if (groupsText.find(": ") == std::string_view::npos) {
        texts.assign(MODEL_COUNT, text(groupsText));
        return texts;
    }
    while (!groupsText.empty()) {
        const auto end = groupsText.find("; ");
        const std::string_view group = groupsText.substr(0, end);
        const auto colon = group.find(": ");
        const auto models = Models(group.substr(0, colon));
        for (int m = 0; m < MODEL_COUNT; ++m) {
            if (models[m]) {
                texts[m] = text(group.substr(colon + 2));
                ++seen[m];
            }
        }
        // Skips both characters of "; ". For "0-3: DT; 4-11: TT" the first pass gives DT to models
        // 0 to 3 and leaves "4-11: TT".
        groupsText = end == std::string_view::npos ? std::string_view{} : groupsText.substr(end + 2);
    }
    // The groups must cover each model exactly once. A gap or an overlap is a mistake in the
    // expected table itself, and is reported here with the model number.
    for (int m = 0; m < MODEL_COUNT; ++m) {
        EXPECT_EQ(seen[m], 1) << "model " << m << " covered " << seen[m] << " times";
    }
    return texts;
}

// The available field is in the notation of Models; choice and text are in that of PerModelTexts.
// A row can have both, as advanced row 36 with "203dpi" and "1", or neither, as standard row 51.
// Defaults are checked for unavailable models too: standard row 4 is available on 4-11 but still
// expects DT on 0-3.
struct ExpectedRow {
    int row;
    const char* available;
    const char* choice;  // the text the restored list position shows; nullptr: no value list
    const char* text;    // the restored edit text; nullptr: no edit box
};

// Row 33's default is the first list entry: "ZPL2" in English (checked in Japanese below).
// clang-format off
constexpr ExpectedRow EXPECTED_STANDARD[] = {
    {0, "all", "CONFIG SET 1", nullptr},
    {1, "all", "0-1,8-11: 6 IPS; 2-5: 4 IPS; 6-7: 7 IPS", nullptr},
    {2, "all", nullptr, "0-5,8-11: 10; 6-7: 12"},
    {3, "all", nullptr, "0"},
    {4, "4-11", "0-3: DT; 4-11: TT", nullptr},
    {5, "4-5,8-9", "OUTSIDE", nullptr},
    {6, "all", nullptr, "4.00"},
    {7, "all", nullptr, "0.00"},
    {8, "all", nullptr, "0.00"},
    {9, "even", nullptr, "even: 0.00; odd: (empty)"},
    {10, "odd", nullptr, "even: (empty); odd: 000"},
    {11, "0-1,8-11", nullptr, "0-1,8-11: 0; 2-7: (empty)"},
    {12, "6-7", "REAR ADJ SENSOR", nullptr},
    {13, "all", "SEE THROUGH", nullptr},
    {14, "all", "OFF", nullptr},
    {15, "all", nullptr, "1.00"},
    {16, "all", "PM", nullptr},
    {17, "0", "OFF", nullptr},
    {18, "0", nullptr, "0: 1.38; 1-11: (empty)"},
    {19, "all", nullptr, "1.5"},
    {20, "all", nullptr, "2.80"},
    {21, "all", "ON PRINTING", nullptr},
    {22, "6-7", "OFF", nullptr},
    {23, "all", "ON", nullptr},
    {24, "all", "INCH", nullptr},
    {25, "all", nullptr, "10.00"},
    {26, "all", "OFF", nullptr},
    {27, "all", "OFF", nullptr},
    {28, "none", "ON", nullptr},
    {29, "0-1,8-11", nullptr, "0-1,8-11: 5; 2-7: (empty)"},
    {30, "8-9", "ON", nullptr},
    {31, "8-9", "OFF", nullptr},
    {32, "even", "ALT", nullptr},
    {33, "all", "ZPL2", nullptr},
    {34, "all", "FULL AUTO", nullptr},
    {35, "odd", "OFF", nullptr},
    {36, "odd", "OFF", nullptr},
    {37, "all", "ON", nullptr},
    {38, "all", "TEAR", nullptr},
    {39, "6-7,10-11", "STANDARD", nullptr},
    {40, "all", "BACKFEED", nullptr},
    {41, "6-7,10-11", "OFF", nullptr},
    {42, "6-7,10-11", nullptr, "0-5,8-9: (empty); 6-7,10-11: 2"},
    {43, "6-7,10-11", nullptr, "0-5,8-9: (empty); 6-7,10-11: 4"},
    {44, "0-1,6-11", nullptr, "0-1,6-11: 0.1; 2-5: (empty)"},
    {45, "all", nullptr, "0.00"},
    {46, "2-5,8-9", "DISABLED", nullptr},
    {47, "0-1,6-7,10-11", "ENTERS MENU", nullptr},
    {48, "all", "PRINTER", nullptr},
    {49, "all", "AUTO", nullptr},
    {50, "8-11", "ON", nullptr},
    {51, "10-11", nullptr, nullptr},
    {52, "10-11", nullptr, nullptr},
    {53, "10-11", nullptr, nullptr},
    {54, "10-11", "ON", nullptr},
    {55, "10-11", nullptr, "0-9: (empty); 10: LP-520 Print Server; 11: LP-520z Print Server"},
    {56, "10-11", nullptr, "0-9: (empty); 10-11: 9100"},
    {57, "10-11", nullptr, "0-9: (empty); 10-11: 60"},
    {58, "10-11", "CLOSE ALL", nullptr},
    {59, "10-11", "DISABLE", nullptr},
    {60, "10-11", "ON", nullptr},
    {61, "10-11", "ON", nullptr},
    {62, "10-11", nullptr, "0-9: (empty); 10-11: 0000:0000:0000:0000:0000:0000:0000:0000"},
    {63, "10-11", nullptr, "0-9: (empty); 10-11: 64"},
    {64, "10-11", nullptr, "0-9: (empty); 10-11: 0000:0000:0000:0000:0000:0000:0000:0000"},
    {65, "all", "9600", nullptr},
    {66, "all", "NONE", nullptr},
    {67, "all", "8 BITS", nullptr},
    {68, "all", "1 BIT", nullptr},
    {69, "all", "YES", nullptr},
    {70, "all", "ON", nullptr},
    {71, "all", "AUTO", nullptr},
    {72, "all", nullptr, nullptr},
    {73, "all", nullptr, nullptr},
    {74, "all", nullptr, nullptr},
    {75, "all", "ON", nullptr},
    {76, "all", "ON", nullptr},
    {77, "all", "INFRASTRUCTURE", nullptr},
    {78, "all", nullptr, "1"},
    {79, "all", nullptr, "(empty)"},
    {80, "all", "NONE", nullptr},
    {81, "all", "KEY 1", nullptr},
    {82, "all", nullptr, "(empty)"},
    {83, "all", nullptr, "(empty)"},
    {84, "all", nullptr, "(empty)"},
    {85, "all", nullptr, "(empty)"},
    {86, "all", nullptr, "(empty)"},
    {87, "all", "OPEN SYSTEM", nullptr},
    {88, "all", nullptr, "(empty)"},
    {89, "all", nullptr, "(empty)"},
    {90, "all", "NONE", nullptr},
    {91, "all", "NONE", nullptr},
    {92, "all", nullptr, "(empty)"},
};
// clang-format on

// clang-format off
constexpr ExpectedRow EXPECTED_ADVANCED[] = {
    {0, "0-5,8-11", nullptr, "0-5,8-11: 0; 6-7: (empty)"},
    {1, "0-5,8-11", nullptr, "0-5,8-11: 0; 6-7: (empty)"},
    {2, "6-7", nullptr, "0-5,8-11: (empty); 6-7: 0"},
    {3, "0,6-7", nullptr, "0,6-7: 0; 1-5,8-11: (empty)"},
    {4, "6-7", nullptr, "0-5,8-11: (empty); 6-7: 0"},
    {5, "6-7", nullptr, "0-5,8-11: (empty); 6-7: 0"},
    {6, "all", nullptr, "0"},
    {7, "all", nullptr, "0"},
    {8, "all", nullptr, "0"},
    {9, "all", nullptr, "8"},
    {10, "all", "ON", nullptr},
    {11, "0-5,8-11", nullptr, "0-5,8-11: 0.0; 6-7: (empty)"},
    {12, "0-5,8-11", nullptr, "0-5,8-11: 0.0; 6-7: (empty)"},
    {13, "6-7", nullptr, "0-5,8-11: (empty); 6-7: 0.0"},
    {14, "0,6-7", nullptr, "0,6-7: 0.0; 1-5,8-11: (empty)"},
    {15, "6-7", nullptr, "0-5,8-11: (empty); 6-7: 0.0"},
    {16, "6-7", nullptr, "0-5,8-11: (empty); 6-7: 0.0"},
    {17, "0-5,8-11", "LOW", nullptr},
    {18, "0-5,8-11", "LOW", nullptr},
    {19, "0", "LOW", nullptr},
    {20, "0-5,8-9", nullptr, "0-5,8-9: 2.30; 6-7,10-11: (empty)"},
    {21, "0-5,8-9", nullptr, "0-5,8-9: 2.10; 6-7,10-11: (empty)"},
    {22, "0-5,8-9", nullptr, "0-5,8-9: 2.05; 6-7,10-11: (empty)"},
    {23, "6-7", nullptr, "0-5,8-11: (empty); 6-7: 2.30"},
    {24, "6-7", nullptr, "0-5,8-11: (empty); 6-7: 2.10"},
    {25, "6-7", nullptr, "0-5,8-11: (empty); 6-7: 2.05"},
    {26, "6-7,10-11", nullptr, "0-5,8-9: (empty); 6-7,10-11: 2.30"},
    {27, "6-7,10-11", nullptr, "0-5,8-9: (empty); 6-7,10-11: 2.10"},
    {28, "6-7,10-11", nullptr, "0-5,8-9: (empty); 6-7,10-11: 2.05"},
    {29, "all", "HIGH", nullptr},
    {30, "all", "OFF", nullptr},
    {31, "10-11", nullptr, "0-9: (empty); 10-11: 0.0"},
    {32, "10-11", nullptr, "0-9: (empty); 10-11: 0.0"},
    {33, "10-11", nullptr, "0-9: (empty); 10-11: 0.0"},
    {34, "10-11", nullptr, "0-9: (empty); 10-11: 0.0"},
    {35, "all", "ON", nullptr},
    {36, "all", "203dpi", "1"},
    {37, "all", "203dpi", "0-7,10-11: 848; 8-9: 1344"},
    {38, "4-11", "NORMAL", nullptr},
    {39, "all", "ON", nullptr},
    {40, "0-1", "ON", nullptr},
    {41, "all", "OFF", "(empty)"},
    {42, "all", "ON", nullptr},
    {43, "all", "STANDARD", nullptr},
    {44, "all", nullptr, "0"},
    {45, "all", "DARKNESS", nullptr},
};
// clang-format on

void ExpectRowsMatch(std::span<const PageRow> rows, std::span<const ExpectedRow> expected, bool advanced) {
    // The loop indexes the expected table by the position in the real one, so the sizes must agree
    // before it starts. A failed ASSERT leaves only this function, and the calling test goes on to
    // the next table.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const PageRow& row = rows[r];
        const ExpectedRow& want = expected[r];
        SCOPED_TRACE((advanced ? "advanced row " : "standard row ") + std::to_string(r));
        // The row number written in the expected table must equal its position, which catches a
        // line that was dropped, repeated or put in the wrong place.
        ASSERT_EQ(want.row, static_cast<int>(r));
        const auto available = Models(want.available);
        for (int m = 0; m < MODEL_COUNT; ++m) {
            SCOPED_TRACE("model " + std::to_string(m));
            EXPECT_EQ(row.available[m], available[m] ? 1 : 0);
            if (want.choice != nullptr) {
                ASSERT_NE(row.valueList, NO_LIST);
                // The list is fetched again for each model because a row can offer different
                // entries by model; the speed row does, and its default position only makes sense
                // within that model's list.
                const ChoiceList list = RowValueList(row, m, UiLanguage::English);
                // Both bounds are asserted before the position is used as an index. A bad position
                // then ends the check with a message instead of reading outside the list.
                ASSERT_GE(row.defaultChoice[m], 0);
                ASSERT_LT(row.defaultChoice[m], static_cast<int32_t>(list.size()));
                EXPECT_EQ(list[row.defaultChoice[m]], PerModelTexts(want.choice)[m]);
                // DefaultChoiceText must give the same text as indexing the list by hand, so the
                // helper and the table cannot drift apart.
                EXPECT_EQ(DefaultChoiceText(row, m, UiLanguage::English), PerModelTexts(want.choice)[m]);
            } else {
                EXPECT_EQ(row.valueList, NO_LIST);
                // A row without a value list must keep position 0, and both lookups must answer
                // with nothing instead of failing.
                EXPECT_EQ(row.defaultChoice[m], 0);
                EXPECT_TRUE(RowValueList(row, m, UiLanguage::English).empty());
                EXPECT_EQ(DefaultChoiceText(row, m, UiLanguage::English), "");
            }
            if (want.text != nullptr) {
                EXPECT_TRUE(row.editBox);
                EXPECT_EQ(row.defaultText[m], PerModelTexts(want.text)[m]);
            } else {
                EXPECT_FALSE(row.editBox);
                // A row without an edit box must not carry a leftover default text, for any model.
                EXPECT_EQ(row.defaultText[m], "");
            }
        }
    }
}

TEST(PageRows, RestoredDefaultsAndAvailabilityMatchTheModelTable) {
    ExpectRowsMatch(StandardRows, EXPECTED_STANDARD, false);
    ExpectRowsMatch(AdvancedRows, EXPECTED_ADVANCED, true);
}

TEST(PageRows, RowsShowTheirCatalogueEntriesWithTheCatalogueLabels) {
    // Rows 14 to 18 show the catalogue entries in another order: row 14 shows entry 16, row 16
    // shows 18 and row 17 shows 14. Everywhere else on the standard page the row number is the
    // entry number.
    constexpr int PAGE_ORDER[] = {16, 17, 18, 14, 15};  // rows 14..18
    for (int r = 0; r < STANDARD_ROW_COUNT; ++r) {
        const int entry = r >= 14 && r <= 18 ? PAGE_ORDER[r - 14] : r;
        EXPECT_EQ(StandardRows[r].entry, entry) << "row " << r;
        // The reverse lookup must lead back to the same row, which for entry 16 means row 14 and
        // not row 16.
        EXPECT_EQ(StandardRowOfEntry(entry), r);
        EXPECT_EQ(CheckBoxLabel(StandardRows[r], 0), ENTRY_DEFINITIONS[entry].label) << "row " << r;
    }
    for (int r = 0; r < ADVANCED_ROW_COUNT; ++r) {
        // Advanced entries follow the 93 standard ones, so row 0 is entry 93 and the last row, 45,
        // is entry 138.
        EXPECT_EQ(AdvancedRows[r].entry, 93 + r);
        EXPECT_EQ(AdvancedRowOfEntry(93 + r), r);
        EXPECT_EQ(CheckBoxLabel(AdvancedRows[r], 0), ENTRY_DEFINITIONS[93 + r].label) << "row " << r;
    }
    // One below the first entry and one past the last, 138, belong to neither page, and both
    // lookups answer -1.
    for (int outside : {-1, 139}) {
        EXPECT_EQ(StandardRowOfEntry(outside), -1);
        EXPECT_EQ(AdvancedRowOfEntry(outside), -1);
    }
    // Entries 92 and 93 are the two sides of the border between the pages. Each lookup must refuse
    // the other page's nearest entry.
    EXPECT_EQ(StandardRowOfEntry(93), -1);
    EXPECT_EQ(AdvancedRowOfEntry(92), -1);
}

// The named cases of the model table, read through the lists a restore shows.
TEST(PageRows, NamedRestoreCases) {
    struct Case {
        int row;
        PrinterModel model;
        std::string_view shown;
    };
    // clang-format off
    const Case cases[] = {
        {PRINT_SPEED_ROW, 6, "7 IPS"}, {2, 6, "12"},  {PRINT_SPEED_ROW, 2, "4 IPS"}, {2, 2, "10"},
        {PRINT_SPEED_ROW, 4, "4 IPS"}, {PRINT_SPEED_ROW, 10, "6 IPS"},
        {55, 10, "LP-520 Print Server"}, {55, 11, "LP-520z Print Server"},
        {56, 10, "9100"}, {57, 10, "60"}, {57, 11, "60"},
        {IPV6_ADDRESS_ROW, 10, "0000:0000:0000:0000:0000:0000:0000:0000"},
        {IPV6_GATEWAY_ROW, 11, "0000:0000:0000:0000:0000:0000:0000:0000"},
        {16, 0, "PM"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const PageRow& row = StandardRows[c.row];
        // A row with a value list shows the text at its default position; a row without one shows
        // its edit text. Rows having both would be read through the list only.
        const std::string_view shown = row.valueList != NO_LIST
                                           ? DefaultChoiceText(row, c.model, UiLanguage::English)
                                           : row.defaultText[c.model].View();
        EXPECT_EQ(shown, c.shown) << "row " << c.row << " model " << c.model;
    }
    // Models 4, 5: "4 IPS" is the last of a three-entry list.
    EXPECT_EQ(StandardRows[PRINT_SPEED_ROW].defaultChoice[4], 2);
    EXPECT_EQ(SpeedListAfterModelChange(4).size(), 3u);
    // The first emulation entry in either language.
    for (int m = 0; m < MODEL_COUNT; ++m) {
        EXPECT_EQ(DefaultChoiceText(StandardRows[EMULATION_SELECT_ROW], m, UiLanguage::Japanese), "DM4");
        EXPECT_EQ(DefaultChoiceText(AdvancedRows[RIBBON_END_DETECTION_ROW], m, UiLanguage::Japanese),
                  "NORMAL");
    }
    // A model just below or just above the valid range gives an empty text, so callers may pass -1
    // when no model is chosen.
    EXPECT_EQ(DefaultChoiceText(StandardRows[0], -1, UiLanguage::English), "");
    EXPECT_EQ(DefaultChoiceText(StandardRows[0], MODEL_COUNT, UiLanguage::English), "");
}

// A row is enabled when the model has it and the language does not switch it off. Standard row 17
// exists on model 0 only and is off in English, so it expects "none" in English and "0" in
// Japanese. The Japanese switch spares models 10 and 11: row 71 is available on all models but
// expects "10-11" there.
TEST(PageRows, EnabledRowsByLanguage) {
    struct Case {
        bool advanced;
        int row;
        UiLanguage language;
        const char* enabledOn;
    };
    // clang-format off
    const Case cases[] = {
        {false, 28, UiLanguage::English, "none"},
        {false, 28, UiLanguage::Japanese, "none"},
        {false, 17, UiLanguage::English, "none"},
        {false, 17, UiLanguage::Japanese, "0"},
        {false, 18, UiLanguage::English, "none"},
        {false, 18, UiLanguage::Japanese, "0"},
        {true, 19, UiLanguage::English, "none"},
        {true, 19, UiLanguage::Japanese, "0"},
        {false, 71, UiLanguage::English, "all"},
        {false, 71, UiLanguage::Japanese, "10-11"},
        {false, 92, UiLanguage::Japanese, "10-11"},
        {false, 51, UiLanguage::Japanese, "10-11"},
        {false, 1, UiLanguage::Japanese, "all"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const PageRow& row = c.advanced ? AdvancedRows[c.row] : StandardRows[c.row];
        const auto want = Models(c.enabledOn);
        for (int m = 0; m < MODEL_COUNT; ++m) {
            EXPECT_EQ(RowEnabled(row, m, c.language), want[m])
                << (c.advanced ? "advanced " : "standard ") << c.row << " model " << m;
        }
    }
    // Every wireless and EAP row, and the web monitor, is off in Japanese only.
    for (int r = 0; r < STANDARD_ROW_COUNT; ++r) {
        // These rows carry the switch for every model in the table; the exception for models 10
        // and 11 is made by RowEnabled, as the cases for rows 71 and 92 show.
        const bool offJapanese = r == 71 || (r >= 77 && r <= 92);
        EXPECT_EQ(StandardRows[r].offInJapaneseUi, offJapanese ? 1 : 0) << r;
        EXPECT_EQ(StandardRows[r].offInEnglishUi, r == 17 || r == 18 ? 1 : 0) << r;
    }
    for (int r = 0; r < ADVANCED_ROW_COUNT; ++r) {
        EXPECT_EQ(AdvancedRows[r].offInJapaneseUi, 0) << r;
        EXPECT_EQ(AdvancedRows[r].offInEnglishUi, r == 19 ? 1 : 0) << r;
    }
    // Models outside the range count as disabled, even for row 0, which every real model has.
    EXPECT_FALSE(RowEnabled(StandardRows[0], -1, UiLanguage::English));
    EXPECT_FALSE(RowEnabled(StandardRows[0], MODEL_COUNT, UiLanguage::English));
}

TEST(PageRows, UpDownRanges) {
    struct Case {
        bool advanced;
        int row;
        int32_t minimum;
        int32_t maximum;
    };
    // clang-format off
    const Case cases[] = {
        {false, 2, 0, 30},     {false, 3, -10, 10},  {false, 10, -120, 120}, {false, 11, 0, 15},
        {false, 29, 1, 99},    {false, 42, 1, 10},   {false, 43, 1, 7},      {false, 57, 0, 300},
        {false, 78, 1, 14},    {true, 0, -256, 256}, {true, 1, -256, 256},   {true, 2, -256, 256},
        {true, 3, -256, 256},  {true, 4, -256, 256}, {true, 5, -256, 256},   {true, 6, -256, 256},
        {true, 7, -256, 256},  {true, 8, -256, 256}, {true, 9, -16, 32},     {true, 36, 1, 848},
        {true, 37, 1, 848},    {true, 44, 0, 9999999},
    };
    // clang-format on
    int standardUpDowns = 0;
    int advancedUpDowns = 0;
    for (const PageRow& row : StandardRows) {
        standardUpDowns += row.upDown ? 1 : 0;
        // Rows without an up-down keep the range 0 to 0, so a range cannot be set on a standard
        // row while its up-down is forgotten.
        if (!row.upDown) {
            EXPECT_EQ(row.rangeMinimum, 0);
            EXPECT_EQ(row.rangeMaximum, 0);
        }
        // Position 0 is "INCH" in the unit lists, so a restore selects inches. Rows without a unit
        // list hold 0 as well.
        EXPECT_EQ(row.unitDefault, 0);
    }
    for (const PageRow& row : AdvancedRows) {
        advancedUpDowns += row.upDown ? 1 : 0;
        EXPECT_EQ(row.unitDefault, 0);
    }
    // These totals equal the number of cases listed for each page, 9 and 13. A new up-down
    // therefore has to be added to the cases as well as to the count.
    EXPECT_EQ(standardUpDowns, 9);
    EXPECT_EQ(advancedUpDowns, 13);
    for (const Case& c : cases) {
        const PageRow& row = c.advanced ? AdvancedRows[c.row] : StandardRows[c.row];
        EXPECT_TRUE(row.upDown) << c.row;
        EXPECT_EQ(row.rangeMinimum, c.minimum) << c.row;
        EXPECT_EQ(row.rangeMaximum, c.maximum) << c.row;
    }
}

// The second argument of HeadCheckMaximum is the position in the resolution list: 0 for 203 dpi, 1
// for 300 dpi. Models 8 and 9 have larger bounds than the others tested, 1344 and 1984 against 848
// and 1264.
TEST(PageRows, HeadCheckBoundsByModelAndResolution) {
    struct Case {
        PrinterModel model;
        int32_t dpi203;
        int32_t dpi300;
    };
    const Case cases[] = {{0, 848, 1264},  {7, 848, 1264},  {8, 1344, 1984},
                          {9, 1344, 1984}, {10, 848, 1264}, {11, 848, 1264}};
    for (const Case& c : cases) {
        EXPECT_EQ(HeadCheckMaximum(c.model, 0), c.dpi203) << c.model;
        EXPECT_EQ(HeadCheckMaximum(c.model, 1), c.dpi300) << c.model;
        for (int row : {HEAD_CHECK_START_ROW, HEAD_CHECK_STOP_ROW}) {
            // A restore selects 203dpi, so the restored maximum is that resolution's figure for
            // the model. On model 8 it is 1344, although the range stored in the row table ends at
            // 848.
            EXPECT_EQ(RestoredRangeMaximum(AdvancedRows[row], c.model), c.dpi203) << c.model;
        }
        // Rows outside the head check keep their stored maximum whatever the model is.
        EXPECT_EQ(RestoredRangeMaximum(AdvancedRows[44], c.model), 9999999);
        EXPECT_EQ(RestoredRangeMaximum(StandardRows[2], c.model), 30);
    }
}

// Which controls each row has: L value list, U unit list, E edit box, D up-down, I IP box.
TEST(PageRows, RowControls) {
    // The letters are added in a fixed order, so a row has one possible spelling: value list, edit
    // box and up-down together are "LED", never "EDL".
    auto kinds = [](const PageRow& row) {
        std::string k;
        if (row.valueList != NO_LIST) k += 'L';
        if (row.unitList != NO_LIST) k += 'U';
        if (row.editBox) k += 'E';
        if (row.upDown) k += 'D';
        if (row.ipAddressBox) k += 'I';
        return k;
    };
    const std::string_view STANDARD =
        "L L ED ED L L UE UE UE UE ED ED L L L UE L L UE E E L L L L UE L L L ED L L L L L L L L L "
        "L L L ED ED E UE L L L L L I I I L E E ED L L L L E E E L L L L L L L I I I L L L ED E L "
        "L E E E E E L E E L L E";
    const std::string_view ADVANCED =
        "ED ED ED ED ED ED ED ED ED ED L E E E E E E L L L E E E E E E E E E L L E E E E L LED LED "
        "L L L LE L L ED L";
    auto joined = [&](std::span<const PageRow> rows) {
        std::string all;
        for (const PageRow& row : rows) {
            // One word per row in table order, with a space between words. A row that gained or
            // lost a control changes its own word, and a missing row shifts all that follow.
            all += (all.empty() ? "" : " ") + kinds(row);
        }
        return all;
    };
    EXPECT_EQ(joined(StandardRows), STANDARD);
    EXPECT_EQ(joined(AdvancedRows), ADVANCED);

    // What the value list box feeds on collect, and the edit conversions.
    for (int r = 0; r < ADVANCED_ROW_COUNT; ++r) {
        // In rows 36, 37 and 41 the value list stands beside an edit box, as the words LED and LE
        // above show. There the edit box holds the value, and the list feeds the unit instead.
        const ListTarget want = r == 36 || r == 37 ? ListTarget::UnitIndex
                                : r == 41          ? ListTarget::Unit
                                                   : ListTarget::Value;
        EXPECT_EQ(AdvancedRows[r].listTarget, want) << r;
    }
    for (int r = 0; r < STANDARD_ROW_COUNT; ++r) {
        EXPECT_EQ(StandardRows[r].listTarget, ListTarget::Value) << r;
        // Rows 62 and 64 are the ones restored to eight groups of four zeros; row 63 between them
        // holds a plain number and must not be converted.
        EXPECT_EQ(StandardRows[r].ipv6GroupForm, r == 62 || r == 64) << r;
        EXPECT_EQ(StandardRows[r].masked, (r >= 82 && r <= 86) || r == 89) << r;
        // An edit box and a positive text limit go together in both directions, so adding one to a
        // standard row without the other fails here.
        EXPECT_EQ(StandardRows[r].editBox, StandardRows[r].textLimit > 0) << r;
    }
}

// Every list box of a page shows a different list, and every list is shown by one box.
TEST(PageRows, EachChoiceListFillsOneListBox) {
    std::vector<int> standardUses(STANDARD_LIST_COUNT, 0);
    for (const PageRow& row : StandardRows) {
        for (int list : {int{row.valueList}, int{row.unitList}}) {
            if (list != NO_LIST) {
                // Asserted before counting, because the list number is used as an index into the
                // counters.
                ASSERT_LT(list, STANDARD_LIST_COUNT);
                ++standardUses[list];
            }
        }
    }
    std::vector<int> advancedUses(ADVANCED_LIST_COUNT, 0);
    for (const PageRow& row : AdvancedRows) {
        // No advanced row may have a unit list, so only value lists are counted for that page.
        ASSERT_EQ(row.unitList, NO_LIST);
        if (row.valueList != NO_LIST) {
            ASSERT_LT(row.valueList, ADVANCED_LIST_COUNT);
            ++advancedUses[row.valueList];
        }
    }
    // Every counter must be exactly 1. A 0 is a list that no box shows, and a 2 is a list shared
    // by two boxes.
    EXPECT_EQ(standardUses, std::vector<int>(STANDARD_LIST_COUNT, 1));
    EXPECT_EQ(advancedUses, std::vector<int>(ADVANCED_LIST_COUNT, 1));
    // Unit list boxes show "INCH", "MM".
    for (const PageRow& row : StandardRows) {
        if (row.unitList != NO_LIST) {
            const ChoiceList units = STANDARD_CHOICE_LISTS[row.unitList];
            // The size is asserted first because both entries are read by position. Their order
            // matters too, since the default unit is position 0.
            ASSERT_EQ(units.size(), 2u);
            EXPECT_EQ(units[0], "INCH");
            EXPECT_EQ(units[1], "MM");
        }
    }
}

// The standby row changes its label between models 9 and 10. Labels do not depend on availability:
// standard row 50 is available on 8-11 only, yet has its label on model 0, and advanced row 19 has
// one on model 10.
TEST(PageRows, CheckBoxLabels) {
    struct Case {
        int row;
        PrinterModel model;
        std::string_view label;
    };
    const Case cases[] = {{STANDBY_MODE_ROW, 0, "Standby Mode"},
                          {STANDBY_MODE_ROW, 9, "Standby Mode"},
                          {STANDBY_MODE_ROW, 10, "LCD Standby"},
                          {STANDBY_MODE_ROW, 11, "LCD Standby"},
                          {71, 10, "Web Monitor"},
                          {50, 0, "USB 2.0 Hi Speed"}};
    for (const Case& c : cases) EXPECT_EQ(CheckBoxLabel(StandardRows[c.row], c.model), c.label);
    EXPECT_EQ(CheckBoxLabel(AdvancedRows[19], 10), "Fix Reflect Sensitivity");
}

}  // namespace
}  // namespace corvane
