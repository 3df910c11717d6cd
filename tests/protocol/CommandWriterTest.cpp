/*
 * Checks the text sent to a printer, byte for byte, from the selected catalogue items to the
 * framed command. WriteConfiguration turns selected items into lines in the catalogue's own text,
 * WriteRequest fills that text with a query instead, and Frame puts the fixed prefix in front.
 * Most cases run through one table whose rows state the selection, the writer context, the model
 * and the exact output. The two writers treat existing text differently: the first appends to it,
 * the second replaces it.
 */
#include <gtest/gtest.h>

#include "protocol/CommandWriter.h"
#include "protocol/WireConstants.h"

namespace corvane {
namespace {

// One item to select before writing. The entry is used directly as an index into the catalogue's
// items, so it must be a valid item number.
struct SelectedItem {
    int entry;
    std::string value;
    std::string unit;
};

// Selects the given items in a fresh catalogue, so nothing carries over between cases, and returns
// the text the writer produced. Model 0 is the default because few rules depend on the model.
std::string Written(const std::vector<SelectedItem>& selection, WriterContext context,
                    PrinterModel model = 0) {
    ConfigCatalogue catalogue;
    catalogue.model = model;
    for (const SelectedItem& item : selection) {
        catalogue.items[item.entry].selected = 1;
        catalogue.items[item.entry].value = item.value;
        catalogue.items[item.entry].unit = item.unit;
    }
    WriteConfiguration(catalogue, context);
    return catalogue.text;
}

// The first member is advancedEnabled; only the value 1 releases the Advanced items.
constexpr WriterContext ENGLISH{0, UiLanguage::English};
constexpr WriterContext ENGLISH_ADVANCED{1, UiLanguage::English};
constexpr WriterContext JAPANESE_ADVANCED{1, UiLanguage::Japanese};

// Each row pins one exception to the plain form of name, tab, colon, tab, value. Item 33 shows how
// they combine: in English, DPP gives an emulation code line and then the select line, ZPL2 gives
// the code line alone, and in Japanese DPP gives the select line alone.
TEST(CommandWriter, WritesEachSpecialRuleExactly) {
    struct Case {
        const char* what;
        std::vector<SelectedItem> selection;
        WriterContext context;
        PrinterModel model;
        std::string expected;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing selected", {}, ENGLISH, 0, "END\r\n"},
        {"plain item", {{2, "10", ""}}, ENGLISH, 0, "PRINT DARKNESS\t:\t10\r\nEND\r\n"},
        {"unit", {{6, "4.00", "INCH"}}, ENGLISH, 0, "CONTINUOUS MEDIA LENGTH\t:\t4.00\tINCH\r\nEND\r\n"},
        {"fixed unit", {{19, "1.5", ""}}, ENGLISH, 0, "SENSOR LEVEL\t:\t1.5\tV\r\nEND\r\n"},
        {"dots form of vertical image shift", {{10, "0", ""}}, ENGLISH, 1,
         "VERTICAL IMAGE SHIFT\t:\t0\tDOTS\r\nEND\r\n"},
        {"length form of vertical image shift", {{9, "0.00", "MM"}}, ENGLISH, 0,
         "VERTICAL IMAGE SHIFT\t:\t0.00\tMM\r\nEND\r\n"},
        {"ZPL2 is only the machine emulation code", {{33, "ZPL2", ""}}, ENGLISH, 0,
         "MACHINE EMULATION CODE\t:\tCODE_ZEBRA\r\nEND\r\n"},
        {"zpl2 in lower case is not ZPL2", {{33, "zpl2", ""}}, ENGLISH, 0,
         "MACHINE EMULATION CODE\t:\tCODE_ORVANTE\r\nEMULATION SELECT\t:\tzpl2\r\nEND\r\n"},
        {"native emulation", {{33, "DPP", ""}}, ENGLISH, 0,
         "MACHINE EMULATION CODE\t:\tCODE_ORVANTE\r\nEMULATION SELECT\t:\tDPP\r\nEND\r\n"},
        {"Japanese emulation select is a plain line", {{33, "DPP", ""}}, JAPANESE_ADVANCED, 0,
         "EMULATION SELECT\t:\tDPP\r\nEND\r\n"},
        {"standby mode", {{28, "ON", "X"}}, ENGLISH, 9, "STANDBY MODE\t:\tON\r\nEND\r\n"},
        {"LCD standby on model 10", {{28, "ON", ""}}, ENGLISH, 10, "LCD STANDBY\t:\tON\r\nEND\r\n"},
        {"LCD standby on model 11", {{28, "OFF", ""}}, ENGLISH, 11, "LCD STANDBY\t:\tOFF\r\nEND\r\n"},
        {"double heat", {{123, "ON", ""}}, ENGLISH_ADVANCED, 0,
         "DOUBLE HEAT MENU\t:\tON\r\nDOUBLE HEAT\t:\tON\r\nEND\r\n"},
        {"head check unit before the value", {{130, "848", "300dpi"}}, ENGLISH_ADVANCED, 0,
         "HEAD CHECK STOP POS\t:\tDOT\t848\r\nEND\r\n"},
        {"USB serial number", {{134, "A1B2", "ON"}}, ENGLISH_ADVANCED, 0,
         "USB SERIAL NUMBER\t:\tON\r\nSERIAL NUMBER\t:\tA1B2\r\nEND\r\n"},
        {"English LP-100 keeps the plain names", {{96, "0", ""}, {107, "0.0", ""}}, ENGLISH_ADVANCED, 0,
         "REFLECT SENSOR POSITION\t:\t0\tDOTS\r\nREFLECT SENSOR\t:\t0.0\tV\r\nEND\r\n"},
        {"Japanese LP-100 renames two items", {{96, "0", ""}, {107, "0.0", ""}}, JAPANESE_ADVANCED, 0,
         "FIX REFLECT SENSOR POSITION\t:\t0\tDOTS\r\nFIX REFLECT SENSOR\t:\t0.0\tV\r\nEND\r\n"},
        {"Japanese LP-400 keeps the plain names", {{96, "0", ""}}, JAPANESE_ADVANCED, 6,
         "REFLECT SENSOR POSITION\t:\t0\tDOTS\r\nEND\r\n"},
        {"equal names stay distinct entries", {{93, "1", ""}, {95, "2", ""}}, ENGLISH_ADVANCED, 0,
         "THROUGH SENSOR POSITION\t:\t1\tDOTS\r\nTHROUGH SENSOR POSITION\t:\t2\tDOTS\r\nEND\r\n"},
        {"entry order, not selection order", {{3, "0", ""}, {1, "6 IPS", ""}}, ENGLISH, 0,
         "PRINT SPEED\t:\t6 IPS\r\nDARKNESS ADJUST\t:\t0\r\nEND\r\n"},
        {"Advanced items need the unlock", {{2, "10", ""}, {99, "5", ""}}, ENGLISH, 0,
         "PRINT DARKNESS\t:\t10\r\nEND\r\n"},
        {"unlocked Advanced items are written", {{92, "anon", ""}, {99, "5", ""}}, ENGLISH_ADVANCED, 0,
         "EAP ANONYMOUS NAME\t:\tanon\r\nMACH TEAR POS\t:\t5\tDOTS\r\nEND\r\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The row's description is printed on failure, since the loop would otherwise not show
        // which row broke.
        EXPECT_EQ(Written(c.selection, c.context, c.model), c.expected) << c.what;
    }
}

TEST(CommandWriter, OnlyExactlyOneSelectsAndUnlocks) {
    ConfigCatalogue catalogue;
    catalogue.items[2] = {2, "10", "", 0, 0, 0};  // selected 2 is not 1
    catalogue.items[99] = {1, "5", "", 0, 0, 0};
    // Item 99 is properly selected but is an Advanced item, and an unlock value of 2 does not
    // count as 1. Both items therefore stay out and only the end line remains.
    WriteConfiguration(catalogue, {2, UiLanguage::English});
    EXPECT_EQ(catalogue.text, "END\r\n");
}

TEST(CommandWriter, AppendsToTheText) {
    ConfigCatalogue catalogue;
    // The writer does not clear the text, so a caller that reuses a catalogue must empty it first
    // or the old lines are sent again.
    catalogue.text = "X";
    WriteConfiguration(catalogue, ENGLISH);
    EXPECT_EQ(catalogue.text, "XEND\r\n");
}

TEST(CommandWriter, WritesRequests) {
    // clang-format off
    const std::pair<int32_t, std::string> cases[] = {
        {SCOPE_STANDARD, "SEND CONFIG\t:\tSTANDARD\r\nEND\r\n"},
        {SCOPE_ADVANCED, "SEND CONFIG\t:\tADVANCED\r\nEND\r\n"},
        {SCOPE_ALL, "SEND CONFIG\t:\tALL\r\nEND\r\n"},
        {SCOPE_INFORMATION,
         "SERIAL NUMBER CHECK:\r\nPRINT COUNTER:\r\nSERVICE COUNTER:\r\nCUT COUNTER:\r\nEXIT\r\n"},
        {7, "SEND CONFIG\t:\t\r\nEND\r\n"},
    };
    // clang-format on
    for (const auto& [scope, expected] : cases) {
        // Unlike WriteConfiguration, a request must drop what was in the text. Scope 7 matches no
        // known scope and still gives a complete request, with an empty scope name.
        ConfigCatalogue catalogue;
        catalogue.text = "left over";
        WriteRequest(catalogue, scope);
        EXPECT_EQ(catalogue.text, expected) << scope;
    }
}

TEST(CommandWriter, FramesBehindThePrefix) {
    const std::string bytes = Frame("END\r\n");
    const unsigned char expected[] = {0x7E, 0x21, 0x21, 0x0D, 0x0A, 0x02, 0x1B, 0x7E,
                                      0x41, 0x0D, 0x0A, 0x45, 0x4E, 0x44, 0x0D, 0x0A};
    ASSERT_EQ(bytes.size(), sizeof expected);
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(expected), sizeof expected));
    EXPECT_EQ(std::string(PREFIX_TILDE_LINE) + std::string(PREFIX_ESC_LINE), COMMAND_PREFIX);
    // 11 prefix bytes plus the single byte E9 make 12; a conversion to UTF-8 would give 13.
    EXPECT_EQ(Frame(std::string("\xE9", 1)).size(), 12u);  // one byte per character, no terminator
}

}  // namespace
}  // namespace corvane
