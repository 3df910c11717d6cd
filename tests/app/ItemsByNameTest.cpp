/*
 * Checks that settings items can be found, shown, set, described and compared by name. Most tests
 * build a session for one printer model, take its offered items and go through the text functions,
 * which read and write the rows of the session's settings pages. Setting a text also ticks its
 * row, and the ticked rows are what a backup takes. The comparison test needs no session: it works
 * on hand-made value lists ordered by entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ScriptedOperator.h"
#include "app/ItemComparison.h"
#include "app/ItemDescription.h"
#include "app/ItemText.h"
#include "app/OfferedItems.h"
#include "base/TextEncoding.h"
#include "base/TextHelpers.h"

namespace corvane {
namespace {

using test::ScriptedOperator;

constexpr uint16_t ENGLISH = 9;
constexpr uint16_t JAPANESE = 17;

// Precondition: the model must be in the list of the given language, because its list position is
// dereferenced unchecked. Tests that go through both languages ask ListPositionOfModel first.
struct ModelSession {
    ModelSession(PrinterModel model, uint16_t language = ENGLISH) : session(person, language, "") {
        session.OnSelchangeModel(*ListPositionOfModel(model, session.Language()));
    }
    // Returns a copy, because the list searched is a temporary that is gone when the call returns.
    // The name must be one the model offers.
    OfferedItem Item(std::string_view name) const { return *FindOfferedItem(OfferedItems(session), name); }
    ScriptedOperator person;
    // Declared after person, which is handed to its constructor and so has to exist first.
    Session session;
};

// Names are what set and diff go by: on every model and in both languages each offered item
// has a name of its own, and each name finds its item again.
TEST(OfferedItemsTest, EveryModelNamesEachItemOnce) {
    for (const uint16_t language : {ENGLISH, JAPANESE}) {
        for (PrinterModel model = 0; model < MODEL_COUNT; ++model) {
            if (!ListPositionOfModel(model, LanguageFromNumber(language))) continue;
            ModelSession fixture(model, language);
            const std::vector<OfferedItem> items = OfferedItems(fixture.session);
            std::set<std::string> names;
            for (const OfferedItem& item : items) {
                // insert reports false for a name already in the set, so a duplicate is named
                // together with its model.
                EXPECT_TRUE(names.insert(item.name).second) << "model " << model << ": " << item.name;
                // The upper-case form must lead to the same entry, so the lookup may not depend on
                // how a name is written.
                EXPECT_EQ(FindOfferedItem(items, ToUpperAscii(item.name))->entry, item.entry);
            }
            // Without a lower bound, an empty list would pass the loop above unnoticed.
            EXPECT_GT(items.size(), 60u) << "model " << model;
        }
    }
}

// Every default shown as text goes back into its row unchanged, on every model: the text
// form covers every kind of row (lists, edit boxes, units, resolutions, addresses).
TEST(ItemTextTest, EveryDefaultTextGoesBackUnchanged) {
    for (PrinterModel model = 0; model < MODEL_COUNT; ++model) {
        ModelSession fixture(model);
        for (const OfferedItem& item : OfferedItems(fixture.session)) {
            const std::string before = ItemText(fixture.session, item);
            const std::optional<std::string> refusal = SetItemText(fixture.session, item, before);
            // The refusal is dereferenced only when the check fails, which is just when it holds a
            // text.
            EXPECT_FALSE(refusal) << "model " << model << " " << item.name << "=" << before << ": "
                                  << *refusal;
            EXPECT_EQ(ItemText(fixture.session, item), before) << "model " << model << " " << item.name;
            // The tick comes from setting the text, even though the value is the same as before.
            EXPECT_TRUE(PageOf(fixture.session, item).State(item.row).checked) << item.name;
        }
    }
}

TEST(ItemTextTest, TakesWhatTheControlsTakeAndSaysWhatIsAllowedOtherwise) {
    struct Case {
        const char* name;
        const char* text;
        const char* shown;    // ItemText afterwards; null when refused
        const char* allowed;  // a piece of the refusal
    };
    // Some rows show what is filled in or dropped: "5.00" without a unit becomes "5.00 INCH", "90
    // sec" becomes "90", the blanks around 15 go, and "300dpi" without a number ends as "1
    // 300dpi". "123" is refused for its length, and "12 IPS" because this model's list ends at 6.
    const Case cases[] = {
        {"PRINT SPEED", "6 IPS", "6 IPS", nullptr},
        {"print speed", "4 ips", "4 IPS", nullptr},
        {"PRINT SPEED", "12 IPS", nullptr, "one of 2 IPS, 3 IPS, 4 IPS, 5 IPS, 6 IPS"},
        {"PRINT DARKNESS", " 15 ", "15", nullptr},
        {"PRINT DARKNESS", "123", nullptr, "at most 2 characters"},
        {"TIMEOUT", "90 sec", "90", nullptr},
        {"CONTINUOUS MEDIA LENGTH", "100.0 MM", "100.0 MM", nullptr},
        {"CONTINUOUS MEDIA LENGTH", "5.00", "5.00 INCH", nullptr},
        {"CONTINUOUS MEDIA LENGTH", "5.00 FEET", nullptr, "one of INCH, MM or nothing"},
        {"IPV4 ADDRESS", "192.168.0.50", "192.168.0.50", nullptr},
        {"IPV4 ADDRESS", "192.168.0.256", nullptr, "four numbers 0-255"},
        {"IPV4 ADDRESS", "192.168.0", nullptr, "four numbers 0-255"},
        {"HOST NAME", "label-07", "label-07", nullptr},
        {"HEAD CHECK START POS", "300dpi", "1 300dpi", nullptr},
        {"HEAD CHECK STOP POS", "1000 300DPI", "1000 300dpi", nullptr},
    };
    for (const Case& c : cases) {
        // A new session for each case, so no row carries a value or a tick over from the case
        // before.
        ModelSession fixture(10);
        const OfferedItem item = fixture.Item(c.name);
        const std::string before = ItemText(fixture.session, item);
        const std::optional<std::string> refusal = SetItemText(fixture.session, item, c.text);
        if (c.shown) {
            EXPECT_FALSE(refusal) << c.name << "=" << c.text;
            EXPECT_EQ(ItemText(fixture.session, item), c.shown) << c.name << "=" << c.text;
        } else {
            ASSERT_TRUE(refusal) << c.name << "=" << c.text;
            EXPECT_NE(refusal->find(c.allowed), std::string::npos) << *refusal;
            EXPECT_EQ(ItemText(fixture.session, item), before) << "a refused text changed " << c.name;
            // A refusal must not tick the row either, or an unchanged item would be taken as
            // chosen.
            EXPECT_FALSE(PageOf(fixture.session, item).State(item.row).checked);
        }
    }
}

TEST(ItemDescriptionTest, KindsRangesAndDefaultsComeFromTheRowsAndRules) {
    ModelSession fixture(10);
    std::map<std::string, ItemDescription> byName;
    for (const ItemDescription& description : DescribeItems(fixture.session))
        byName.emplace(description.item.name, description);
    struct Case {
        const char* name;
        ItemKind kind;
        const char* defaultText;
        const char* allowed;
        bool credential;
    };
    // The allowed column holds only a piece of the full text. The two ranges of the media length
    // are one range in two units: 0.25 inch is 6.35 mm, shown as 6.4, and 1.00 inch is 25.4 mm.
    const Case cases[] = {
        {"PRINT DARKNESS", ItemKind::Number, "10", "0 to 30", false},
        {"PRINT SPEED", ItemKind::List, "6 IPS", "one of 2 IPS,", false},
        {"SMALL MEDIA LENGTH", ItemKind::Number, "1.00 INCH", "0.25 to 1.00 INCH or 6.4 to 25.4 MM", false},
        {"SENSOR LEVEL", ItemKind::Number, "1.5", "0.0 to 3.3 V", false},
        {"HOST NAME", ItemKind::Text, "LP-520 Print Server",
         "up to 31 printable ASCII characters (space to ~)", false},
        {"IPV4 ADDRESS", ItemKind::IpAddress, "0.0.0.0", "by commas in settings files (192,168,0,50)", false},
        {"WLAN PSK", ItemKind::Text, "", "up to 63 Latin-1 characters", true},
    };
    for (const Case& c : cases) {
        // Stops before at(), which would throw for a missing name.
        ASSERT_TRUE(byName.count(c.name)) << c.name;
        const ItemDescription& d = byName.at(c.name);
        EXPECT_EQ(d.kind, c.kind) << c.name;
        // The default is held as Latin-1 and converted for the comparison.
        EXPECT_EQ(Latin1ToUtf8(d.defaultText), c.defaultText) << c.name;
        EXPECT_NE(AllowedText(d).find(c.allowed), std::string::npos) << c.name << ": " << AllowedText(d);
        EXPECT_EQ(d.item.credential, c.credential) << c.name;
    }
}

TEST(ItemComparisonTest, ListsEveryItemThatDiffersOrIsMissingInCatalogueOrder) {
    auto value = [](int entry, const char* text) {
        return ItemValue{{entry, TAB_STANDARD, entry, "ITEM " + std::to_string(entry), false}, text};
    };
    const std::vector<ItemValue> a = {value(1, "x"), value(2, "same"), value(5, "a5")};
    const std::vector<ItemValue> b = {value(0, "b0"), value(2, "same"), value(5, "b5"), value(7, "b7")};
    // Entry 0 is only in b, 1 only in a, 5 differs and 7 is only in b. Entry 2 is equal and is
    // left out, which leaves four. A side that lacks the item stays empty.
    const std::vector<ItemDifference> differences = CompareItems(a, b);
    ASSERT_EQ(differences.size(), 4u);
    const int entries[] = {0, 1, 5, 7};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(differences[i].entry, entries[i]);
    EXPECT_FALSE(differences[0].a);
    EXPECT_EQ(*differences[0].b, "b0");
    EXPECT_FALSE(differences[1].b);
    EXPECT_EQ(*differences[2].a, "a5");
    EXPECT_TRUE(CompareItems(a, a).empty());
    // Verification asks only about what was sent.
    const std::vector<ItemDifference> unconfirmed = UnconfirmedItems(a, b);
    ASSERT_EQ(unconfirmed.size(), 2u);
    EXPECT_EQ(unconfirmed[0].entry, 1);
    EXPECT_EQ(unconfirmed[1].entry, 5);
    EXPECT_EQ(ScopeHolding(a), SCOPE_STANDARD);
    // The helper gives every value TAB_STANDARD, so the advanced scope found here comes from entry
    // number 100 and not from the tab.
    EXPECT_EQ(ScopeHolding({value(100, "")}), SCOPE_ADVANCED);
    EXPECT_EQ(ScopeHolding({value(3, ""), value(100, "")}), SCOPE_ALL);
}

// A backup writes only the end line when nothing is ticked: the quick answer must be the
// ticked list's, with one item ticked on either page.
TEST(ItemComparisonTest, AnyTickedIsWhetherTickedItemsHasOne) {
    ModelSession fixture(10);
    // Brings the advanced items into the offered list. The last line of the test relies on it: the
    // first and the last item must lie on different tabs.
    fixture.session.UnlockAdvanced();
    const std::vector<OfferedItem> offered = OfferedItems(fixture.session);
    for (const OfferedItem& item : {offered.front(), offered.back()}) {
        // Clears the tick of the round before, so that exactly one item is ticked below.
        for (SettingsPage* page : fixture.session.SettingsPages()) page->UncheckAll();
        EXPECT_FALSE(AnyTicked(fixture.session));
        EXPECT_TRUE(TickedItems(fixture.session).empty());
        // Writing an item's own text back ticks it without changing its value.
        ASSERT_FALSE(SetItemText(fixture.session, item, ItemText(fixture.session, item)));
        EXPECT_TRUE(AnyTicked(fixture.session)) << item.name;
        EXPECT_EQ(TickedItems(fixture.session).size(), 1u) << item.name;
    }
    EXPECT_NE(offered.front().tab, offered.back().tab);
}

}  // namespace
}  // namespace corvane
