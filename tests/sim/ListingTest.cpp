// The listing the simulated printer sends, per model and scope, read as raw bytes.

#include <gtest/gtest.h>

#include "SimTestSupport.h"
#include "model/ConfigCatalogue.h"
#include "model/PageRows.h"
#include "protocol/WireConstants.h"

namespace corvane::testing {
namespace {

// Asks a simulated printer for its answers over TCP and checks the raw bytes in two ways: against
// the catalogue's row tables for every model and scope, and against literal lines for chosen
// models. Entry numbers tie the first part together: a scope is a range of them, the tables tell
// whether a model has the entry, and a name rule gives the text its line must start with. Each
// model gets its own printer process, so nothing carries over between models. The last tests cover
// the information answer, which has no end line, and a request the printer must ignore.
struct ScopeCase {
    const char* word;
    int firstEntry;
    int endEntry;
};
// The ranges are half-open and meet at STANDARD_ENTRY_COUNT, so ALL is exactly the other two
// joined and each entry is checked in two scopes.
constexpr ScopeCase SCOPES[] = {{"STANDARD", 0, STANDARD_ENTRY_COUNT},
                                {"ADVANCED", STANDARD_ENTRY_COUNT, ENTRY_COUNT},
                                {"ALL", 0, ENTRY_COUNT}};

// Entry numbers run on through both tables, but rows are found through the mapping functions, so
// an entry number must not be used as a row index directly. The model is an unchecked index and
// has to stay below MODEL_COUNT.
bool Available(int entry, PrinterModel model) {
    const PageRow& row = entry < STANDARD_ENTRY_COUNT ? StandardRows[StandardRowOfEntry(entry)]
                                                      : AdvancedRows[AdvancedRowOfEntry(entry)];
    return row.available[model] == 1;
}

// The name an entry's first line carries in the printer's listing.
std::string ListedName(int entry, PrinterModel model) {
    // Entry 33 is renamed for every model; the next three renames depend on the model. Entry 28
    // gives "LCD STANDBY" for model 10, but its catalogue name for model 4.
    if (entry == 33) return "MACHINE EMULATION CODE";
    if (entry == 28 && (model == 10 || model == 11)) return "LCD STANDBY";
    if (model == 0 && entry == 96) return "FIX REFLECT SENSOR POSITION";
    if (model == 0 && entry == 107) return "FIX REFLECT SENSOR";
    return std::string(ENTRY_DEFINITIONS[entry].name);
}

// Every model and scope: the frame around the items, one line per item the model has, none
// for the items it lacks, every line short enough for a 99-character line reader.
TEST(SimListing, ShapeFollowsTheModelTables) {
    for (PrinterModel model = 0; model < MODEL_COUNT; ++model) {
        auto printer = SimulatedPrinter::StartTcp({"--model", std::to_string(model)});
        ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
        // All three scopes go to the same process, so the printer must also answer repeated
        // requests.
        for (const ScopeCase& scope : SCOPES) {
            SCOPED_TRACE(std::string("model ") + std::to_string(model) + " " + scope.word);
            Received answer = Ask(*printer, ConfigRequest(scope.word));
            // This has to be an ASSERT: the substr below throws if the answer is shorter than the
            // prefix.
            ASSERT_TRUE(answer.bytes.starts_with(COMMAND_PREFIX));
            ASSERT_TRUE(answer.bytes.ends_with("\r\nEND\r\n"));
            EXPECT_LT(answer.bytes.size(), 4096u);
            std::vector<std::string> lines = Lines(answer.bytes.substr(COMMAND_PREFIX.size()));
            // Guards the index size() - 2, which would wrap around for fewer than two lines.
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines.back(), "END");
            // rfind from position 0 can only match at the start, so this is a starts-with test.
            // Whatever the scope, the MAC ADDRESS line comes last before END, and the count below
            // makes it the only one.
            EXPECT_EQ(lines[lines.size() - 2].rfind("MAC ADDRESS\t:\t", 0), 0u);
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.starts_with("MAC ADDRESS"); }),
                      1);
            // Stops one short of the end because END carries no separator.
            for (size_t i = 0; i + 1 < lines.size(); ++i) {
                EXPECT_NE(lines[i].find("\t:\t"), std::string::npos) << lines[i];
                EXPECT_LT(lines[i].size(), 99u) << lines[i];
            }
            for (int entry = scope.firstEntry; entry < scope.endEntry; ++entry) {
                // With the separator appended, "FIX REFLECT SENSOR" cannot be mistaken for "FIX
                // REFLECT SENSOR POSITION", which starts with the same words.
                std::string name = ListedName(entry, model) + "\t:\t";
                // Entry 28 must be listed on models 10 and 11 whatever its table row says.
                bool listed = Available(entry, model) || (entry == 28 && (model == 10 || model == 11));
                if (listed) {
                    EXPECT_TRUE(HasLineStarting(lines, name)) << "missing " << name;
                    continue;
                }
                // Two entries can carry the same listed name. If the model lacks one but has the
                // other, a line with that name is right, so its absence is demanded only when no
                // available entry of the same scope would produce it.
                bool sharedWithListed = false;
                for (int other = scope.firstEntry; other < scope.endEntry; ++other)
                    if (other != entry && Available(other, model) &&
                        ListedName(other, model) + "\t:\t" == name)
                        sharedWithListed = true;
                if (!sharedWithListed) {
                    EXPECT_FALSE(HasLineStarting(lines, name)) << "unexpected " << name;
                }
            }
        }
    }
}

