/*
 * Exercises a StandardPage on its own, without the command writer or parser: a ConfigCatalogue
 * filled by the page or by hand stands on the other side. The model and language decide which rows
 * are enabled and which lists and defaults they show, and later choices of print method or unit
 * rebuild parts of that state. Ticked and enabled rows go into the catalogue through
 * CollectSelected, and come back through ShowItems after a load or ShowSentValues after a send.
 * Expected results are written as row numbers and literal texts, so a change to the row table or
 * the defaults must be matched here.
 */
#include <gtest/gtest.h>

#include <set>

#include "PageTestSupport.h"
#include "pages/StandardPage.h"

namespace corvane::test {

namespace {

constexpr UiLanguage EN = UiLanguage::English;
constexpr UiLanguage JA = UiLanguage::Japanese;

// The lists start at 2 IPS, so Speeds(3) is "2 IPS", "3 IPS", "4 IPS" and position p stands for p
// + 2 IPS.
std::vector<std::string> Speeds(int count) {
    std::vector<std::string> speeds;
    for (int s = 2; s < 2 + count; ++s) speeds.push_back(std::to_string(s) + " IPS");
    return speeds;
}

// Walks one page through the models instead of building a new one for each, so a row that stayed
// enabled from the previous model would show up as an extra member of the set.
std::set<PrinterModel> ModelsEnablingRow(UiLanguage language, int row) {
    StandardPage page(language, 0);
    std::set<PrinterModel> models;
    for (PrinterModel m = 0; m < MODEL_COUNT; ++m) {
        page.ApplyModel(m);
        if (page.State(row).enabled) models.insert(m);
    }
    return models;
}

const std::set<PrinterModel> ALL = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const std::set<PrinterModel> NONE = {};
const std::set<PrinterModel> LP500 = {10, 11};

}  // namespace

// The page starts on model 0 and is then moved to the model under test, so the defaults must come
// from ApplyModel and not merely from construction. An empty expected text belongs to a row that
// is disabled on that model, such as row 9 on model 1.
TEST(StandardPage, RestoreDefaultsPerModel) {
    struct Case {
        PrinterModel model;
        UiLanguage language;
        int row;
        std::string shown;  // list text, or edit text for edit rows
    };
    // clang-format off
    const Case cases[] = {
        {6, EN, 1, "7 IPS"},  {6, EN, 2, "12"},   {2, EN, 1, "4 IPS"},  {2, EN, 2, "10"},
        {0, EN, 1, "6 IPS"},  {4, EN, 1, "4 IPS"}, {10, EN, 1, "6 IPS"}, {5, EN, 4, "TT"},
        {0, EN, 4, "DT"},     {10, EN, 55, "LP-520 Print Server"},       {11, EN, 55, "LP-520z Print Server"},
        {10, EN, 56, "9100"}, {10, EN, 57, "60"},  {0, EN, 57, ""},      {0, EN, 16, "PM"},
        {10, EN, 62, "0000:0000:0000:0000:0000:0000:0000:0000"},
        {11, EN, 64, "0000:0000:0000:0000:0000:0000:0000:0000"},
        {1, EN, 10, "000"},   {1, EN, 9, ""},      {0, EN, 9, "0.00"},   {0, EN, 18, "1.38"},
        {6, EN, 38, "TEAR"},  {0, EN, 33, "ZPL2"}, {0, JA, 33, "DM4"},   {0, JA, 24, "INCH"},
    };
    // clang-format on
    for (const Case& c : cases) {
        StandardPage page(c.language, 0);
        page.ApplyModel(c.model);
        const RowState& state = page.State(c.row);
        // The row description, not the state, tells whether the edit text or the list selection is
        // the value to compare.
        EXPECT_EQ(page.Row(c.row).editBox ? state.editText : state.valueList.SelectedText(), c.shown)
            << "model " << c.model << " row " << c.row;
    }
}

TEST(StandardPage, RestoreDefaultsClearsTicksUnitsRangesAndAddresses) {
    StandardPage page(EN, 10);
    ConfigCatalogue catalogue;
    // Ticks, a unit, an address and an edit text are all moved off their defaults first, so that
    // RestoreDefaults has something to undo in each kind of control.
    page.CheckAll();
    page.ChooseUnit(6, 1);
    page.SetIpFields(51, {10, 0, 0, 1});
    page.SetEditText(2, "25");
    page.RestoreDefaults(10);
    for (int r = 0; r < page.RowCount(); ++r) EXPECT_FALSE(page.State(r).checked) << r;
    EXPECT_EQ(page.State(6).unitList.SelectedText(), "INCH");
    // The unit change above had left the millimetre text here, so unit and text must go back
    // together; "INCH" beside a millimetre number would mean another length.
    EXPECT_EQ(page.State(6).editText, "4.00");
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // of the array.
    EXPECT_EQ(page.State(51).ipFields, (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(page.State(2).editText, "10");
    EXPECT_EQ(page.State(2).rangeMinimum, 0);
    EXPECT_EQ(page.State(2).rangeMaximum, 30);
    EXPECT_EQ(page.State(10).rangeMinimum, -120);
    EXPECT_EQ(page.State(10).rangeMaximum, 120);
}

// The sets are compared whole, so a row enabled on one model too many fails just like one enabled
// on too few.
TEST(StandardPage, AvailabilityAndLanguageFlags) {
    struct Case {
        UiLanguage language;
        int row;
        std::set<PrinterModel> enabled;
    };
    // clang-format off
    const Case cases[] = {
        {EN, 28, NONE},  {JA, 28, NONE},  // STANDBY MODE: no model
        {EN, 17, NONE},  {JA, 17, {0}},   {EN, 18, NONE}, {JA, 18, {0}},  // top form: model 0 in Japanese
        {EN, 71, ALL},   {JA, 71, LP500},  // web monitor and the wireless rows: off in Japanese
        {EN, 77, ALL},   {JA, 77, LP500},  {JA, 82, LP500}, {JA, 89, LP500}, {JA, 92, LP500},
        {EN, 9, {0, 2, 4, 6, 8, 10}},      {EN, 10, {1, 3, 5, 7, 9, 11}},
        {EN, 51, LP500}, {EN, 62, LP500},  {EN, 4, {4, 5, 6, 7, 8, 9, 10, 11}},
        {EN, 72, ALL},   {EN, 0, ALL},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ModelsEnablingRow(c.language, c.row), c.enabled) << "row " << c.row;
}

TEST(StandardPage, OnlyOneVerticalImageShiftRowPerModel) {
    StandardPage page(EN, 0);
    for (PrinterModel m = 0; m < MODEL_COUNT; ++m) {
        page.ApplyModel(m);
        // Comparing the two flags for inequality demands exactly one enabled row: both on or both
        // off fails.
        EXPECT_NE(page.State(9).enabled, page.State(10).enabled) << m;
    }
}

TEST(StandardPage, StandbyLabelFollowsTheModel) {
    StandardPage page(EN, 0);
    for (PrinterModel m = 0; m < MODEL_COUNT; ++m) {
        page.ApplyModel(m);
        EXPECT_EQ(page.State(STANDBY_MODE_ROW).label, m >= 10 ? "LCD Standby" : "Standby Mode") << m;
    }
}

TEST(StandardPage, ModelChangeBuildsSpeedAndFunctionLists) {
    const std::vector<std::string> fourFunctions = {"OFF", "TEAR", "PEEL ON", "CUT ON"};
    std::vector<std::string> fiveFunctions = fourFunctions;
    fiveFunctions.push_back("REWIND");
    // From a page that last showed another model's lists, so every rebuild path runs.
    const std::pair<PrinterModel, PrinterModel> changes[] = {{0, 4},  {4, 5}, {5, 6}, {6, 7}, {7, 10},
                                                             {10, 0}, {6, 4}, {4, 6}, {0, 2}};
    for (const auto& [from, to] : changes) {
        StandardPage page(EN, from);
        page.ApplyModel(to);
        // Models 6 and 7 have nine speeds (2 to 10 IPS), 4 and 5 have three (2 to 4 IPS), the
        // others five (2 to 6 IPS). The change 6 to 4 therefore has to shorten the list from nine
        // entries to three.
        const int count = to == 6 || to == 7 ? 9 : (to == 4 || to == 5 ? 3 : 5);
        EXPECT_EQ(Entries(page, PRINT_SPEED_ROW), Speeds(count)) << from << "->" << to;
        EXPECT_EQ(Entries(page, FUNCTION_SELECT_ROW), to == 6 || to == 7 ? fiveFunctions : fourFunctions);
        EXPECT_EQ(Shown(page, FUNCTION_SELECT_ROW), "TEAR");
    }
}

// Only models 4, 5, 10 and 11 have speeds that depend on the print method. On model 4, DT
// lengthens the list from 3 to 5 entries while the selection stays at 4 IPS.
TEST(StandardPage, PrintMethodChangeRebuildsTheSpeedList) {
    struct Case {
        PrinterModel model;
        int method;  // 0 TT, 1 DT
        int count;
        std::string selected;
    };
    // clang-format off
    const Case cases[] = {
        {4, 0, 3, "4 IPS"}, {4, 1, 5, "4 IPS"}, {5, 1, 5, "4 IPS"},
        {10, 0, 5, "6 IPS"}, {10, 1, 7, "6 IPS"}, {11, 1, 7, "6 IPS"},
        {6, 1, 9, "7 IPS"},  // other models: nothing changes
        {8, 1, 5, "6 IPS"},
    };
    // clang-format on
    for (const Case& c : cases) {
        StandardPage page(EN, c.model);
        page.ChooseValue(PRINT_METHOD_ROW, c.method, c.model);
        EXPECT_EQ(Entries(page, PRINT_SPEED_ROW), Speeds(c.count)) << c.model << "/" << c.method;
        EXPECT_EQ(Shown(page, PRINT_SPEED_ROW), c.selected) << c.model << "/" << c.method;
    }
}

TEST(StandardPage, UnitChangeRestartsTheEditText) {
    struct Case {
        int row;
        std::string inch;
        std::string millimetre;
    };
    // The millimetre texts are fixed starting values with one decimal, not the result of a
    // rounding rule: 1.38 inch is 35.052 mm, yet row 18 is expected to show "35.0".
    const Case cases[] = {{6, "4.00", "101.6"},   {7, "0.00", "0.0"},   {8, "0.00", "0.0"},
                          {9, "0.00", "0.0"},     {15, "1.00", "25.4"}, {18, "1.38", "35.0"},
                          {25, "10.00", "254.0"}, {45, "0.00", "0.0"}};
    StandardPage page(EN, 0);
    for (const Case& c : cases) {
        // A typed text is dropped, not converted: 7.77 inch would be about 197.4 mm, but row 6
        // must show "101.6". Typing again before switching back proves the same for the other
        // direction.
        page.SetEditText(c.row, "7.77");
        page.ChooseUnit(c.row, 1);
        EXPECT_EQ(page.State(c.row).editText, c.millimetre) << c.row;
        EXPECT_EQ(page.State(c.row).unitList.SelectedText(), "MM");
        page.SetEditText(c.row, "9");
        page.ChooseUnit(c.row, 0);
        EXPECT_EQ(page.State(c.row).editText, c.inch) << c.row;
    }
}

// CollectSelected has to filter by itself, because ticking all rows and then collecting must leave
// the items of disabled rows unselected on every model and in both languages.
TEST(StandardPage, CheckAllCollectsOnlyEnabledRows) {
    for (const UiLanguage language : {EN, JA}) {
        for (PrinterModel m = 0; m < MODEL_COUNT; ++m) {
            StandardPage page(language, m);
            ConfigCatalogue catalogue;
            page.CheckAll();
            ASSERT_TRUE(page.CollectSelected(catalogue));
            for (int r = 0; r < page.RowCount(); ++r)
                EXPECT_EQ(ItemOfRow(catalogue, page, r).selected, page.State(r).enabled ? 1 : 0)
                    << "model " << m << " row " << r;
        }
    }
}

TEST(StandardPage, CollectWithNothingTickedTakesNothing) {
    StandardPage page(EN, 0);
    ConfigCatalogue catalogue;
    // Ticking first and then unticking makes sure UncheckAll really removes ticks, which a page
    // without any would not show.
    page.CheckAll();
    page.UncheckAll();
    EXPECT_FALSE(page.CollectSelected(catalogue));
    page.SetChecked(STANDBY_MODE_ROW, true);  // ticked but disabled on every model
    EXPECT_FALSE(page.CollectSelected(catalogue));
    EXPECT_EQ(catalogue.items[28].selected, 0);
}

TEST(StandardPage, CollectWritesEachControlsValueForm) {
    StandardPage page(EN, 10);
    ConfigCatalogue catalogue;
    // Position 3 in a list that starts at 2 IPS is "5 IPS", the text expected in the item below.
    page.ChooseValue(PRINT_SPEED_ROW, 3, 10);
    // The unit has to be chosen before the text is typed, since changing it restarts the edit text
    // and would wipe out "120.5".
    page.ChooseUnit(6, 1);
    page.SetEditText(6, "120.5");
    page.SetIpFields(51, {192, 168, 1, 20});
    page.SetEditText(62, "FE80:0000:0000:0000:0000:0000:0000:0001");
    page.SetEditText(55, "label-printer");
    for (const int row : {1, 2, 6, 51, 52, 55, 62, 64}) page.SetChecked(row, true);
    // A marker value: it survives only if collecting leaves the items of unticked rows alone
    // instead of clearing or overwriting them.
    catalogue.items[13].value = "untouched";  // row 13 is not ticked
    ASSERT_TRUE(page.CollectSelected(catalogue));

    struct Expect {
        int entry;
        std::string value;
        std::string unit;
    };
    // clang-format off
    const Expect expects[] = {
        {1, "5 IPS", ""},
        {2, "10", ""},
        {6, "120.5", "MM"},
        {51, "192,168,1,20", ""},
        {52, "0,0,0,0", ""},
        {55, "label-printer", ""},
        {62, "254,128,0,0,0,0,0,0,0,0,0,0,0,0,0,1", ""},
        {64, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", ""},
        {13, "untouched", ""},
    };
    // clang-format on
    for (const Expect& e : expects) {
        const ConfigItem& item = catalogue.items[static_cast<size_t>(e.entry)];
        EXPECT_EQ(item.value, e.value) << e.entry;
        EXPECT_EQ(item.unit, e.unit) << e.entry;
        // The listed items were ticked and must be selected; item 13 is the one exception and
        // keeps 0 along with its marker value.
        EXPECT_EQ(item.selected, e.entry == 13 ? 0 : 1) << e.entry;
    }
}

TEST(StandardPage, TypedTextIsCutToTheBoxLimit) {
    StandardPage page(EN, 10);
    const std::pair<int, std::string> cases[] = {{2, "12"}, {10, "1234"}, {55, std::string(31, 'h')}};
    for (const auto& [row, expected] : cases) {
        // Builds an 80-character text that begins with the expected one and goes on with its first
        // character. For row 2 that is "12" followed by 78 times "1", so the box must keep exactly
        // two characters, and the first ones.
        page.SetEditText(row, std::string(80, expected[0]).replace(0, expected.size(), expected));
        EXPECT_EQ(page.State(row).editText, expected) << row;
    }
}

// One catalogue mixes good, odd and invalid items, so the test also shows that a bad item does not
// disturb how its neighbours are shown.
TEST(StandardPage, ShowItemsShowsSelectedItemsAndEmptiesInvalidOnes) {
    StandardPage page(EN, 10);
    ConfigCatalogue catalogue;
    page.SetEditText(19, "1.7");  // row 19 is not received: it keeps what it showed
    // Replaces the whole item and marks it selected, as for a received value; choice, unit and
    // invalid flag stay 0 unless given. List rows are driven by choiceIndex, which is why their
    // value can be empty.
    auto receive = [&](int entry, std::string value, int choiceIndex = 0, int unitIndex = 0,
                       int invalid = 0) {
        ConfigItem& item = catalogue.items[static_cast<size_t>(entry)];
        item = ConfigItem{1, std::move(value), "", invalid, choiceIndex, unitIndex};
    };
    receive(13, "", 1);
    // The unit is shown from unitIndex, here 1 for MM, and the received "2.50" must survive it,
    // unlike a unit chosen through ChooseUnit, which restarts the text.
    receive(6, "2.50", 0, 1);
    receive(51, "10.1.2.3");
    // Read as one number, the last two parts are 4 * 256 + 256 = 1280, which is 5 * 256 + 0, so
    // the fields come out as 1, 2, 5, 0.
    receive(52, "1.2.4.256");  // no range check: 256 spills into the third field
    receive(53, "gateway");
    receive(2, "45", 0, 0, 1);
    receive(21, "", 7);  // a position outside the list clears the selection
    // The invalid flag on item 2 alone makes the result false; the out-of-range position 21 and
    // the odd addresses do not carry that flag.
    EXPECT_FALSE(page.ShowItems(catalogue, 10));

    EXPECT_EQ(Shown(page, 13), "REFLECT");
    EXPECT_EQ(page.State(6).editText, "2.50");
    EXPECT_EQ(page.State(6).unitList.SelectedText(), "MM");
    EXPECT_EQ(page.State(51).ipFields, (std::array<uint8_t, 4>{10, 1, 2, 3}));
    EXPECT_EQ(page.State(52).ipFields, (std::array<uint8_t, 4>{1, 2, 5, 0}));
    EXPECT_EQ(page.State(53).ipFields, (std::array<uint8_t, 4>{0, 0, 0, 0}));
    // The refused "45" is not shown, but the row stays ticked and marked so the user can see which
    // setting needs a new value.
    EXPECT_EQ(page.State(2).editText, "");
    EXPECT_TRUE(page.State(2).checked);
    EXPECT_TRUE(page.IsMarked(2, catalogue));
    EXPECT_FALSE(page.IsMarked(13, catalogue));
    EXPECT_EQ(page.State(21).valueList.Selected(), NO_SELECTION);
    EXPECT_EQ(page.State(19).editText, "1.7");
    EXPECT_FALSE(page.State(19).checked);

    // A list without a selection collects the empty text.
    ConfigCatalogue collected;
    // ShowItems left the received rows ticked, so collecting takes row 21 as well, although its
    // list has no selection.
    EXPECT_TRUE(page.CollectSelected(collected));
    EXPECT_EQ(collected.items[21].value, "");
    EXPECT_EQ(collected.items[21].selected, 1);
}

TEST(StandardPage, ShowItemsWithoutInvalidItemsSucceeds) {
    StandardPage page(EN, 0);
    ConfigCatalogue catalogue;
    // Position 0 is a real choice, so an item with an empty value and choiceIndex 0 must show the
    // first entry, "OFF", and not an empty selection.
    catalogue.items[23] = ConfigItem{1, "", "", 0, 0, 0};
    EXPECT_TRUE(page.ShowItems(catalogue, 0));
    EXPECT_EQ(Shown(page, 23), "OFF");
    EXPECT_TRUE(page.State(23).checked);
}

TEST(StandardPage, ShowItemsRebuildsTheSpeedListForTheLoadedPrintMethod) {
    struct Case {
        PrinterModel model;
        int method;       // the PRINT METHOD item's choiceIndex as parsed
        int speedChoice;  // the PRINT SPEED item's choiceIndex; -1: speed not received
        int count;
        std::string selected;
    };
    // clang-format off
    const Case cases[] = {
        {4, 0, -1, 3, "4 IPS"}, {4, 1, -1, 5, "4 IPS"}, {5, 1, 4, 5, "6 IPS"}, {4, 2, -1, 5, "4 IPS"},
        {10, 0, -1, 5, "6 IPS"}, {10, 1, -1, 7, "6 IPS"}, {11, 1, 6, 7, "8 IPS"},
        {0, 1, -1, 5, "6 IPS"}, {6, 0, 8, 9, "10 IPS"},  // other models keep their list
    };
    // clang-format on
    for (const Case& c : cases) {
        // The print method must be settled before the speed is selected. On model 11 with method
        // 1, position 6 is "8 IPS" and exists only in the seven-entry list, not in the five-entry
        // one. Method 2 on model 4 gives the same long list as method 1.
        StandardPage page(EN, c.model);
        // A list left over from an earlier Print Method change.
        page.ChooseValue(PRINT_METHOD_ROW, c.method == 0 ? 1 : 0, c.model);
        // Moves the speed to the first entry so that a stale selection would read "2 IPS", which
        // no case expects.
        page.ChooseValue(PRINT_SPEED_ROW, 0, c.model);
        page.RestoreDefaults(c.model);
        ConfigCatalogue catalogue;
        // Only choiceIndex is set and the item is not marked selected, so the speed list has to
        // follow the parsed method even when the PRINT METHOD row itself was not received.
        catalogue.items[4].choiceIndex = c.method;
        // When the speed was not received its item stays unselected, and the row must show the
        // default of the model in the rebuilt list.
        if (c.speedChoice >= 0) catalogue.items[1] = ConfigItem{1, "", "", 0, c.speedChoice, 0};
        page.ShowItems(catalogue, c.model);
        EXPECT_EQ(Entries(page, PRINT_SPEED_ROW), Speeds(c.count)) << c.model << "/" << c.method;
        EXPECT_EQ(Shown(page, PRINT_SPEED_ROW), c.selected) << c.model << "/" << c.method;
    }
}

TEST(StandardPage, ShowSentValuesRetickAndShowIpv6InGroupForm) {
    StandardPage page(EN, 10);
    ConfigCatalogue catalogue;
    page.SetEditText(62, "FE80:0000:0000:0000:0000:0000:0000:00AB");
    page.SetEditText(64, "fe80::1");
    page.SetEditText(57, "060");
    for (const int row : {57, 62, 64}) page.SetChecked(row, true);
    ASSERT_TRUE(page.CollectSelected(catalogue));
    // Removes the ticks so that the ones found at the end must have been set again by
    // ShowSentValues.
    page.UncheckAll();
    catalogue.items[57].value = "60";  // the check pass brings numbers into normal form
    page.ShowSentValues(catalogue);
    // The catalogue item itself is rewritten into group form, not only the box. After this call it
    // no longer holds the sixteen decimal bytes that collecting put there, so the command has to
    // be written beforehand.
    EXPECT_EQ(catalogue.items[62].value, "fe80:0000:0000:0000:0000:0000:0000:00ab");
    EXPECT_EQ(page.State(62).editText, "fe80:0000:0000:0000:0000:0000:0000:00ab");
    EXPECT_EQ(page.State(64).editText, "fe80:0000:0000:0000:0000:0000:0000:0001");  // "::" written out
    EXPECT_EQ(page.State(57).editText, "60");
    for (const int row : {57, 62, 64}) EXPECT_TRUE(page.State(row).checked);
    // Row 56 was not sent, so it gets no tick and keeps its default text.
    EXPECT_FALSE(page.State(56).checked);
    EXPECT_EQ(page.State(56).editText, "9100");
}

// The verdict depends on three things together: a row counts against the page only if it is
// enabled, its item is selected and the item is invalid. The steps below switch these one at a
// time.
TEST(StandardPage, VerifySelectedSkipsDisabledRows) {
    StandardPage page(EN, 0);
    ConfigCatalogue catalogue;
    catalogue.items[2].selected = 1;
    catalogue.items[28].selected = 1;  // STANDBY MODE: disabled
    catalogue.items[28].invalid = 1;
    EXPECT_TRUE(page.VerifySelected(catalogue));
    catalogue.items[2].invalid = 1;
    EXPECT_FALSE(page.VerifySelected(catalogue));
    catalogue.items[2].selected = 0;  // invalid but not selected
    EXPECT_TRUE(page.VerifySelected(catalogue));
}

// Ticks even the rows that the model disables, unlike a tick that promises the value is sent;
// CollectSelected still skips them, as row 10 on model 0 shows.
TEST(StandardPage, CheckAllHiddenHidesAndTicksEveryRow) {
    StandardPage page(EN, 0);
    page.CheckAllHidden();
    for (int r = 0; r < page.RowCount(); ++r) {
        EXPECT_TRUE(page.State(r).hidden) << r;
        EXPECT_TRUE(page.State(r).checked) << r;
    }
    ConfigCatalogue catalogue;
    ASSERT_TRUE(page.CollectSelected(catalogue));
    EXPECT_EQ(catalogue.items[10].value, "");  // row 10 disabled on model 0: not taken
    EXPECT_EQ(catalogue.items[10].selected, 0);
    // Row 72 is enabled on every model, so its untouched address is collected as four zero fields
    // rather than as an empty text.
    EXPECT_EQ(catalogue.items[72].value, "0,0,0,0");
}

TEST(StandardPage, EmulationSelectListDependsOnTheLanguage) {
    // The same position means another emulation in each language: position 0 is "ZPL2" in English
    // but "DM4" in Japanese, so a stored choiceIndex can only be read together with the language.
    EXPECT_EQ(Entries(StandardPage(EN, 0), EMULATION_SELECT_ROW),
              (std::vector<std::string>{"ZPL2", "DM4", "DMI", "DPP"}));
    EXPECT_EQ(Entries(StandardPage(JA, 0), EMULATION_SELECT_ROW),
              (std::vector<std::string>{"DM4", "DMI", "DPP"}));
}

}  // namespace corvane::test
