/*
 * Checks how ListingParser turns the text of a listing into catalogue items, and how
 * ListingConversion picks the entry that a name writes to. Many tests build a text with Listing
 * and pass it to Load, which parses it with a new parser and a new catalogue, then compare the
 * fields of the target item. The answer is about lines only: 1 when a line is not recognised,
 * while a bad value of a known item still answers 0 and shows in the item's invalid field. A
 * parser keeps some state between parses, so the tests of that state hold one parser and call it
 * several times.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>

#include "protocol/CommandWriter.h"
#include "protocol/ListingConversion.h"
#include "protocol/ListingParser.h"
#include "protocol/WireConstants.h"

namespace corvane {
namespace {

// A listing as a printer sends it: the two prefix lines, the item lines, the end line.
std::string Listing(std::initializer_list<std::string> lines) {
    std::string text(COMMAND_PREFIX);
    for (const std::string& line : lines) text += line + "\r\n";
    return text + "END\r\n";
}

struct Parsed {
    // The parser answers 0 or 1, so -1 cannot be mistaken for a result.
    int32_t answer = -1;
    ConfigCatalogue catalogue;
};

// Each call starts from nothing: no print method or information field of an earlier text can
// affect the result. Use one ListingParser directly when a test needs what an earlier parse left
// behind.
Parsed Load(const std::string& text, PrinterModel model = 0, UiLanguage language = UiLanguage::English) {
    Parsed parsed;
    parsed.catalogue.model = model;
    parsed.catalogue.text = text;
    ListingParser parser;
    parsed.answer = parser.ParseListing(parsed.catalogue, PARSE_LOAD, language);
    return parsed;
}

// Opens in binary mode so that the CR LF line ends reach the parser unchanged. A file that cannot
// be opened gives an empty string, not an error, so the caller has to check for that.
std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::string(CORVANE_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Guards the tables against drifting apart: an entry index that is off by one would make a listing
// value land in a neighbouring item, and comparing the names on every model shows it.
TEST(ListingConversion, EveryRuleAndEnumerationWritesTheEntryOfItsName) {
    for (PrinterModel model = 0; model < MODEL_COUNT; ++model) {
        for (int r = 0; r < VALUE_RULE_COUNT; ++r) {
            const int entry = ValueRuleTarget(r, model);
            const std::string_view name = VALUE_RULES[static_cast<size_t>(r)].name;
            // The prefix matches both the sensor and its POSITION name. They have a target on
            // model 0 only; elsewhere -1 means that the name is known but writes nothing.
            if (name.starts_with("FIX REFLECT SENSOR") && model != 0) {
                EXPECT_EQ(entry, -1) << name;
                continue;
            }
            // Has to be an ASSERT: the test must stop here on -1, because the cast to size_t below
            // would turn it into a huge index.
            ASSERT_GE(entry, 0) << name;
            // Three rules write to an entry with another name: SERIAL NUMBER shares the entry of
            // USB SERIAL NUMBER, and the two FIX names go to the entries without FIX. Any other
            // rule must match its entry's name exactly.
            const std::string_view expected = name == "SERIAL NUMBER"        ? "USB SERIAL NUMBER"
                                              : name == "FIX REFLECT SENSOR" ? "REFLECT SENSOR"
                                              : name == "FIX REFLECT SENSOR POSITION"
                                                  ? "REFLECT SENSOR POSITION"
                                                  : name;
            EXPECT_EQ(ENTRY_DEFINITIONS[static_cast<size_t>(entry)].name, expected)
                << name << " on model " << model;
        }
    }
    for (int e = 0; e < ENUMERATION_COUNT; ++e) {
        const std::string_view name = LISTING_ENUMERATIONS[static_cast<size_t>(e)].name;
        const int entry = EnumerationTarget(e);
        // This name is accepted in a listing but has no entry, so it must not fall through to the
        // entry of DOUBLE HEAT.
        if (name == "DOUBLE HEAT MENU") {
            EXPECT_EQ(entry, -1);
        } else if (name == "DOUBLE HEAT") {
            EXPECT_EQ(entry, 123);
        } else if (name == "MACHINE EMULATION CODE") {
            // Entry 33 is the one EMULATION SELECT writes too; the code is only a substitute for
            // it.
            EXPECT_EQ(entry, 33);
        } else {
            ASSERT_GE(entry, 0) << name;
            EXPECT_EQ(ENTRY_DEFINITIONS[static_cast<size_t>(entry)].name, name);
        }
    }
}

TEST(ListingParser, LoadsItemsInEitherCase) {
    for (const char* line : {"PRINT DARKNESS\t:\t10", "print darkness\t:\t10"}) {
        const Parsed parsed = Load(Listing({line}));
        EXPECT_EQ(parsed.answer, 0) << line;
        const ConfigItem& item = parsed.catalogue.items[2];
        EXPECT_EQ(item.selected, 1) << line;
        EXPECT_EQ(item.value, "10") << line;
        EXPECT_EQ(item.invalid, 0) << line;
        // Goes over all items, not just the target, so that a line which also writes to a second
        // item is caught.
        for (int k = 0; k < ITEM_COUNT; ++k) {
            if (k != 2) {
                EXPECT_EQ(parsed.catalogue.items[k].selected, 0) << k;
            }
        }
    }
}

// One line in load mode on a model: what lands in the target item.
struct ItemCase {
    std::string line;
    PrinterModel model;
    int entry;
    int32_t invalid;
    // Position in the list of choices. It is 0 for value items and for refused words as well, so 0
    // means the first choice only when invalid is 0.
    int32_t choiceIndex;
    std::string value;  // checked unless "*"
    int32_t unitIndex = 0;
};

// Parses each case on its own, so the order of cases does not matter. The answer must be 0 for
// invalid cases too, because their names are recognised, and selected must be 1 even when the
// value was refused.
void ExpectItems(const std::vector<ItemCase>& cases) {
    for (const ItemCase& c : cases) {
        const Parsed parsed = Load(Listing({c.line}), c.model);
        const ConfigItem& item = parsed.catalogue.items[static_cast<size_t>(c.entry)];
        const std::string where = c.line + " on model " + std::to_string(c.model);
        EXPECT_EQ(parsed.answer, 0) << where;
        EXPECT_EQ(item.selected, 1) << where;
        EXPECT_EQ(item.invalid, c.invalid) << where;
        EXPECT_EQ(item.choiceIndex, c.choiceIndex) << where;
        if (c.value != "*") {
            EXPECT_EQ(item.value, c.value) << where;
        }
        EXPECT_EQ(item.unitIndex, c.unitIndex) << where;
    }
}

// The same word can stand at different positions on different models: SLOW of RIBBON END DETECTION
// is 0 on model 2, 1 on model 11 and 2 on model 8, and QUICK is refused on model 6. A choiceIndex
// therefore has a meaning only together with the model. A word outside the list, or a name with no
// value at all, gives invalid 1 and position 0.
TEST(ListingParser, EnumerationsGiveListPositionsWithTheirModelChecks) {
    ExpectItems({
        {"IEEE1284\t:\tOFF", 0, 70, 0, 1, ""},
        {"IEEE1284\t:\tSOMETIMES", 0, 70, 1, 0, ""},
        {"IEEE1284", 0, 70, 1, 0, ""},
        {"GLOBAL CONFIG\t:\tconfig set 2", 0, 0, 0, 1, ""},
        {"RS-232C BAUD\t:\t19200", 0, 65, 0, 3, ""},
        {"RS-232C BAUD\t:\t115200", 0, 65, 0, 6, ""},
        {"LCD STANDBY\t:\tON", 10, 28, 0, 1, ""},
        {"LCD STANDBY\t:\tOFF", 11, 28, 0, 0, ""},
        {"STANDBY MODE\t:\tON", 2, 28, 0, 1, ""},
        {"PRINT SPEED\t:\t8 IPS", 2, 1, 1, 0, ""},
        {"PRINT SPEED\t:\t8 IPS", 6, 1, 0, 6, ""},
        {"PRINT SPEED\t:\t10 IPS", 7, 1, 0, 8, ""},
        {"PRINT SPEED\t:\t6 IPS", 0, 1, 0, 4, ""},
        {"PRINT SPEED\t:\t7 IPS", 9, 1, 1, 0, ""},
        {"PRINT SPEED\t:\t5 IPS", 4, 1, 1, 0, ""},  // TT: the image's PRINT METHOD is 0
        {"FUNCTION SELECT\t:\tREWIND", 0, 38, 1, 0, ""},
        {"FUNCTION SELECT\t:\tREWIND", 6, 38, 0, 4, ""},
        {"FUNCTION SELECT\t:\tPEEL ON", 10, 38, 0, 2, ""},
        {"RIBBON END DETECTION\t:\tQUICK", 6, 131, 1, 0, ""},
        {"RIBBON END DETECTION\t:\tNORMAL", 10, 131, 0, 0, ""},
        {"RIBBON END DETECTION\t:\tSLOW", 11, 131, 0, 1, ""},
        {"RIBBON END DETECTION\t:\tQUICK", 4, 131, 0, 0, ""},
        {"RIBBON END DETECTION\t:\tSLOW", 8, 131, 0, 2, ""},
        {"RIBBON END DETECTION\t:\tNORMAL", 0, 131, 0, 1, ""},
        {"RIBBON END DETECTION\t:\tSLOW", 2, 131, 0, 0, ""},
        {"DOUBLE HEAT\t:\tON", 0, 123, 0, 1, ""},
        {"EMULATION SELECT\t:\tDPP", 0, 33, 0, 3, ""},
        {"MACHINE EMULATION CODE\t:\tCODE_ZEBRA", 0, 33, 0, 0, ""},
        {"EAP INNER AUTHENTICATION\t:\tmschapv2", 0, 91, 0, 2, ""},
    });
}

// The highest speed depends on both model and print method. The cases come in pairs around the
// limit: model 4 with DT takes 6 IPS and refuses 7, model 5 with TT takes 4 and refuses 5.
TEST(ListingParser, PrintSpeedLimitFollowsThePrintMethodOfThisOrAnEarlierParse) {
    struct Case {
        PrinterModel model;
        const char* method;  // nullptr: no PRINT METHOD line
        const char* speed;
        int32_t invalid;
    };
    // clang-format off
    const Case cases[] = {
        {4, "DT", "6 IPS", 0}, {4, "DT", "7 IPS", 1}, {5, "TT", "4 IPS", 0}, {5, "TT", "5 IPS", 1},
        {10, "DT", "8 IPS", 0}, {10, "DT", "9 IPS", 1}, {11, "TT", "6 IPS", 0}, {11, "TT", "7 IPS", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // PRINT METHOD after PRINT SPEED in the same text counts as well.
        const Parsed parsed = Load(
            Listing({std::string("PRINT SPEED\t:\t") + c.speed, std::string("PRINT METHOD\t:\t") + c.method}),
            c.model);
        EXPECT_EQ(parsed.catalogue.items[1].invalid, c.invalid)
            << c.model << " " << c.method << " " << c.speed;
    }
    ConfigCatalogue catalogue;
    catalogue.model = 4;
    // One parser serves both texts, since the print method lives in its image and not in the
    // catalogue. Load would lose it by making a new parser.
    ListingParser parser;
    catalogue.text = Listing({"PRINT METHOD\t:\tDT"});
    parser.ParseListing(catalogue, PARSE_LOAD, UiLanguage::English);
    // Empties the items but leaves the parser's image alone. Under TT model 4 refuses even 5 IPS,
    // so 6 IPS can pass below only if DT is remembered.
    catalogue.Clear();
    catalogue.text = Listing({"PRINT SPEED\t:\t6 IPS"});
    parser.ParseListing(catalogue, PARSE_LOAD, UiLanguage::English);
    EXPECT_EQ(catalogue.items[1].invalid, 0) << "the image keeps DT from the earlier parse";
    EXPECT_EQ(catalogue.items[1].choiceIndex, 4);
}

// CODE_ZEBRA selects position 0 of entry 33 only in English and only when the text has no
// EMULATION SELECT. Any other code, or the Japanese language, leaves the item unselected without
// marking it invalid. The list of choices depends on the language as well: DPP is position 2 in
// Japanese, but position 3 in English.
TEST(ListingParser, EmulationCodeOnlyStandsInForAMissingEmulationSelect) {
    struct Case {
        std::vector<std::string> lines;
        UiLanguage language;
        int32_t selected;
        int32_t choiceIndex;
        int32_t invalid;
    };
    // clang-format off
    const Case cases[] = {
        {{"MACHINE EMULATION CODE\t:\tCODE_ZEBRA"}, UiLanguage::English, 1, 0, 0},
        {{"MACHINE EMULATION CODE\t:\tCODE_ORVANTE"}, UiLanguage::English, 0, 0, 0},
        {{"MACHINE EMULATION CODE\t:\tGARBAGE"}, UiLanguage::English, 0, 0, 0},
        {{"MACHINE EMULATION CODE\t:\tCODE_ZEBRA"}, UiLanguage::Japanese, 0, 0, 0},
        {{"MACHINE EMULATION CODE\t:\tCODE_ZEBRA", "EMULATION SELECT\t:\tDMI"}, UiLanguage::English, 1, 2, 0},
        {{"MACHINE EMULATION CODE\t:\tCODE_ORVANTE", "EMULATION SELECT\t:\tDM4"}, UiLanguage::Japanese, 1, 0, 0},
        {{"EMULATION SELECT\t:\tDPP"}, UiLanguage::Japanese, 1, 2, 0},
        {{"EMULATION SELECT\t:\tZPL2"}, UiLanguage::English, 1, 0, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Built by hand because Listing takes an initializer list, which a vector cannot be turned
        // into. These texts have no end line; the parser then stops where the text stops.
        std::string text(COMMAND_PREFIX);
        for (const std::string& line : c.lines) text += line + "\r\n";
        const Parsed parsed = Load(text, 0, c.language);
        const ConfigItem& item = parsed.catalogue.items[33];
        EXPECT_EQ(parsed.answer, 0) << c.lines.front();
        EXPECT_EQ(item.selected, c.selected) << c.lines.front();
        EXPECT_EQ(item.choiceIndex, c.choiceIndex) << c.lines.front();
        EXPECT_EQ(item.invalid, c.invalid) << c.lines.front();
    }
}

TEST(ListingParser, ValueRulesWriteTheirOutputForms) {
    std::string ipv6 = "IPV6 ADDRESS";
    // Gives the 16 decimal bytes 254, 128, 32, 48 and so on up to 240. Joined in pairs as hex they
    // read fe80, 2030, up to e0f0, so a swapped or skipped byte shows in the result.
    for (int k = 0; k < 16; ++k) ipv6 += "," + std::to_string(k == 0 ? 254 : k == 1 ? 128 : k * 16);
    // Some rules are stricter than they look: SYMBOL SET is matched by case, while KEYBOARD LOCK
    // accepts "on"; an IPv4 address must come with commas and is stored with dots; a 17th byte
    // spoils an IPv6 address; and a length without its unit is invalid. A host name of 32
    // characters is already too long.
    ExpectItems({
        {"VERTICAL POSITION\t:\t0.5\tINCH", 0, 7, 0, 0, "0.50", 0},
        {"VERTICAL POSITION\t:\t1.5\tMM", 0, 7, 0, 0, "1.5", 1},
        {"CONTINUOUS MEDIA LENGTH\t:\t4\tINCH", 2, 6, 0, 0, "4.00", 0},
        {"CONTINUOUS MEDIA LENGTH\t:\t4\tDOTS", 2, 6, 0, 0, "0.40", 0},
        {"CONTINUOUS MEDIA LENGTH\t:\t4", 2, 6, 1, 0, "0.00", 0},
        {"PEEL WAIT DELAY\t:\t1\tSEC", 0, 44, 0, 0, "1.0"},
        {"PEEL WAIT DELAY\t:\t1.55\tSEC", 0, 44, 1, 0, "0.0"},
        {"SENSOR LEVEL\t:\t1.5\tV", 0, 19, 0, 0, "1.5"},
        {"PAPER END LEVEL\t:\t2.8\tV", 0, 20, 0, 0, "2.80"},
        {"TT COLD HEATRATE ADJUST\t:\t-0.5\t%", 10, 125, 0, 0, "-0.5"},
        {"PRINT DARKNESS\t:\t010", 0, 2, 0, 0, "10"},
        {"PRINT DARKNESS\t:\t31", 0, 2, 1, 0, "0"},
        {"HEAD CLEAN MESSAGE\t:\t1 000\tM", 0, 137, 0, 0, "1000"},
        {"HEAD CHECK STOP POS\t:\tDOT\t1000", 0, 130, 0, 0, "1000", 1},
        {"HEAD CHECK START POS\t:\tDOT\t100", 0, 129, 0, 0, "100", 0},
        {"KEYBOARD LOCK\t:\ton", 0, 27, 0, 1, ""},
        {"SYMBOL SET\t:\tPM", 0, 18, 0, 29, ""},
        {"SYMBOL SET\t:\tpm", 0, 18, 1, 0, ""},
        {"IPV4 ADDRESS\t:\t192,168,0,1", 10, 51, 0, 0, "192.168.0.1"},
        {"IPV4 ADDRESS\t:\t192.168.0.1", 10, 51, 1, 0, "0.0.0.0"},
        {"GATEWAY ADDRESS\t:\t10,0,0,254", 0, 74, 0, 0, "10.0.0.254"},
        {ipv6, 10, 62, 0, 0, "fe80:2030:4050:6070:8090:a0b0:c0d0:e0f0"},
        {ipv6 + ",1", 10, 62, 1, 0, "0000:0000:0000:0000:0000:0000:0000:0000"},
        {"WLAN SSID\t:\tWarehouse 2F", 0, 79, 0, 0, "Warehouse 2F"},
        {"HOST NAME\t:\t" + std::string(32, 'h'), 10, 55, 1, 0, ""},
        {"SERIAL NUMBER\t:\tab12", 0, 134, 0, 0, "AB12"},
    });
}

// A free text runs from the first character after the name's separators to a tab or the line
// end: separators and a leading ";" inside it are its own. Other items still split.
TEST(ListingParser, FreeTextsAreReadWholeToTheLineEnd) {
    // The last cases set the bounds. Colons inside a free text count towards its length, so 29
    // letters and ":::" make 32 characters and are refused. An empty host name is valid. In items
    // that do split, a ";" inside a number spoils it, as in "10;5", whereas a field that starts
    // with ";" behind a complete address is ignored.
    ExpectItems({
        {"WLAN PSK\t:\tcorp:Secret-2027", 10, 86, 0, 0, "corp:Secret-2027"},
        {"HOST NAME\t:\tline:7", 10, 55, 0, 0, "line:7"},
        {"EAP PASSWORD\t:\tpass,word", 10, 89, 0, 0, "pass,word"},
        {"EAP USER NAME\t:\t;secret", 10, 88, 0, 0, ";secret"},
        {"WLAN SSID\t:\thttp://x ; y,z", 10, 79, 0, 0, "http://x ; y,z"},
        {"WLAN WEP KEY 4\t:\ta:b\tignored", 10, 85, 0, 0, "a:b"},
        {"HOST NAME:,:\tafter-separators", 10, 55, 0, 0, "after-separators"},
        {"SERIAL NUMBER\t:\tsn:1,2", 10, 134, 0, 0, "SN:1,2"},
        {"HOST NAME\t:\t", 10, 55, 0, 0, ""},
        {"HOST NAME\t:\t" + std::string(29, 'h') + ":::", 10, 55, 1, 0, ""},
        {"PRINT DARKNESS\t:\t10;5", 0, 2, 1, 0, "0"},
        {"IPV4 ADDRESS\t:\t192,168,0,1,;x", 10, 51, 0, 0, "192.168.0.1"},
    });
}

// One name in the listing can belong to different entries: SEE THROUGH SENSOR writes to 104 on
// model 0 but to 106 on model 7. Writing to the wrong one would give no error, only a value in an
// item that is not meant for the model.
TEST(ListingParser, TargetsDependOnTheModel) {
    struct Case {
        std::string line;
        PrinterModel model;
        int entry;
        std::string value;
    };
    // clang-format off
    const Case cases[] = {
        {"SEE THROUGH SENSOR\t:\t1.2\tV", 0, 104, "1.2"},
        {"SEE THROUGH SENSOR\t:\t1.2\tV", 7, 106, "1.2"},
        {"REFLECT SENSOR\t:\t1.2\tV", 6, 107, "1.2"},
        {"THROUGH SENSOR POSITION\t:\t-5\tDOTS", 6, 95, "-5"},
        {"REFLECT SENSOR POSITION\t:\t-5\tDOTS", 2, 94, "-5"},
        {"ADJ THROUGH CAL LEVEL\t:\t2.30\tV", 2, 113, "2.30"},
        {"ADJ THROUGH CAL LEVEL\t:\t2.30\tV", 10, 119, "2.30"},
        {"ADJ SENSNONE CAL LEVEL\t:\t2.05\tV", 7, 121, "2.05"},
        {"VERTICAL IMAGE SHIFT\t:\t0.00\tMM", 0, 9, "0.0"},
        {"VERTICAL IMAGE SHIFT\t:\t000\tDOTS", 1, 10, "0"},
        {"FIX REFLECT SENSOR\t:\t0.5", 0, 107, "0.5"},
        {"FIX REFLECT SENSOR POSITION\t:\t3\tDOTS", 0, 96, "3"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Parsed parsed = Load(Listing({c.line}), c.model);
        // The sum must be 1: together with the check of the target it proves that no other entry
        // was written as well.
        int selectedCount = 0;
        for (const ConfigItem& item : parsed.catalogue.items) selectedCount += item.selected;
        EXPECT_EQ(selectedCount, 1) << c.line << " on model " << c.model;
        EXPECT_EQ(parsed.catalogue.items[c.entry].selected, 1) << c.line << " on model " << c.model;
        EXPECT_EQ(parsed.catalogue.items[c.entry].value, c.value) << c.line << " on model " << c.model;
    }
    // Elsewhere the FIX names are known but write nothing.
    const Parsed elsewhere =
        Load(Listing({"FIX REFLECT SENSOR\t:\t0.5", "FIX REFLECT SENSOR POSITION\t:\t3"}), 6);
    // An answer of 0 with nothing selected is the result for a known name without a target. An
    // unknown name would answer 1.
    EXPECT_EQ(elsewhere.answer, 0);
    for (const ConfigItem& item : elsewhere.catalogue.items) EXPECT_EQ(item.selected, 0);
    const Parsed menuOnly = Load(Listing({"DOUBLE HEAT MENU\t:\tON"}));
    EXPECT_EQ(menuOnly.answer, 0);
    // Entry 123 belongs to DOUBLE HEAT and must not be switched on by the MENU line.
    EXPECT_EQ(menuOnly.catalogue.items[123].selected, 0);
}

// PAPER POSITION is checked at the moment its line is read, against the FUNCTION SELECT received
// so far. After TEAR 2.00 INCH is refused, and after OFF -0.50 INCH is refused. With the lines the
// other way round, or with an unknown function word, these limits do not apply. This differs from
// PRINT SPEED, which also sees a PRINT METHOD that comes later.
TEST(ListingParser, PaperPositionSeesTheFunctionSelectReadBeforeIt) {
    struct Case {
        std::vector<std::string> lines;
        int32_t invalid;
    };
    // clang-format off
    const Case cases[] = {
        {{"FUNCTION SELECT\t:\tTEAR", "PAPER POSITION\t:\t2.00\tINCH"}, 1},
        {{"FUNCTION SELECT\t:\tOFF", "PAPER POSITION\t:\t2.00\tINCH"}, 0},
        {{"FUNCTION SELECT\t:\tOFF", "PAPER POSITION\t:\t-0.50\tINCH"}, 1},
        {{"PAPER POSITION\t:\t2.00\tINCH", "FUNCTION SELECT\t:\tTEAR"}, 0},  // nothing received yet
        {{"FUNCTION SELECT\t:\tWHATEVER", "PAPER POSITION\t:\t-0.50\tINCH"}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string text(COMMAND_PREFIX);
        for (const std::string& line : c.lines) text += line + "\r\n";
        EXPECT_EQ(Load(text).catalogue.items[45].invalid, c.invalid) << c.lines[0] << " / " << c.lines[1];
    }
    // Each parse starts with nothing received: TEAR of an earlier parse does not count.
    ConfigCatalogue catalogue;
    // Shared by both parses on purpose: a new parser could not show that the received function is
    // reset at the start of each parse.
    ListingParser parser;
    catalogue.text = Listing({"FUNCTION SELECT\t:\tTEAR"});
    parser.ParseListing(catalogue, PARSE_LOAD, UiLanguage::English);
    catalogue.Clear();
    catalogue.text = Listing({"PAPER POSITION\t:\t2.00\tINCH"});
    parser.ParseListing(catalogue, PARSE_LOAD, UiLanguage::English);
    EXPECT_EQ(catalogue.items[45].invalid, 0);
    EXPECT_EQ(catalogue.items[45].value, "2.00");
}

TEST(ListingParser, UnrecognisedLinesAreCountedAfterTheSkippedOnes) {
    const Parsed parsed =
        Load(Listing({"PRINT DARKNESS\t:\t10", "", "NO SUCH ITEM\t:\t1", "ALSO UNKNOWN\t:\t2"}));
    EXPECT_EQ(parsed.answer, 1);
    EXPECT_EQ(parsed.catalogue.unrecognisedLineNumber, "5");
    EXPECT_EQ(parsed.catalogue.unrecognisedLineText, "NO SUCH ITEM\t:\t1");
    EXPECT_EQ(parsed.catalogue.items[2].value, "10") << "items are written also when the answer is 1";

    // MAC ADDRESS is accepted in capitals only, unlike the item names, which match in either case.
    // In small letters it is an unrecognised line.
    EXPECT_EQ(Load(Listing({"MAC ADDRESS\t:\t00:80:92:5A:11:E7"})).answer, 0);
    const Parsed lower = Load(Listing({"mac address\t:\t00:80:92:5A:11:E7"}));
    EXPECT_EQ(lower.answer, 1);
    EXPECT_EQ(lower.catalogue.unrecognisedLineNumber, "3");
    // A name that the model does not have counts as unrecognised: on model 2 this item is called
    // STANDBY MODE.
    EXPECT_EQ(Load(Listing({"LCD STANDBY\t:\tON"}), 2).answer, 1);
    // A bad value of a known item does not change the answer; it is visible only in the item's
    // invalid field.
    EXPECT_EQ(Load(Listing({"IEEE1284\t:\tSOMETIMES"})).answer, 0);
    EXPECT_EQ(Load(Listing({"PRINT DARKNESS\t:\t99"})).answer, 0);
    EXPECT_EQ(Load(Listing({";only a comment", ":\t,"})).answer, 0);

    // Nothing after the end line counts; a text ends at its first zero byte.
    EXPECT_EQ(Load(Listing({"END", "NO SUCH ITEM"})).answer, 0);
    EXPECT_EQ(Load(Listing({"EXIT", "NO SUCH ITEM"})).answer, 0);
    // The end words are matched by case, so "end" does not stop the parse and is itself the
    // unrecognised line.
    EXPECT_EQ(Load(Listing({"end", "NO SUCH ITEM"})).answer, 1);
    // The zero byte is added as a string of its own, because a literal with a zero in the middle
    // would be cut there and JUNK would never reach the parser.
    EXPECT_EQ(
        Load(std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t10\r\n" + std::string(1, '\0') + "JUNK\r\n")
            .answer,
        0);
}

TEST(ListingParser, LinesEndAtCrLfOrAfterNinetyNineCharacters) {
    // CR, LF and CR LF each end one line.
    const Parsed ends = Load("~!!\r\x02\x1b~A\nPRINT DARKNESS\t:\t7\n\rUNKNOWN\r\n");
    EXPECT_EQ(ends.catalogue.items[2].value, "7");
    EXPECT_EQ(ends.catalogue.unrecognisedLineNumber, "5") << "LF then CR is two line ends";

    // 99 characters make a line; the rest is the next one.
    const std::string head = "NO SUCH ITEM\t:\t" + std::string(99 - 15, 'x');
    // The name and its separators take 15 characters and 84 times x fills the line to 99. PRINT
    // DARKNESS then starts a line of its own although no line end stands before it.
    const Parsed split = Load(Listing({head + "PRINT DARKNESS\t:\t12"}));
    EXPECT_EQ(split.answer, 1);
    EXPECT_EQ(split.catalogue.unrecognisedLineText, head);
    EXPECT_EQ(split.catalogue.items[2].value, "12");

    // A line end right behind a 99-character piece ends an empty line that counts.
    const std::string full = "WLAN SSID\t:\t" + std::string(99 - 12, 's');
    const Parsed exact = Load(Listing({full, "UNKNOWN"}));
    EXPECT_EQ(exact.catalogue.items[79].invalid, 1);
    EXPECT_EQ(exact.catalogue.unrecognisedLineNumber, "5");

    // Parsing ends with the text, end line or not.
    const Parsed noEnd = Load(std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t3");
    EXPECT_EQ(noEnd.catalogue.items[2].value, "3");
}

// Check mode reads back the text written from the page's own items. It may tidy a valid value and
// set invalid, but it must keep a refused value as typed, so that the user can correct it; load
// mode would replace it by the zero form.
TEST(ListingParser, CheckModeMarksAndNormalisesButNeverSelects) {
    ConfigCatalogue catalogue;
    catalogue.items[2] = {1, "010", "", 0, 0, 0};
    catalogue.items[6] = {1, "4", "INCH", 0, 0, 0};
    catalogue.items[44] = {1, "1.55", "", 0, 0, 0};
    catalogue.items[79] = {1, std::string(33, 's'), "", 0, 0, 0};
    catalogue.items[51] = {1, "1,2,3,4", "", 0, 0, 0};
    catalogue.items[130] = {1, "1000", "", 0, 0, 0};  // unitIndex 0: 203 dpi only
    catalogue.items[129] = {1, "1000", "", 0, 0, 1};  // 300 dpi chosen
    WriterContext context;
    context.advancedEnabled = 1;
    // Fills catalogue.text from the items set above, so it has to run after them and before the
    // parse.
    WriteConfiguration(catalogue, context);
    catalogue.text += "PRINT METHOD\t:\tTT\r\n";  // after the end line: not read
    ListingParser parser;
    EXPECT_EQ(parser.ParseListing(catalogue, PARSE_CHECK, UiLanguage::English), 0);

    EXPECT_EQ(catalogue.items[2].value, "10");
    EXPECT_EQ(catalogue.items[6].value, "4.00");
    EXPECT_EQ(catalogue.items[6].unitIndex, 0);
    EXPECT_EQ(catalogue.items[44].value, "1.55");
    // Compare with load mode, where the same 1.55 leaves "0.0" in the item.
    EXPECT_EQ(catalogue.items[44].invalid, 1);
    EXPECT_EQ(catalogue.items[79].value, std::string(33, 's'));
    EXPECT_EQ(catalogue.items[79].invalid, 1);
    EXPECT_EQ(catalogue.items[51].value, "1,2,3,4") << "addresses keep the form the page wrote";
    EXPECT_EQ(catalogue.items[51].invalid, 0);
    // Both positions are 1000, but check mode measures each against the resolution already chosen:
    // too far at 203 dpi, within range at 300 dpi. Load mode would accept this value and set the
    // unit itself.
    EXPECT_EQ(catalogue.items[130].invalid, 1);
    EXPECT_EQ(catalogue.items[129].invalid, 0);
    EXPECT_EQ(catalogue.items[129].unitIndex, 1);
    int selectedCount = 0;
    for (const ConfigItem& item : catalogue.items) selectedCount += item.selected;
    // Exactly the seven items set at the top; the parse has added none and removed none.
    EXPECT_EQ(selectedCount, 7);
    EXPECT_EQ(catalogue.items[4].selected, 0);
}

// A listing does not say which resolution it means, so load mode allows the larger 300 dpi range
// and sets unitIndex to 1 when the value needs it. 1264 is the last start position accepted; 1265
// is invalid and becomes "0".
TEST(ListingParser, LoadModeAllowsHeadCheckPositionsAt300Dpi) {
    const Parsed parsed = Load(Listing({"HEAD CHECK START POS\t:\tDOT\t1264"}));
    EXPECT_EQ(parsed.catalogue.items[129].invalid, 0);
    EXPECT_EQ(parsed.catalogue.items[129].unitIndex, 1);
    const Parsed tooFar = Load(Listing({"HEAD CHECK START POS\t:\tDOT\t1265"}), 0);
    EXPECT_EQ(tooFar.catalogue.items[129].invalid, 1);
    EXPECT_EQ(tooFar.catalogue.items[129].value, "0");
}

TEST(ListingParser, ReadsACompleteListingOfModel10) {
    const std::string text = ReadFixture("listings/lp500-all.prn");
    // Stops here when the fixture could not be read, since an empty text would otherwise fail in
    // many confusing places below.
    ASSERT_FALSE(text.empty());
    const Parsed parsed = Load(text, 10);
    EXPECT_EQ(parsed.answer, 0) << parsed.catalogue.unrecognisedLineText;
    int selectedCount = 0;
    for (int k = 0; k < ENTRY_COUNT; ++k) {
        const ConfigItem& item = parsed.catalogue.items[k];
        EXPECT_EQ(item.invalid, 0) << k << " " << parsed.catalogue.entries[k].name;
        selectedCount += item.selected;
    }
    // The answer alone would not notice names that are recognised but write nothing; a minimum
    // number of selected items does.
    EXPECT_GE(selectedCount, 110);
    const ConfigCatalogue& c = parsed.catalogue;
    EXPECT_EQ(c.items[1].choiceIndex, 3);   // 5 IPS with DT
    EXPECT_EQ(c.items[28].choiceIndex, 1);  // LCD STANDBY ON
    EXPECT_EQ(c.items[51].value, "192.168.10.20");
    EXPECT_EQ(c.items[62].value, "fe80:0000:0000:0000:0280:92ff:fe5a:11e7");
    EXPECT_EQ(c.items[79].value, "Warehouse-2F");
    EXPECT_EQ(c.items[20].value, "2.80");
    EXPECT_EQ(c.items[119].value, "2.30");
    EXPECT_EQ(c.items[130].value, "848");
    EXPECT_EQ(c.items[55].value, "LP-520 Print Server");
    EXPECT_EQ(c.items[9].value, "0.00");
}

// The parser keeps the four information fields itself and copies them to items 139 to 142 after
// each text that holds at least one key. Fields missing from the new text therefore keep their
// earlier value.
TEST(ListingParser, InformationAnswerKeepsFieldsOfAnEarlierAnswer) {
    ConfigCatalogue catalogue;
    ListingParser parser;
    catalogue.text = "Serial Number : SN-0042\r\nCut Counter 12345\r\n";
    EXPECT_EQ(parser.ParseInformation(catalogue), 0);
    EXPECT_EQ(catalogue.items[139].value, "SN-0042");
    EXPECT_EQ(catalogue.items[140].value, "");
    EXPECT_EQ(catalogue.items[141].value, "");
    EXPECT_EQ(catalogue.items[142].value, "12345");
    // All four are selected as soon as one key was found, even the two that are still empty.
    for (int k = 139; k < 143; ++k) EXPECT_EQ(catalogue.items[k].selected, 1) << k;

    // A key may stand in the middle of a line, as after "xx". The 60 nines are cut to the 39
    // characters a field holds, and the count behind END is ignored.
    catalogue.text =
        "xx Print Counter Length 1234.5 M\r\nCut Counter 7\r\nnothing here\r\n"
        "Service Counter Length " +
        std::string(60, '9') + "\r\nEND\r\nCut Counter 8\r\n";
    parser.ParseInformation(catalogue);
    EXPECT_EQ(catalogue.items[139].value, "SN-0042");
    EXPECT_EQ(catalogue.items[140].value, "1234.5 M");
    EXPECT_EQ(catalogue.items[141].value, std::string(39, '9'));
    EXPECT_EQ(catalogue.items[142].value, "7") << "a shorter count replaces the whole field";

    // The first key in key order wins when a line holds two.
    catalogue.text = "Cut Counter 5 Serial Number : X";
    parser.ParseInformation(catalogue);
    EXPECT_EQ(catalogue.items[139].value, "X");
    // Still 7 and not 5: one line fills one field only, so the cut counter beside the serial
    // number is passed over.
    EXPECT_EQ(catalogue.items[142].value, "7");

    // No key at all is no answer: nothing is taken, not even into the fields.
    for (const char* noise :
         {"", "\r\n", "Serial Number:X\r\nCUT COUNTER 9\r\n", "~!!\r\nPRINT SPEED\t:\t4\r\nEND\r\n"}) {
        // Written straight into the item, past the parser, to make any copy of the fields visible.
        // After a text without keys it must still be there. "Serial Number:X" and "CUT COUNTER 9"
        // are such texts, because keys must match in spacing and case.
        catalogue.items[139].value = "shown";
        catalogue.text = noise;
        EXPECT_EQ(parser.ParseInformation(catalogue), 1) << noise;
        EXPECT_EQ(catalogue.items[139].value, "shown");
    }
    catalogue.text = "Service Counter Length 3";
    EXPECT_EQ(parser.ParseInformation(catalogue), 0);
    // The text has no serial number, yet "shown" is gone: with a key found, the parser writes back
    // its own "X" from the earlier answer.
    EXPECT_EQ(catalogue.items[139].value, "X");
}

// The inputs have no meaningful result to compare, so the test asks only for what must hold for
// any text: the parse returns, the answer is 0 or 1, and the reported line stays within its
// capacity.
TEST(ListingParser, BadInputGivesACleanResult) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(2024);
    std::string binary(70000, '\0');
    // Yields 1 to 255 and never 0, since a zero byte would end the text early and leave the rest
    // unread.
    for (char& c : binary) c = static_cast<char>(random() % 255 + 1);
    // With 40 values the line is 92 characters long, still under the 99 of one line, so all the
    // fields arrive together and far exceed the 16 an address has.
    std::string manyFields = "IPV6 ADDRESS";
    for (int k = 0; k < 40; ++k) manyFields += ",1";
    std::string longText;
    while (longText.size() < (1u << 20)) longText += "PRINT DARKNESS\t:\t12\r\nWLAN SSID\t:\tnet\r\n";
    // clang-format off
    const std::string inputs[] = {
        binary,
        std::string(1u << 20, 'A'),
        std::string(COMMAND_PREFIX) + longText + "NOT KNOWN\r\n",
        Listing({manyFields.substr(0, 99)}),
        Listing({"PRINT DARKNESS\t:\t" + std::string(80, '9'), "HEAD CLEAN MESSAGE\t:\t" + std::string(70, '9'),
                 "PEEL WAIT DELAY\t:\t0." + std::string(70, '0'), "IPV4 ADDRESS\t:\t99999,1,1,1"}),
        std::string(5000, '\r') + std::string(5000, '\n'),
        "",
    };
    // clang-format on
    for (const std::string& input : inputs) {
        for (const ParseMode mode : {PARSE_LOAD, PARSE_CHECK}) {
            // Steps through models 0, 5, 10 and so on, to cover differing model rules without
            // parsing the 1 MiB texts for each model.
            for (PrinterModel model = 0; model < MODEL_COUNT; model += 5) {
                ConfigCatalogue catalogue;
                catalogue.model = model;
                catalogue.text = input;
                ListingParser parser;
                const int32_t answer = parser.ParseListing(catalogue, mode, UiLanguage::English);
                EXPECT_TRUE(answer == 0 || answer == 1);
                EXPECT_LE(catalogue.unrecognisedLineText.size(), LISTING_LINE_CAPACITY);
                EXPECT_EQ(parser.ParseInformation(catalogue), 1) << "none of the keys";
            }
        }
    }
    // The whole 1 MiB text is read: its last line is reported.
    const Parsed whole = Load(std::string(COMMAND_PREFIX) + longText + "NOT KNOWN\r\n");
    EXPECT_EQ(whole.answer, 1);
    // The unknown line stands at the very end, so it can be reported only if nothing before it was
    // cut off.
    EXPECT_EQ(whole.catalogue.unrecognisedLineText, "NOT KNOWN");
}

}  // namespace
}  // namespace corvane