// Lines in present must match whole, value and unit included; absentStarts holds bare names
// without a separator. An empty absentStarts checks nothing.
struct DefaultsCase {
    PrinterModel model;
    std::vector<std::string> present;
    std::vector<std::string> absentStarts;
};

TEST(SimListing, FactoryDefaultsInThePrintersWordsAndUnits) {
    // An IPv6 address is listed as its sixteen bytes in decimal, separated by commas.
    const std::string zeroV6 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    // clang-format off
    const DefaultsCase cases[] = {
        {0,
         {"PRINT SPEED\t:\t6 IPS", "PRINT DARKNESS\t:\t10", "VERTICAL IMAGE SHIFT\t:\t0.00\tINCH",
          "MACHINE EMULATION CODE\t:\tCODE_ORVANTE", "EMULATION SELECT\t:\tDM4", "TOP FORM LENGTH\t:\t1.38\tINCH",
          "REFLECT SENSOR POSITION\t:\t0\tDOTS", "FIX REFLECT SENSOR POSITION\t:\t0\tDOTS",
          "FIX REFLECT SENSOR\t:\t0.0\tV", "SENSOR LEVEL\t:\t1.5\tV", "PAPER END LEVEL\t:\t2.80\tV",
          "STANDBY TIMER\t:\t5\tMIN", "PEEL WAIT DELAY\t:\t0.1\tSEC", "SYMBOL SET\t:\tPM",
          "NETWORK ADDRESS\t:\t0,0,0,0", "HEAD CHECK START POS\t:\tDOT\t1", "HEAD CHECK STOP POS\t:\tDOT\t848",
          "USB SERIAL NUMBER\t:\tOFF", "DOUBLE HEAT MENU\t:\tOFF", "DOUBLE HEAT\t:\tOFF"},
         {"LCD STANDBY", "STANDBY MODE", "PRINT METHOD", "HOST NAME"}},
        {1,
         {"VERTICAL IMAGE SHIFT\t:\t000\tDOTS", "MACHINE EMULATION CODE\t:\tCODE_ZEBRA", "MEDIA POWER UP\t:\tOFF",
          "CI LOCK\t:\tOFF"},
         {"EMULATION SELECT", "CONTROL CODE"}},
        {2, {"PRINT SPEED\t:\t4 IPS", "PRINT DARKNESS\t:\t10", "MODE/REPEAT KEY\t:\tDISABLED"},
         {"AUTO SIDE SHIFT", "STANDBY TIMER", "FIX REFLECT SENSOR"}},
        {4,
         {"PRINT SPEED\t:\t4 IPS", "PRINT METHOD\t:\tTT", "RIBBON WINDING DIRECTION\t:\tOUTSIDE",
          "RIBBON END DETECTION\t:\tNORMAL"},
         {}},
        {6,
         {"PRINT SPEED\t:\t7 IPS", "PRINT DARKNESS\t:\t12", "SENSOR SELECT\t:\tREAR ADJ SENSOR",
          "THROUGH SENSOR POSITION\t:\t0\tDOTS", "FIX THROUGH CAL LEVEL\t:\t2.30\tV",
          "ADJ THROUGH CAL LEVEL\t:\t2.30\tV", "REWINDER TORQUE\t:\t4", "FUNCTION SELECT\t:\tTEAR"},
         {"SEETHROUGH SENSITIVITY"}},
        {8, {"HEAD CHECK STOP POS\t:\tDOT\t1344", "PAPER NEAR END STATUS\t:\tON", "USB 2 HIGH SPEED\t:\tON"}, {}},
        {10,
         {"LCD STANDBY\t:\tON", "HOST NAME\t:\tLP-520 Print Server", "PORT NUMBER\t:\t9100", "TIMEOUT\t:\t60\tSEC",
          "IPV6 ADDRESS\t:\t" + zeroV6, "IPV6 GATEWAY\t:\t" + zeroV6, "IPV4 ADDRESS\t:\t0,0,0,0",
          "TT HOT HEATRATE ADJUST\t:\t0.0\t%"},
         {"STANDBY MODE"}},
        {11, {"HOST NAME\t:\tLP-520z Print Server", "LCD STANDBY\t:\tON"}, {}},
    };
    // clang-format on
    for (const DefaultsCase& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model));
        auto printer = SimulatedPrinter::StartTcp({"--model", std::to_string(c.model)});
        ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
        std::vector<std::string> lines = Lines(Ask(*printer, ConfigRequest("ALL")).bytes);
        for (const std::string& line : c.present) EXPECT_TRUE(HasLine(lines, line)) << line;
        // The added tab ends the name, so on model 2 "FIX REFLECT SENSOR" does not match a line
        // for "FIX REFLECT SENSOR POSITION".
        for (const std::string& start : c.absentStarts)
            EXPECT_FALSE(HasLineStarting(lines, start + "\t")) << start;
    }
}

