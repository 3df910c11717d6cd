// The pages against the real writer and parser: what the pages collect must pass the value
// rules, and what they show after a load must be what they collected.

#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "pages/AdvancedPage.h"
#include "pages/StandardPage.h"
#include "protocol/CommandWriter.h"
#include "protocol/ListingParser.h"
#include "protocol/WireConstants.h"

namespace corvane::test {

namespace {

// Both pages are built with the same language and model because their rows are collected into one
// catalogue and sent as one command.
struct Pages {
    Pages(UiLanguage language, PrinterModel model) : standard(language, model), advanced(language, model) {}
    StandardPage standard;
    AdvancedPage advanced;
};

// Collect every ticked row of both pages, write the command and read it back in check mode.
void CollectAndCheck(Pages& pages, ConfigCatalogue& catalogue, ListingParser& parser, PrinterModel model,
                     UiLanguage language) {
    // The order matters: both pages must put their rows into the emptied catalogue before the
    // command is written, and the parser then reads the text that was just written. The verdict of
    // the check travels back in the catalogue, which is the only thing VerifySelected and IsMarked
    // are given.
    catalogue.model = model;
    catalogue.Clear();
    pages.standard.CollectSelected(catalogue);
    pages.advanced.CollectSelected(catalogue);
    WriteConfiguration(catalogue, WriterContext{1, language});
    parser.ParseListing(catalogue, PARSE_CHECK, language);
}

// Returns the marked rows in ascending order, so a test can compare against an exact list and also
// notice a row that should not be marked. Disabled rows are left out because they are not
// collected.
std::vector<int> MarkedRows(const SettingsPage& page, const ConfigCatalogue& catalogue) {
    std::vector<int> rows;
    for (int r = 0; r < page.RowCount(); ++r)
        if (page.State(r).enabled && page.IsMarked(r, catalogue)) rows.push_back(r);
    return rows;
}

// What an enabled row shows, in one comparable text.
std::string Showing(const SettingsPage& page, int row) {
    // An enabled row fills only the controls it has, so list text, unit, edit text and the four
    // address fields are joined with "|" and a difference in any of them shows up in one
    // comparison.
    const RowState& state = page.State(row);
    std::string shown =
        state.valueList.SelectedText() + "|" + state.unitList.SelectedText() + "|" + state.editText;
    for (const uint8_t field : state.ipFields) shown += "|" + std::to_string(field);
    return shown;
}

}  // namespace

TEST(PreSendCheck, EveryModelsDefaultsPassTheCheck) {
    for (const UiLanguage language : {UiLanguage::English, UiLanguage::Japanese}) {
        // The step is 1 in English and 2 in Japanese, so with twelve models this runs 12 + 6 = 18
        // combinations.
        for (PrinterModel m = 0; m < MODEL_COUNT; m += language == UiLanguage::Japanese ? 2 : 1) {
            Pages pages(language, m);
            ConfigCatalogue catalogue;
            ListingParser parser;
            // Without the ticks nothing would be collected, and the checks below would pass
            // without having looked at a single value.
            pages.standard.CheckAll();
            pages.advanced.CheckAll();
            CollectAndCheck(pages, catalogue, parser, m, language);
            EXPECT_TRUE(pages.standard.VerifySelected(catalogue)) << "model " << m;
            EXPECT_TRUE(pages.advanced.VerifySelected(catalogue)) << "model " << m;
            EXPECT_EQ(MarkedRows(pages.standard, catalogue), std::vector<int>{}) << "model " << m;
            EXPECT_EQ(MarkedRows(pages.advanced, catalogue), std::vector<int>{}) << "model " << m;
        }
    }
}

TEST(PreSendCheck, ABrokenValueIsMarkedAndTheOthersKeepTheirTicks) {
    Pages pages(UiLanguage::English, 10);
    ConfigCatalogue catalogue;
    ListingParser parser;
    pages.standard.SetEditText(2, "99");  // PRINT DARKNESS goes up to 30
    pages.standard.SetChecked(2, true);
    pages.standard.SetChecked(3, true);
    pages.advanced.SetEditText(9, "40");  // MACH HOR POS goes up to 32
    pages.advanced.SetChecked(9, true);
    CollectAndCheck(pages, catalogue, parser, 10, UiLanguage::English);
    // One refused row is enough to fail the whole page, though row 3 was ticked too and holds a
    // valid value. The marked list then shows that only the broken row is blamed.
    EXPECT_FALSE(pages.standard.VerifySelected(catalogue));
    EXPECT_EQ(MarkedRows(pages.standard, catalogue), std::vector<int>{2});
    EXPECT_FALSE(pages.advanced.VerifySelected(catalogue));
    EXPECT_EQ(MarkedRows(pages.advanced, catalogue), std::vector<int>{9});
    pages.standard.ShowSentValues(catalogue);
    EXPECT_TRUE(pages.standard.State(3).checked);
}

TEST(PreSendCheck, LoadedCommandShowsWhatWasCollected) {
    // These models start with speed lists of different lengths: 5 entries on 0, 8, 10 and 11, 3 on
    // 4 and 5, and 9 on 6. On 4, 5, 10 and 11 the print method chosen below also lengthens that
    // list, so the loading page has to rebuild it before it can show the speed.
    for (const PrinterModel m : {0, 4, 5, 6, 8, 10, 11}) {
        const UiLanguage language = UiLanguage::English;
        Pages sent(language, m);
        // Values away from the defaults where a row's controls allow it.
        sent.standard.ChooseValue(PRINT_METHOD_ROW, 1, m);
        sent.standard.ChooseValue(13, 1, m);
        // Switching the unit also replaces the edit text with the starting text of the new unit,
        // so both parts of this row differ from a fresh page.
        sent.standard.ChooseUnit(6, 1);
        sent.standard.SetIpFields(72, {192, 168, 3, 7});
        sent.advanced.ChooseValue(HEAD_CHECK_STOP_ROW, 1, m);
        sent.standard.CheckAll();
        sent.advanced.CheckAll();
        ConfigCatalogue catalogue;
        ListingParser parser;
        // The verdict must be clean before going on, since ShowItems empties the edit box of an
        // invalid item and the comparison at the end would then fail for an unrelated reason.
        CollectAndCheck(sent, catalogue, parser, m, language);
        ASSERT_TRUE(sent.standard.VerifySelected(catalogue)) << m;
        ASSERT_TRUE(sent.advanced.VerifySelected(catalogue)) << m;
        // The command is written again from the normalised items before they are re-shown.
        catalogue.text.clear();
        WriteConfiguration(catalogue, WriterContext{1, language});
        // This must come after the second write: ShowSentValues turns the IPv6 items in the
        // catalogue from byte form into group form, and the command carries the byte form.
        sent.standard.ShowSentValues(catalogue);
        sent.advanced.ShowSentValues(catalogue);
        ConfigCatalogue loaded;
        loaded.model = m;
        loaded.text = std::string(PREFIX_TILDE_LINE) + std::string(PREFIX_ESC_LINE) +
                      catalogue.text;  // as a file holds it
        ListingParser loadParser;
        loadParser.ParseListing(loaded, PARSE_LOAD, language);
        // Fresh pages with their ticks removed hold nothing from the sending side, so any value or
        // tick found on them below was put there by ShowItems or is a default.
        Pages shown(language, m);
        shown.standard.UncheckAll();
        shown.advanced.UncheckAll();
        EXPECT_TRUE(shown.standard.ShowItems(loaded, m)) << m;
        EXPECT_TRUE(shown.advanced.ShowItems(loaded, m)) << m;
        for (const auto& [before, after] :
             {std::pair<const SettingsPage*, const SettingsPage*>{&sent.standard, &shown.standard},
              {&sent.advanced, &shown.advanced}}) {
            for (int r = 0; r < before->RowCount(); ++r) {
                // Disabled rows were never collected, so the command holds nothing for them and
                // the two pages need not agree.
                if (!before->State(r).enabled) continue;
                EXPECT_EQ(Showing(*after, r), Showing(*before, r)) << "model " << m << " row " << r;
                EXPECT_TRUE(after->State(r).checked) << "model " << m << " row " << r;
            }
        }
    }
}

// The IPv6 boxes take any textual form of an address; what is no address is marked and stays
// in the box as typed.
TEST(PreSendCheck, TypedIpv6AddressesAreSentAsTheirBytesOrMarked) {
    // Rows 62 and 64 are enabled only on models 10 and 11, which is why the test uses model 10.
    constexpr int IPV6_ADDRESS_ROW = 62;
    constexpr int IPV6_GATEWAY_ROW = 64;
    struct Case {
        const char* typed;
        const char* line;   // what the command carries; null: refused
        const char* shown;  // the box afterwards
    };
    const Case cases[] = {
        {"::1", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "0000:0000:0000:0000:0000:0000:0000:0001"},
        {"FE80::1", "254,128,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "fe80:0000:0000:0000:0000:0000:0000:0001"},
        {"1:2:3:4:5:6:7:8:9", nullptr, "1:2:3:4:5:6:7:8:9"},
        {"0:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15", nullptr, "0:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        for (const int row : {IPV6_ADDRESS_ROW, IPV6_GATEWAY_ROW}) {
            // New pages for each row keep the verdict tied to the one ticked row; a refused
            // address in one box cannot fail the other.
            Pages pages(UiLanguage::English, 10);
            ConfigCatalogue catalogue;
            ListingParser parser;
            pages.standard.SetEditText(row, c.typed);
            pages.standard.SetChecked(row, true);
            CollectAndCheck(pages, catalogue, parser, 10, UiLanguage::English);
            EXPECT_EQ(pages.standard.VerifySelected(catalogue), c.line != nullptr);
            if (c.line) {
                // The separator in front and the line end behind pin down the whole value. Without
                // them "0,0,...,1" would also be found inside a longer value such as
                // "10,0,...,12".
                EXPECT_NE(catalogue.text.find(std::string("\t:\t") + c.line + "\r\n"), std::string::npos)
                    << catalogue.text;
            }
            pages.standard.ShowSentValues(catalogue);
            EXPECT_EQ(pages.standard.State(row).editText, c.shown);
        }
    }
}

}  // namespace corvane::test
