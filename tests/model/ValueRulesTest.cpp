/*
 * Tests the way from a line of a listing to a stored value. ListingLine splits the line into
 * fields, FindValueRule turns the name in field 0 into a rule number, and ApplyValueRule checks
 * the other fields and fills a RuleValue and a unit code. The readers for decimals and digits are
 * tested alone first, then the splitting and the name search, then the rules by the kind of value
 * they take. The number and text tests also check that a rejection leaves the RuleValue as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/ListingEnumerations.h"
#include "model/ListingNames.h"
#include "model/ValueRules.h"

namespace corvane {
namespace {

// Works on the text in place. Missing decimals are filled with zeros, and surplus ones are dropped
// only if they are zeros: with 2 decimals "1.5" becomes "1.50" and "1.230" becomes "1.23", but
// "1.234" is rejected because a digit would be lost. Acceptance does not mean that the text is a
// number, since "1.x" and "1 000" pass; reading it is a separate step.
TEST(NormaliseDecimals, BringsNumbersToTheirDecimalsOrRejects) {
    struct Case {
        const char* text;
        int decimals;
        const char* normal;  // nullptr: rejected
    };
    // clang-format off
    const Case cases[] = {
        {"1", 1, "1.0"},      {"1.", 1, "1.0"},     {"1.5", 1, "1.5"},    {"1.50", 1, "1.5"},
        {"1.55", 1, nullptr}, {".5", 1, nullptr},   {"-.5", 1, nullptr},  {"-1.5", 1, "-1.5"},
        {"1.5x", 1, nullptr}, {"1.x", 1, "1.x"},    {"1..2", 1, nullptr}, {"1.2.", 1, nullptr},
        {"1", 2, "1.00"},     {"1.", 2, "1.00"},    {"1.5", 2, "1.50"},   {"1.230", 2, "1.23"},
        {"1.234", 2, nullptr}, {"12", 0, "12"},     {"1.5", 0, nullptr},  {"1-0", 0, nullptr},
        {"--1", 0, nullptr},  {"", 0, nullptr},     {"", 1, nullptr},     {"1 000", 0, "1 000"},
        {"-", 1, nullptr},    {"-", 2, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string text = c.text;
        const bool accepted = NormaliseDecimals(text, c.decimals);
        EXPECT_EQ(accepted, c.normal != nullptr) << '"' << c.text << "\" n=" << c.decimals;
        // The second condition keeps a wrongly accepted text from being compared with a null
        // pointer.
        if (accepted && c.normal) {
            EXPECT_EQ(text, c.normal) << c.text;
        }
    }
}

// The number comes back as an integer and a power of ten: "1.25" gives 125 and 100. The range is
// symmetric, so -32768 is refused although 16 bits could hold it. A minus may also stand last, and
// the divisor stops at 100000 even when ten decimals follow.
TEST(ReadNumber, ReadsAllDigitsWithinSixteenBits) {
    struct Case {
        const char* text;
        bool accepted;
        int32_t value;
        int32_t divisor;
    };
    // clang-format off
    const Case cases[] = {
        {"0", true, 0, 1},         {"32767", true, 32767, 1}, {"32768", false, 0, 0}, {"-32768", false, 0, 0},
        {"-5", true, -5, 1},       {"5-", true, -5, 1},       {"1.25", true, 125, 100}, {"", false, 0, 0},
        {"-", false, 0, 0},        {".", false, 0, 0},        {"1.2.3", false, 0, 0}, {"1a", false, 0, 0},
        {" 1", false, 0, 0},       {"99999999999", false, 0, 0}, {"0.0000000001", true, 1, 100000},
    };
    // clang-format on
    for (const Case& c : cases) {
        NumberReading reading;
        EXPECT_EQ(ReadNumber(c.text, reading), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(reading.value, c.value) << c.text;
            EXPECT_EQ(reading.divisor, c.divisor) << c.text;
        }
    }
}

// Unlike ReadNumber this accepts blanks between digits, as in "1 000", but no sign, and a text of
// blanks alone is refused. An expected -1 marks a rejection; int64_t holds it as well as the
// largest value, 4294967295.
TEST(ReadDigits, SkipsBlanksAndFitsThirtyTwoBits) {
    // clang-format off
    const std::pair<const char*, int64_t> cases[] = {
        {"1 000", 1000}, {"0", 0}, {"4294967295", 4294967295}, {"4294967296", -1}, {" ", -1}, {"", -1},
        {"12a", -1},     {"-1", -1}};
    for (const auto& [text, expected] : cases) {
        uint32_t value = 0;
        const bool accepted = ReadDigits(text, value);
        EXPECT_EQ(accepted, expected >= 0) << text;
        if (accepted) {
            EXPECT_EQ(value, expected) << text;
        }
    }
}

// Commas, colons and tabs separate, and a run of them counts once, also at the start of the line.
// Blanks belong to the field, so " 10 ;x" keeps its leading one. A field past the end reads as
// empty.
TEST(ListingLine, SplitsAtSeparatorRunsAndCountsEveryField) {
    ListingLine line;
    line.Split(",:\tprint Darkness\t:\t 10 ;x,:\tinch");
    EXPECT_EQ(line.fieldCount, 3);
    EXPECT_EQ(line.Field(0), "print Darkness");
    EXPECT_EQ(line.Field(1), " 10 ;x");
    EXPECT_EQ(line.Field(2), "inch");
    EXPECT_EQ(line.Field(3), "");

    // A semicolon opens a comment only at the start of a field; inside " 10 ;x" above it is plain
    // text. The same object is split again, so Split must reset the count.
    line.Split("NAME\t:\tvalue\t;comment\tmore");
    EXPECT_EQ(line.fieldCount, 2);
    line.Split(";all comment");
    EXPECT_EQ(line.fieldCount, 0);

    std::string many = "IPV6 ADDRESS";
    for (int k = 0; k < 20; ++k) many += ",1";
    line.Split(many);
    // The name and 20 parts are all counted though only fields 0 to 16 are kept. That lets a rule
    // refuse a line with too many parts by its count.
    EXPECT_EQ(line.fieldCount, 21);
    EXPECT_EQ(line.Field(16), "1");
    EXPECT_EQ(line.Field(17), "");  // only 17 are kept
}

// One search for the enumerations' and the rules' names, ignoring ASCII case only.
TEST(ListingNames, FindsEveryNameOfBothTablesIgnoringAsciiCase) {
    // index is the position within the table that kind names, so both tables start from 0 and kind
    // tells them apart.
    for (size_t e = 0; e < LISTING_ENUMERATIONS.size(); ++e) {
        const ListingName* found = FindListingName(LISTING_ENUMERATIONS[e].name);
        ASSERT_NE(found, nullptr) << LISTING_ENUMERATIONS[e].name;
        EXPECT_EQ(found->kind, ListingNameKind::Enumeration);
        EXPECT_EQ(found->index, static_cast<int>(e));
    }
    for (size_t r = 0; r < VALUE_RULES.size(); ++r) {
        const ListingName* found = FindListingName(VALUE_RULES[r].name);
        ASSERT_NE(found, nullptr) << VALUE_RULES[r].name;
        EXPECT_EQ(found->kind, ListingNameKind::ValueRule);
        EXPECT_EQ(found->index, static_cast<int>(r));
    }
    struct Case {
        std::string_view field;
        std::string_view found;  // empty: none
    };
    // Whole names must match: "IPV6" is found beside "IPV6 GATEWAY", while a trailing blank, a
    // missing letter or an extra one finds nothing.
    const Case cases[] = {
        {"print Darkness", "PRINT DARKNESS"},
        {"ipv6", "IPV6"},
        {"Ipv6 Gateway", "IPV6 GATEWAY"},
        {"A", ""},
        {"ZZZ", ""},
        {"", ""},
        {"IPV6 ", ""},
        {"PRINT DARKNES", ""},
        {"PRINT DARKNESSS", ""},
        {"LCD STANDBY", ""},  // the parser's own alias on the models with an LCD
        {"\xe9tandby mode", ""},  // upper case is ASCII only
    };
    for (const Case& c : cases) {
        const ListingName* found = FindListingName(c.field);
        EXPECT_EQ(found != nullptr ? found->name : std::string_view(), c.found) << c.field;
    }
}

// One line of a rule table. The defaults are model 0, no unit, no function select received (255)
// and 300 dpi allowed, so a case names only what differs. Members are filled in order, so giving
// functionSelect means giving stored, unitCode and model as well.
struct RuleCase {
    const char* line;
    bool accepted;
    int32_t stored = 0;
    int32_t unitCode = UNIT_NONE;
    PrinterModel model = 0;
    int32_t functionSelect = 255;
    int32_t allow300 = 1;
};

// Runs the rule the line names, as the parser would.
bool Run(const RuleCase& c, RuleValue& value, int32_t& unitCode) {
    ListingLine line;
    line.Split(c.line);
    // The name is passed as written and FindValueRule expects upper case, so the case lines must
    // use upper-case names.
    const int rule = FindValueRule(line.Field(0));
    // Without this check a misspelt name would give -1, ApplyValueRule would refuse it, and a case
    // that expects rejection would pass for the wrong reason.
    EXPECT_GE(rule, 0) << c.line;
    RuleContext context;
    context.model = c.model;
    context.functionSelectCode = c.functionSelect;
    context.headCheck300Allowed = {c.allow300, c.allow300};
    unitCode = UNIT_NONE;
    return ApplyValueRule(rule, line, context, value, unitCode);
}


template <size_t N>
void ExpectCases(const RuleCase (&cases)[N]) {
    for (const RuleCase& c : cases) {
        RuleValue value;
        // A number that no accepted case stores, so a write shows up after a rejection.
        value.number = -9999;
        int32_t unitCode = UNIT_NONE;
        const bool accepted = Run(c, value, unitCode);
        EXPECT_EQ(accepted, c.accepted) << c.line << " model " << c.model << " fs " << c.functionSelect;
        if (accepted) {
            EXPECT_EQ(value.number, c.stored) << c.line;
            EXPECT_EQ(unitCode, c.unitCode) << c.line;
        } else {
            EXPECT_EQ(value.number, -9999) << "a rejected value must leave the image alone: " << c.line;
        }
    }
}

// Numbers are stored as integers scaled by the rule's decimals: PEEL WAIT DELAY has one, so "1"
// becomes 10 and "1.50" becomes 15, while 1.55 does not fit and 2.1 is over the limit. The unit
// after these numbers may be left out and sets no unit code. HEAD CLEAN MESSAGE goes to 9999999,
// past the range of ReadNumber, and accepts blanks between digits.
TEST(ValueRules, NumbersAndTheirRanges) {
    const RuleCase cases[] = {
        {"PRINT DARKNESS\t:\t30", true, 30},
        {"PRINT DARKNESS\t:\t010", true, 10},
        {"PRINT DARKNESS\t:\t31", false},
        {"PRINT DARKNESS\t:\t10.5", false},
        {"PRINT DARKNESS\t:\t", false},
        {"PRINT DARKNESS\t:\t 10", false},
        {"PRINT DARKNESS\t:\t99999999999", false},
        {"DARKNESS ADJUST\t:\t-10", true, -10},
        {"DARKNESS ADJUST\t:\t1-0", false},
        {"DARKNESS ADJUST\t:\t-11", false},
        {"PEEL WAIT DELAY\t:\t1\tSEC", true, 10},
        {"PEEL WAIT DELAY\t:\t1.50\tSEC", true, 15},
        {"PEEL WAIT DELAY\t:\t1.55\tSEC", false},
        {"PEEL WAIT DELAY\t:\t.5\tSEC", false},
        {"PEEL WAIT DELAY\t:\t1.5x", false},
        {"PEEL WAIT DELAY\t:\t2.1", false},
        {"PORT NUMBER\t:\t9100", true, 9100},
        {"PORT NUMBER\t:\t8999", false},
        {"PORT NUMBER\t:\t10000", false},
        {"PORT NUMBER\t:\t74636", false},  // would wrap to 9100 in 16 bits
        {"MACH HOR POS\t:\t-16\tDOTS", true, -16},
        {"MACH HOR POS\t:\t33", false},
        {"MACH TEAR POS\t:\t-256", true, -256},
        {"SEE THROUGH SENSOR\t:\t3.3\tV", true, 33},
        {"SEE THROUGH SENSOR\t:\t3.4\tV", false},
        {"TT HOT HEATRATE ADJUST\t:\t-1.0\t%", true, -10},
        {"TT HOT HEATRATE ADJUST\t:\t1.1\t%", false},
        {"TIMEOUT\t:\t300\tSEC", true, 300},
        {"IPV6 PREFIX LENGTH\t:\t129", false},
        {"WLAN CHANNEL\t:\t14", true, 14},
        {"STANDBY TIMER\t:\t0\tMIN", false},
        {"AUTO SIDE SHIFT\t:\t15\tDOTS", true, 15},
        {"HEAD CLEAN MESSAGE\t:\t1 000\tM", true, 1000},
        {"HEAD CLEAN MESSAGE\t:\t9999999\tM", true, 9999999},
        {"HEAD CLEAN MESSAGE\t:\t10000000\tM", false},
        {"HEAD CLEAN MESSAGE\t:\t4294967296\tM", false},
        {"HEAD CLEAN MESSAGE\t:\t-1", false},
        {"HEAD CLEAN MESSAGE\t:\t1.0", false},
    };
    // clang-format on
    ExpectCases(cases);
}

// The unit sets the scale and the range: inches are stored in hundredths and millimetres in
// tenths, so 32 INCH is 3200 and 812.8 MM is 8128, the same length and the limit in both. VERTICAL
// IMAGE SHIFT depends on the model too: 0.00 MM passes on model 0 and fails on model 1, which
// takes dots and reports no unit.
TEST(ValueRules, LengthsByTheirUnit) {
    // clang-format off
    const RuleCase cases[] = {
        {"CONTINUOUS MEDIA LENGTH\t:\t32\tINCH", true, 3200, UNIT_INCH},
        {"CONTINUOUS MEDIA LENGTH\t:\t32.01\tINCH", false},
        {"CONTINUOUS MEDIA LENGTH\t:\t812.8\tMM", true, 8128, UNIT_MM},
        {"CONTINUOUS MEDIA LENGTH\t:\t813\tMM", false},
        {"CONTINUOUS MEDIA LENGTH\t:\t4.00\tinch", true, 400, UNIT_INCH},
        {"CONTINUOUS MEDIA LENGTH\t:\t4.00", false},        // no unit
        {"CONTINUOUS MEDIA LENGTH\t:\t4.00\tFEET", false},  // unknown unit
        {"CONTINUOUS MEDIA LENGTH\t:\t4\tDOTS", true, 40, UNIT_DOTS},  // tenths, inch range
        {"CONTINUOUS MEDIA LENGTH\t:\t2\tV", false},  // 20 below the inch range's 25
        {"MAX MEDIA LENGTH\t:\t1270\tMM", true, 12700, UNIT_MM},
        {"MAX MEDIA LENGTH\t:\t50.01\tINCH", false},
        {"TOP FORM LENGTH\t:\t1.38\tINCH", true, 138, UNIT_INCH},
        {"SMALL MEDIA LENGTH\t:\t6.3\tMM", false},
        {"VERTICAL POSITION\t:\t-1.00\tINCH", true, -100, UNIT_INCH},
        {"HORIZONTAL SHIFT\t:\t-25.5\tMM", false},
        {"SENSOR LEVEL\t:\t1.5\tV", true, 15, UNIT_VOLT},
        {"SENSOR LEVEL\t:\t3.4\tV", false},
        {"SENSOR LEVEL\t:\t1.5", false},
        {"VERTICAL IMAGE SHIFT\t:\t0.00\tMM", true, 0, UNIT_MM, 0},
        {"VERTICAL IMAGE SHIFT\t:\t-0.01\tINCH", false, 0, UNIT_NONE, 2},
        {"VERTICAL IMAGE SHIFT\t:\t-120\tDOTS", true, -120, UNIT_NONE, 1},
        {"VERTICAL IMAGE SHIFT\t:\t000\tDOTS", true, 0, UNIT_NONE, 3},
        {"VERTICAL IMAGE SHIFT\t:\t121\tDOTS", false, 0, UNIT_NONE, 1},
        {"VERTICAL IMAGE SHIFT\t:\t0.00\tMM", false, 0, UNIT_NONE, 1},
    };
    // clang-format on
    ExpectCases(cases);
}

// The function select code, last in each case after the model, picks the range, so it must be in
// the context before this rule runs. 2.00 INCH fails with code 1 and passes with 0. Code 4 refuses
// -1.00 INCH on model 6 but accepts it on model 0. The limit is the same length in either unit,
// 50.8 MM being 2.00 INCH.
TEST(ValueRules, PaperPositionFollowsFunctionSelect) {
    // clang-format off
    const RuleCase cases[] = {
        {"PAPER POSITION\t:\t2.00\tINCH", false, 0, 0, 0, 1},                // TEAR
        {"PAPER POSITION\t:\t2.00\tINCH", true, 200, UNIT_INCH, 0, 0},      // OFF
        {"PAPER POSITION\t:\t-0.01\tINCH", false, 0, 0, 0, 0},               // OFF: 0 to 200
        {"PAPER POSITION\t:\t2.00\tINCH", true, 200, UNIT_INCH, 0, 255},    // nothing received
        {"PAPER POSITION\t:\t-1.00\tINCH", true, -100, UNIT_INCH, 0, 255},
        {"PAPER POSITION\t:\t2.01\tINCH", false, 0, 0, 0, 255},
        {"PAPER POSITION\t:\t2.00\tINCH", true, 200, UNIT_INCH, 6, 4},      // REWIND on model 6
        {"PAPER POSITION\t:\t-1.00\tINCH", false, 0, 0, 6, 4},
        {"PAPER POSITION\t:\t-1.00\tINCH", true, -100, UNIT_INCH, 0, 4},    // REWIND elsewhere: unusable
        {"PAPER POSITION\t:\t50.8\tMM", true, 508, UNIT_MM, 0, 0},
        {"PAPER POSITION\t:\t50.8\tMM", false, 0, 0, 0, 3},                  // CUT ON
        {"PAPER POSITION\t:\t-25.4\tMM", true, -254, UNIT_MM, 0, 2},
    };
    // clang-format on
    ExpectCases(cases);
}

// These rules take two decimals and store thousandths, so 2.80 V becomes 2800, whereas SENSOR
// LEVEL stores 1.5 V as 15. The unit V is required, in either letter case. PAPER END LEVEL refuses
// zero and ends at 3.00, while FIX THROUGH CAL LEVEL takes 3.30.
TEST(ValueRules, VoltsAreStoredInThousandths) {
    // clang-format off
    const RuleCase cases[] = {
        {"PAPER END LEVEL\t:\t2.80\tV", true, 2800, UNIT_VOLT},
        {"PAPER END LEVEL\t:\t3.00\tV", true, 3000, UNIT_VOLT},
        {"PAPER END LEVEL\t:\t3.01\tV", false},
        {"PAPER END LEVEL\t:\t0\tV", false},
        {"PAPER END LEVEL\t:\t0.01\tV", true, 10, UNIT_VOLT},
        {"PAPER END LEVEL\t:\t2.80", false},
        {"PAPER END LEVEL\t:\t2.80\tMM", false},
        {"FIX THROUGH CAL LEVEL\t:\t3.30\tV", true, 3300, UNIT_VOLT},
        {"ADJ SENSNONE CAL LEVEL\t:\t3.31\tV", false},
        {"ADJ REFLECT CAL LEVEL\t:\t2.1\tv", true, 2100, UNIT_VOLT},
    };
    // clang-format on
    ExpectCases(cases);
}

// Here the unit word comes before the number and must be exactly DOT, in either letter case. The
// size of the number decides the resolution: on model 0 a position up to 848 gives UNIT_DOTS, and
// one above that, up to 1264, gives UNIT_300_DPI if the context allows 300 dpi and is refused
// otherwise. Models 8 and 9 use 1344 and 1984 instead.
TEST(ValueRules, HeadCheckPositionsAndTheirResolution) {
    // clang-format off
    const RuleCase cases[] = {
        {"HEAD CHECK STOP POS\t:\tDOT\t848", true, 848, UNIT_DOTS, 0},
        {"HEAD CHECK STOP POS\t:\tDOT\t1000", true, 1000, UNIT_300_DPI, 0, 255, 1},
        {"HEAD CHECK STOP POS\t:\tDOT\t1000", false, 0, 0, 0, 255, 0},
        {"HEAD CHECK STOP POS\t:\tDOT\t1265", false, 0, 0, 0, 255, 1},
        {"HEAD CHECK STOP POS\t:\tDOT\t0", false},
        {"HEAD CHECK STOP POS\t:\tDOT\t1344", true, 1344, UNIT_DOTS, 8, 255, 0},
        {"HEAD CHECK STOP POS\t:\tDOT\t1984", true, 1984, UNIT_300_DPI, 9, 255, 1},
        {"HEAD CHECK STOP POS\t:\tDOT\t1985", false, 0, 0, 9, 255, 1},
        {"HEAD CHECK START POS\t:\tdot\t1", true, 1, UNIT_DOTS},
        {"HEAD CHECK START POS\t:\tDOTS\t1", false},
        {"HEAD CHECK START POS\t:\t1", false},
        {"HEAD CHECK START POS\t:\tDOT", false},
    };
    // clang-format on
    ExpectCases(cases);
}

// Words ignore letter case, "on" being stored as 1, but symbol sets do not: "PM" is stored as 29
// and "pm" is refused. Both need their value field.
TEST(ValueRules, WordsAndSymbolSets) {
    // clang-format off
    const RuleCase cases[] = {
        {"KEYBOARD LOCK\t:\ton", true, 1},
        {"KEYBOARD LOCK\t:\tOFF", true, 0},
        {"KEYBOARD LOCK\t:\tMAYBE", false},
        {"KEYBOARD LOCK", false},
        {"SYMBOL SET\t:\tPM", true, 29},
        {"SYMBOL SET\t:\tCP", true, 0},
        {"SYMBOL SET\t:\tZZ", true, 83},
        {"SYMBOL SET\t:\tpm", false},
        {"SYMBOL SET\t:\tPMX", false},
        {"SYMBOL SET\t:\tXX", false},
        {"SYMBOL SET", false},
    };
    // clang-format on
    ExpectCases(cases);
}

TEST(ValueRules, AddressesNeedTheirExactNumberOfDecimalParts) {
    struct Case {
        std::string line;
        bool accepted;
    };
    std::string ipv6 = "IPV6 ADDRESS";
    // The parts run from 0 to 255 in steps of 17, so the last one, 15 * 17 = 255, is the largest
    // value a part may have.
    for (int k = 0; k < 16; ++k) ipv6 += "," + std::to_string(k * 17);
    // clang-format off
    const Case cases[] = {
        {"IPV4 ADDRESS\t:\t192,168,0,1", true},
        {"IPV4 ADDRESS\t:\t192,168,0,1,5", false},  // five parts: six fields
        {"IPV4 ADDRESS\t:\t192,168,0,256", false},
        {"IPV4 ADDRESS\t:\t192.168.0.1", false},    // dots do not separate: one field
        {"IPV4 ADDRESS\t:\t192,168,0,1.5", false},
        {"IPV4 ADDRESS\t:\t192,168,-0,1", false},
        {"SUBNET MASK\t:\t255,255,255,0", true},
        {ipv6, true},
        {ipv6 + ",1", false},  // 18 fields: beyond the 17 kept, still counted
        {"IPV6 GATEWAY\t:\t0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        ListingLine line;
        line.Split(c.line);
        RuleValue value;
        int32_t unitCode = UNIT_NONE;
        EXPECT_EQ(ApplyValueRule(FindValueRule(line.Field(0)), line, RuleContext{}, value, unitCode),
                  c.accepted)
            << c.line;
        if (c.accepted && c.line.starts_with("IPV4")) {
            EXPECT_EQ(value.address[0], 192);
            EXPECT_EQ(value.address[3], 1);
        }
        if (c.accepted && c.line.starts_with("IPV6")) {
            // Shows that the sixteenth part, the last field kept, reaches the last element of the
            // address.
            EXPECT_EQ(value.address[15], 255);
        }
    }
}

// Limits differ by rule, and a longer text is refused, not cut: 32 for the SSID, 31 for the host
// name, 28 for a WEP key, 63 for the PSK and 64 for the EAP password. The SSID refuses bytes
// outside printable ASCII, while the PSK takes \xe9. SERIAL NUMBER is stored in upper case.
TEST(ValueRules, TextsAreCheckedForLengthAndPrintableBytes) {
    struct Case {
        std::string line;
        bool accepted;
        std::string stored;
    };
    const std::string s31(31, 'h');
    const std::string s32(32, 's');
    // clang-format off
    const Case cases[] = {
        {"WLAN SSID\t:\t" + s32, true, s32},
        {"WLAN SSID\t:\t" + s32 + "s", false, ""},
        {"WLAN SSID\t:\tnet\x7f", false, ""},
        {"WLAN SSID\t:\tr\xe9seau", false, ""},
        {"WLAN SSID\t:\tMy Net;1", true, "My Net;1"},
        {"WLAN SSID", true, ""},  // a blank SSID is a value too
        {"HOST NAME\t:\t" + s31, true, s31},
        {"HOST NAME\t:\t" + s32, false, ""},
        {"WLAN WEP KEY 3\t:\t" + std::string(28, 'k'), true, std::string(28, 'k')},
        {"WLAN WEP KEY 3\t:\t" + std::string(29, 'k'), false, ""},
        {"WLAN PSK\t:\t" + std::string(63, 'p'), true, std::string(63, 'p')},
        {"WLAN PSK\t:\t" + std::string(64, 'p'), false, ""},  // cutting would corrupt the key
        {"WLAN PSK\t:\tcl\xe9", true, "cl\xe9"},
        {"EAP PASSWORD\t:\t" + std::string(64, 'e'), true, std::string(64, 'e')},
        {"EAP PASSWORD\t:\t" + std::string(65, 'e'), false, ""},
        {"SERIAL NUMBER\t:\tab12", true, "AB12"},
        {"SERIAL NUMBER\t:\t" + std::string(33, '1'), false, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        ListingLine line;
        line.Split(c.line);
        RuleValue value;
        // Shows whether the rule wrote the text: a rejection must keep "before", and the accepted
        // blank SSID must replace it with an empty text.
        value.text = "before";
        int32_t unitCode = UNIT_NONE;
        const bool accepted =
            ApplyValueRule(FindValueRule(line.Field(0)), line, RuleContext{}, value, unitCode);
        EXPECT_EQ(accepted, c.accepted) << c.line;
        EXPECT_EQ(value.text, accepted ? c.stored : "before") << c.line;
    }
}

// Positions 0, 17, 55 and the last are fixed by name, so a rule inserted before one of them fails
// here.
TEST(ValueRules, TableHoldsEveryRuleOnceInSearchOrder) {
    EXPECT_EQ(VALUE_RULES.front().name, "PAPER POSITION");
    EXPECT_EQ(VALUE_RULES[17].name, "SERIAL NUMBER");
    EXPECT_EQ(VALUE_RULES[55].name, "SYMBOL SET");
    EXPECT_EQ(VALUE_RULES.back().name, "DT COLD HEATRATE ADJUST");
    // A name listed twice would be found at one position only, so the check for the other fails.
    for (size_t k = 0; k < VALUE_RULES.size(); ++k)
        EXPECT_EQ(FindValueRule(VALUE_RULES[k].name), static_cast<int>(k));
    EXPECT_EQ(FindValueRule("print darkness"), -1);  // callers pass the upper-case name
    EXPECT_EQ(FindValueRule("PRINT SPEED"), -1);
    RuleValue value;
    int32_t unitCode = UNIT_NONE;
    ListingLine line;
    line.Split("X\t:\t1");
    // -1 is what FindValueRule returns for an unknown name, so its result can be passed straight
    // on, and VALUE_RULE_COUNT is one past the last rule. Both are refused.
    EXPECT_FALSE(ApplyValueRule(-1, line, RuleContext{}, value, unitCode));
    EXPECT_FALSE(ApplyValueRule(VALUE_RULE_COUNT, line, RuleContext{}, value, unitCode));
}

}  // namespace
}  // namespace corvane