TEST(SimListing, InformationAnswerHoldsTheFourKeysInOnePiece) {
    auto printer = SimulatedPrinter::StartTcp({"--serial-number", "LP5-0042"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    // Every line ends in CR LF, so that alone would stop the reading after the first one; the last
    // key must have arrived too.
    Received answer = Ask(*printer, InformationRequest(), 3000, [](const std::string& bytes) {
        return bytes.find("Cut Counter ") != std::string::npos && bytes.ends_with("\r\n");
    });
    // Counts the pieces as they were received: equal bytes spread over two reads would fail here.
    ASSERT_EQ(answer.chunks.size(), 1u) << "sent in more than one piece";
    std::vector<std::string> lines = Lines(answer.bytes);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Serial Number : LP5-0042");
    EXPECT_TRUE(lines[1].starts_with("Print Counter Length "));
    EXPECT_TRUE(lines[2].starts_with("Service Counter Length "));
    EXPECT_TRUE(lines[3].starts_with("Cut Counter "));
    EXPECT_EQ(answer.bytes.find("END"), std::string::npos);
}

TEST(SimListing, UnknownScopeWordGetsNoAnswer) {
    auto printer = SimulatedPrinter::StartTcp();
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    // Silence can only be shown by waiting, so the short limit keeps the test quick.
    Received answer = Ask(*printer, ConfigRequest("EVERYTHING"), 500);
    EXPECT_TRUE(answer.bytes.empty());
    // …and the printer still answers a proper request afterwards.
    EXPECT_TRUE(Ask(*printer, ConfigRequest("STANDARD")).bytes.ends_with("END\r\n"));
}

}  // namespace
}  // namespace corvane::testing
