/*
 * Pins the texts, lengths and order of the choice lists on the Standard and Advanced pages, both
 * the fixed tables and the lists picked at run time by model, print method or language. Lists are
 * mostly compared as one joined string, so a changed word, a swapped pair or an extra entry all
 * show up in a single check. Comparing data() instead of the texts shows that a lookup hands out
 * the fixed table itself and not an equal list from elsewhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/ChoiceLists.h"
#include "model/SymbolSets.h"

namespace corvane {
namespace {

// Puts "|" between the texts, so OFF and ON become "OFF|ON" and an empty list gives an empty
// string. The separator is left out as long as the result is empty, which relies on the first text
// not being empty.
std::string Joined(ChoiceList list) {
    std::string all;
    for (std::string_view text : list) {
        all += (all.empty() ? "" : "|") + std::string(text);
    }
    return all;
}

// The lengths cover every list, the spelled-out cases below only some of them. The 84 at index 14
// is the symbol set list, whose codes have a test of their own.
TEST(ChoiceLists, PageListsInFillOrder) {
    // Number of texts of Standard lists 0..60 and Advanced lists 0..15.
    // clang-format off
    const std::vector<std::size_t> STANDARD_SIZES = {
        3, 5, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 84, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 2, 2, 2,
        4, 2, 2, 2, 2, 3, 3, 2, 3, 2, 2, 2, 2, 2, 2, 7, 3, 2, 2, 2, 2, 3, 2, 2, 3, 7, 4, 7, 6, 9};
    const std::vector<std::size_t> ADVANCED_SIZES = {2, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    // Stops the test on a mismatch, since the loop below indexes STANDARD_SIZES up to
    // STANDARD_LIST_COUNT.
    ASSERT_EQ(STANDARD_SIZES.size(), static_cast<std::size_t>(STANDARD_LIST_COUNT));
    for (int n = 0; n < STANDARD_LIST_COUNT; ++n) {
        EXPECT_EQ(STANDARD_CHOICE_LISTS[n].size(), STANDARD_SIZES[n]) << "standard list " << n;
        for (std::string_view text : STANDARD_CHOICE_LISTS[n]) {
            EXPECT_FALSE(text.empty()) << "standard list " << n;
        }
    }
    for (int n = 0; n < ADVANCED_LIST_COUNT; ++n) {
        EXPECT_EQ(ADVANCED_CHOICE_LISTS[n].size(), ADVANCED_SIZES[n]) << "advanced list " << n;
    }

    // Needed besides the lengths because lists can hold the same words in another order: Standard
    // list 4 is "INCH|MM" and list 18 "MM|INCH", list 10 is "OFF|ON" and list 51 "ON|OFF".
    struct Case {
        bool advanced;
        int list;
        std::string_view texts;
    };
    // clang-format on
    // clang-format off
    const Case cases[] = {
        {false, 0, "CONFIG SET 1|CONFIG SET 2|CONFIG SET 3"},
        {false, 1, "2 IPS|3 IPS|4 IPS|5 IPS|6 IPS"},
        {false, 2, "TT|DT"},
        {false, 4, "INCH|MM"},
        {false, 10, "OFF|ON"},
        {false, 18, "MM|INCH"},
        {false, 26, "DM4|DMI|DPP"},
        {false, 27, "ON|OFF|FULL AUTO"},
        {false, 31, "OFF|TEAR|PEEL ON|CUT ON"},
        {false, 33, "THROUGH|BACKFEED"},
        {false, 46, "2400|4800|9600|19200|38400|57600|115200"},
        {false, 51, "ON|OFF"},
        {false, 56, "NONE|WEP|WEP(SHARED KEY)|WPA(TKIP)|WPA(AES)|WPA2(TKIP)|WPA2(AES)"},
        {false, 59, "NONE|PEAP LABEL0|PEAP LABEL1|PEAP V0|PEAP V1|FAST INLINE PROVISIONING"},
        {false, 60, "NONE|MSCHAP|MSCHAPv2|PAP|CHAP|EAP-MD5|EAP-MSCHAP|EAP-MSCHAPv2|EAP-TLS"},
        {true, 0, "OFF|ON"},
        {true, 3, "LOW|MEDIUM|HIGH"},
        {true, 4, "HIGH|LOW"},
        {true, 6, "ON|OFF"},
        {true, 8, "203dpi|300dpi"},
        {true, 9, "NORMAL|SLOW"},
        {true, 14, "STANDARD|REVERSED"},
        {true, 15, "DARKNESS|SPEED"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ChoiceList list = c.advanced ? ADVANCED_CHOICE_LISTS[c.list] : STANDARD_CHOICE_LISTS[c.list];
        EXPECT_EQ(Joined(list), c.texts) << (c.advanced ? "advanced " : "standard ") << c.list;
    }
}

TEST(ChoiceLists, SymbolSetList) {
    const std::string_view CODES =
        "CP|CU|DN|DT|E1|E2|E5|E6|E7|E9|EH|ER|FR|GR|H0|H8|IT|LG|M8|MC|MS|P9|PB|PC|PD|PE|PG|PH|PI|PM|"
        "PR|PT|PU|PV|PY|R8|R9|SP|SW|SY|TS|UK|US|VI|VM|VU|W1|WD|WE|WL|WO|WR|WT|EU|JS|SJ|UC|KS|ZA|ZB|"
        "ZC|ZD|ZE|ZF|ZG|ZH|ZI|ZJ|ZK|ZL|ZM|ZN|ZO|ZP|ZQ|ZR|ZS|ZT|ZU|ZV|ZW|ZX|ZY|ZZ";
    EXPECT_EQ(STANDARD_CHOICE_LISTS[SYMBOL_SET_LIST].size(), 84u);
    // The page list has to be a view of SYMBOL_SETS, so that the two cannot drift apart.
    EXPECT_EQ(STANDARD_CHOICE_LISTS[SYMBOL_SET_LIST].data(), SYMBOL_SETS.data());
    EXPECT_EQ(Joined(STANDARD_CHOICE_LISTS[SYMBOL_SET_LIST]), CODES);
    // "PM" sits at position 29, counted from 0. A code inserted before it would shift it, and the
    // default position would have to move along.
    EXPECT_EQ(STANDARD_CHOICE_LISTS[SYMBOL_SET_LIST][DEFAULT_SYMBOL_SET_POSITION], "PM");
}

// Only models 4, 5, 10 and 11 have different speeds for the two print methods. Model 4 offers 2 to
// 4 IPS with TT and 2 to 6 IPS with DT; model 10 offers 2 to 6 IPS and 2 to 8 IPS.
TEST(ChoiceLists, SpeedListByModelAndPrintMethod) {
    struct Case {
        PrinterModel model;
        std::size_t withTT;
        std::size_t withDT;
    };
    const Case cases[] = {{0, 5, 5}, {1, 5, 5}, {2, 5, 5}, {3, 5, 5}, {4, 3, 5},  {5, 3, 5},
                          {6, 9, 9}, {7, 9, 9}, {8, 5, 5}, {9, 5, 5}, {10, 5, 7}, {11, 5, 7}};
    const std::string_view ALL = "2 IPS|3 IPS|4 IPS|5 IPS|6 IPS|7 IPS|8 IPS|9 IPS|10 IPS";
    for (const Case& c : cases) {
        for (auto [method, size] :
             {std::pair{PRINT_METHOD_TT, c.withTT}, std::pair{PRINT_METHOD_DT, c.withDT}}) {
            const ChoiceList list = SpeedList(c.model, method);
            ASSERT_EQ(list.size(), size) << "model " << c.model << " method " << method;
            // Always a leading run of the full speed range.
            EXPECT_EQ(ALL.substr(0, Joined(list).size()), Joined(list));
        }
        // Neither call takes a print method, and both give the TT list: for model 10 that means 5
        // speeds, not the 7 of DT.
        EXPECT_EQ(SpeedListAfterModelChange(c.model).size(), c.withTT);
        EXPECT_EQ(StandardListFor(PRINT_SPEED_LIST, c.model, UiLanguage::English).size(), c.withTT);
    }
}

TEST(ChoiceLists, RunTimeListsByModelAndLanguage) {
    for (PrinterModel m = 0; m < MODEL_COUNT; ++m) {
        // REWIND is added at the end, so the positions of the four other functions are the same on
        // every model.
        const bool rewinder = m == 6 || m == 7;
        EXPECT_EQ(Joined(FunctionSelectList(m)),
                  rewinder ? "OFF|TEAR|PEEL ON|CUT ON|REWIND" : "OFF|TEAR|PEEL ON|CUT ON")
            << m;
        EXPECT_EQ(Joined(StandardListFor(FUNCTION_SELECT_LIST, m, UiLanguage::Japanese)),
                  Joined(FunctionSelectList(m)));
        // QUICK is added in front, so NORMAL is at position 1 on these models and at 0 on the
        // others. A stored position therefore means different words on different models.
        const bool quick = m == 4 || m == 5 || m == 8 || m == 9;
        EXPECT_EQ(Joined(RibbonEndDetectionList(m)), quick ? "QUICK|NORMAL|SLOW" : "NORMAL|SLOW") << m;
        EXPECT_EQ(Joined(AdvancedListFor(RIBBON_END_DETECTION_LIST, m)), Joined(RibbonEndDetectionList(m)));
        for (UiLanguage language : {UiLanguage::English, UiLanguage::Japanese}) {
            // ZPL2 comes first in English and is absent in Japanese, which moves DM4 from position
            // 1 to position 0.
            EXPECT_EQ(Joined(StandardListFor(EMULATION_SELECT_LIST, m, language)),
                      language == UiLanguage::English ? "ZPL2|DM4|DMI|DPP" : "DM4|DMI|DPP");
            // Lists without a run-time replacement are the page's own.
            EXPECT_EQ(StandardListFor(0, m, language).data(), STANDARD_CHOICE_LISTS[0].data());
        }
        EXPECT_EQ(AdvancedListFor(7, m).data(), ADVANCED_CHOICE_LISTS[7].data());
    }
    EXPECT_EQ(Joined(EmulationSelectList(UiLanguage::English)), "ZPL2|DM4|DMI|DPP");
    EXPECT_EQ(Joined(EmulationSelectList(UiLanguage::Japanese)), "DM4|DMI|DPP");
    // The nearest positions beyond each end; they must give an empty list rather than a read
    // outside the table.
    for (int outside : {-1, STANDARD_LIST_COUNT}) {
        EXPECT_TRUE(StandardListFor(outside, 0, UiLanguage::English).empty());
    }
    for (int outside : {-1, ADVANCED_LIST_COUNT}) {
        EXPECT_TRUE(AdvancedListFor(outside, 0).empty());
    }
}

}  // namespace
}  // namespace corvane
