/*
 * Checks the table that translates the words of a configuration listing into codes, first by
 * itself and then against the lists the pages offer. A lookup takes two steps:
 * FindListingEnumeration finds the enumeration by its exact name, then ListingCode finds the word
 * in it without regard to case. The last test walks the rows of both pages for every model and
 * looks up each offered text this way, so a text added to a page list without a matching word
 * fails here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "model/ChoiceLists.h"
#include "model/ConfigCatalogue.h"
#include "model/ListingEnumerations.h"
#include "model/PageRows.h"

namespace corvane {
namespace {

// Writes an enumeration as "word=code" pairs in table order, such as "DT=1, TT=0", so one
// comparison covers the words, their codes and their order.
std::string Choices(const ListingEnumeration& enumeration) {
    std::string all;
    for (const EnumerationChoice& choice : enumeration.choices) {
        all += (all.empty() ? "" : ", ") + std::string(choice.word) + "=" + std::to_string(choice.code);
    }
    return all;
}

TEST(ListingEnumerations, NamesInSearchOrder) {
    // clang-format off
    constexpr std::string_view NAMES[ENUMERATION_COUNT] = {
        "CUTTER ACTION", "FUNCTION SELECT", "AUTOCONFIGURE", "MODE/REPEAT KEY", "MENU KEY ACTION",
        "AUTOCAL MODE", "DOUBLE HEAT MENU", "IEEE1284", "RS-232C BAUD", "RS-232C LENGTH",
        "RS-232C PARITY", "RS-232C STOP BIT", "RS-232C X-ON", "DOUBLE HEAT", "MEDIA SENSOR",
        "PRINT METHOD", "PRINT SPEED", "SMALL MEDIA ADJUSTMENT", "BUZZER SELECT", "EMULATION SELECT",
        "CONTROL CODE", "METRIC/INCH", "SETTINGS LOCK", "CI LOCK", "MACHINE EMULATION CODE",
        "RIBBON END DETECTION", "POWERON HEAD CHECK", "PARALLEL ERROR OUTPUT", "SENSOR SELECT",
        "COVER OPEN SENSOR", "GLOBAL CONFIG", "MEDIA POWER UP", "USB DEVICE CLASS", "USB VCOM PROTOCOL",
        "REWINDER AUTO ONLINE", "EMULATION AUTO DETECT", "TOP FORM SENSING", "CUTTER TYPE",
        "ERROR REPORTING", "USB SERIAL NUMBER", "AUTO EXEC PRINT", "DARKNESS RATE",
        "CONFIG PRINT LAYOUT", "WEB MONITOR", "BOOTP", "DHCP", "WLAN MODE", "WLAN ENCRYPTION",
        "WLAN WEP KEY ID", "EAP AUTHENTICATION", "EAP PEAP/FAST OPTION", "EAP INNER AUTHENTICATION",
        "PRINT PREFERENCE", "TOP FORM SENSOR", "FIX REFLECT SENSITIVITY", "STANDBY MODE",
        "RIBBON WINDING DIRECTION", "SEETHROUGH SENSITIVITY", "REFLECT SENSITIVITY",
        "PAPER NEAR END STATUS", "PAPER NEAR END ALARM", "USB 2 HIGH SPEED", "IPV4 DHCP",
        "TIMEOUT ACTION", "SEND BUFFER DATA", "IPV6", "IPV6 FIXED ADDRESS"};
    ASSERT_EQ(LISTING_ENUMERATIONS.size(), 67u);
    for (int i = 0; i < ENUMERATION_COUNT; ++i) {
        EXPECT_EQ(LISTING_ENUMERATIONS[i].name, NAMES[i]) << i;
        // Getting each index back also proves that no name occurs twice. A prefix search would
        // fail here: "DOUBLE HEAT" is at 13, but "DOUBLE HEAT MENU" already stands at 6.
        EXPECT_EQ(FindListingEnumeration(NAMES[i]), i);
        EXPECT_FALSE(LISTING_ENUMERATIONS[i].choices.empty()) << i;
    }
    // Exact names only: no case folding, no near matches.
    for (std::string_view other : {"cutter action", "IPV6 ", "", "DOUBLE HEAT MENUS", "SYMBOL SET"}) {
        EXPECT_EQ(FindListingEnumeration(other), -1) << other;
    }
}

// A code is not the position of a word in a page list. The baud codes have gaps (9600=3, 19200=5,
// 38400=7), and NORMAL has code 1 for RIBBON END DETECTION even on models whose list starts with
// NORMAL at position 0.
TEST(ListingEnumerations, WordsAndCodes) {
    struct Case {
        std::string_view name;
        int position;
        std::string_view choices;
    };
    // clang-format on
    // clang-format off
    const Case cases[] = {
        {"CUTTER ACTION", 0, "BACKFEED=1, THROUGH=0"},
        {"FUNCTION SELECT", 1, "OFF=0, TEAR=1, PEEL ON=2, CUT ON=3, REWIND=4"},
        {"IEEE1284", 7, "ON=0, OFF=1"},
        {"RS-232C BAUD", 8, "2400=1, 4800=2, 9600=3, 19200=5, 38400=7, 57600=8, 115200=9"},
        {"PRINT METHOD", 15, "DT=1, TT=0"},
        {"PRINT SPEED", 16,
         "2 IPS=0, 3 IPS=1, 4 IPS=2, 5 IPS=3, 6 IPS=4, 7 IPS=5, 8 IPS=6, 9 IPS=7, 10 IPS=8"},
        {"EMULATION SELECT", 19, "DM4=1, DMI=2, DPP=3"},
        {"MACHINE EMULATION CODE", 24, "CODE_ORVANTE=0, CODE_ZEBRA=1"},
        {"RIBBON END DETECTION", 25, "QUICK=0, NORMAL=1, SLOW=2"},
        {"GLOBAL CONFIG", 30, "CONFIG SET 1=0, CONFIG SET 2=1, CONFIG SET 3=2"},
        {"EMULATION AUTO DETECT", 35, "ON=0, OFF=1, FULL AUTO=2"},
        {"WEB MONITOR", 43, "AUTO=0, ON=1, OFF=2"},
        {"EAP INNER AUTHENTICATION", 51,
         "NONE=0, MSCHAP=1, MSCHAPv2=2, PAP=3, CHAP=4, EAP-MD5=5, EAP-MSCHAP=6, EAP-MSCHAPv2=7, EAP-TLS=8"},
        {"FIX REFLECT SENSITIVITY", 54, "LOW=0, MEDIUM=1, HIGH=2"},
        {"STANDBY MODE", 55, "OFF=0, ON=1"},
        {"IPV6 FIXED ADDRESS", 66, "OFF=0, ON=1"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Stops the test on a wrong position, because the next line uses the expected position as
        // an index and would compare another enumeration.
        ASSERT_EQ(FindListingEnumeration(c.name), c.position) << c.name;
        EXPECT_EQ(Choices(LISTING_ENUMERATIONS[c.position]), c.choices) << c.name;
    }
    // The "OFF"/"ON" and "ON"/"OFF" families as the table groups them.
    constexpr int OFF_ON[] = {2,  5,  6,  13, 17, 18, 22, 23, 29, 31, 34,
                              39, 44, 45, 53, 55, 59, 60, 61, 62, 65, 66};
    // Here ON has code 0, the reverse of the family above, so a code read with the wrong family
    // would switch the setting to its opposite.
    constexpr int ON_OFF[] = {7, 26, 27, 36, 40};
    int offOn = 0;
    int onOff = 0;
    for (const ListingEnumeration& e : LISTING_ENUMERATIONS) {
        offOn += Choices(e) == "OFF=0, ON=1" ? 1 : 0;
        onOff += Choices(e) == "ON=0, OFF=1" ? 1 : 0;
    }
    // The counts and the position checks below work together: if 22 enumerations match the first
    // family and all 22 listed positions do, no unlisted one belongs to it. The same holds for the
    // 5 of the second.
    EXPECT_EQ(offOn, static_cast<int>(std::size(OFF_ON)));
    EXPECT_EQ(onOff, static_cast<int>(std::size(ON_OFF)));
    for (int p : OFF_ON) {
        EXPECT_EQ(Choices(LISTING_ENUMERATIONS[p]), "OFF=0, ON=1") << p;
    }
    for (int p : ON_OFF) {
        EXPECT_EQ(Choices(LISTING_ENUMERATIONS[p]), "ON=0, OFF=1") << p;
    }
}

// Case is ignored, but the whole word has to match: the shortened "CONFIG SET" and the trailing
// space in "CONFIG SET 1 " both give no code.
TEST(ListingEnumerations, WordLookupIgnoresCase) {
    const ListingEnumeration& global = LISTING_ENUMERATIONS[FindListingEnumeration("GLOBAL CONFIG")];
    struct Case {
        std::string_view word;
        std::optional<uint8_t> code;
    };
    // clang-format off
    const Case cases[] = {
        {"CONFIG SET 3", 2}, {"config set 2", 1}, {"Config Set 1", 0},
        {"CONFIG SET 4", std::nullopt}, {"CONFIG SET", std::nullopt}, {"", std::nullopt},
        {"CONFIG SET 1 ", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(ListingCode(global, c.word), c.code) << c.word;
    }
    const ListingEnumeration& inner =
        LISTING_ENUMERATIONS[FindListingEnumeration("EAP INNER AUTHENTICATION")];
    // MSCHAP is a prefix of this word and EAP-MSCHAPv2 ends with it, yet only the full match with
    // code 2 may be returned.
    EXPECT_EQ(ListingCode(inner, "mschapv2"), 2);
    EXPECT_EQ(ListingCode(inner, "EAP-MSCHAPV2"), 7);
}

// Every text a page list offers for an item with a listing word is a word the listing knows,
// so what is sent can be read back.
TEST(ListingEnumerations, PageListTextsAreListingWords) {
    // Returns 1 when the row's entry has an enumeration and 0 when it has none. The result tells
    // coverage, not success: an unknown word fails the test through EXPECT_TRUE, and the row still
    // counts as covered.
    auto check = [](const PageRow& row, ChoiceList list, PrinterModel m) {
        const int e = FindListingEnumeration(ENTRY_DEFINITIONS[row.entry].name);
        if (e < 0) {
            return 0;
        }
        for (std::string_view text : list) {
            EXPECT_TRUE(ListingCode(LISTING_ENUMERATIONS[e], text).has_value())
                << ENTRY_DEFINITIONS[row.entry].name << " " << text << " model " << m;
        }
        return 1;
    };
    // A set, because the same rows come round for every model and each entry should count once.
    std::set<int> covered;
    for (PrinterModel m = 0; m < MODEL_COUNT; ++m) {
        for (const PageRow& row : StandardRows) {
            if (row.valueList == NO_LIST) {
                continue;
            }
            // The English "ZPL2" goes out as a machine emulation code instead.
            if (check(row, StandardListFor(row.valueList, m, UiLanguage::Japanese), m)) {
                covered.insert(row.entry);
            }
        }
        // StandardListFor gives the speeds for TT only, so the longer DT lists need a pass of
        // their own: on model 10 they add 7 IPS and 8 IPS.
        for (int method : {PRINT_METHOD_TT, PRINT_METHOD_DT}) {
            check(StandardRows[PRINT_SPEED_ROW], SpeedList(m, method), m);
        }
        for (const PageRow& row : AdvancedRows) {
            // The conditions run from left to right, so a row without a list never reaches
            // AdvancedListFor, and a list that sets the unit is not checked for listing words.
            if (row.valueList != NO_LIST && row.listTarget != ListTarget::UnitIndex &&
                check(row, AdvancedListFor(row.valueList, m), m)) {
                covered.insert(row.entry);
            }
        }
    }
    // Every list row has a listing word except "SYMBOL SET" (a code, not a word), "KEYBOARD
    // LOCK" (read by its value rule) and the head-check resolutions (not in the listing).
    std::set<int> listRows;
    for (const PageRow& row : StandardRows) {
        // 18 and 27 are positions in the entry table and have to follow if entries are inserted
        // before them.
        if (row.valueList != NO_LIST && row.entry != 18 && row.entry != 27) {
            listRows.insert(row.entry);
        }
    }
    for (const PageRow& row : AdvancedRows) {
        if (row.valueList != NO_LIST && row.listTarget != ListTarget::UnitIndex) {
            listRows.insert(row.entry);
        }
    }
    // Catches a gap on either side: a list row whose name has no enumeration is missing from
    // covered, and an excepted row that gains one appears there as an extra.
    EXPECT_EQ(covered, listRows);
    // Both pages feed the same set, so an entry with a list on each of them would count once and
    // the sum would fall short.
    EXPECT_EQ(covered.size(), 51u + 14u);
}

}  // namespace
}  // namespace corvane
