// What send and check refuse before any port is opened: values the Import marked invalid
// (the window would show them in red; a command line would send stand-ins for them) and
// items the chosen model does not offer.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CliRunner.h"
#include "protocol/WireConstants.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

using testing::SimulatedPrinter;

// Checks that a settings file with a bad value or an item that cannot be sent is stopped, by send
// as well as by check, with the cause named on stderr. Most tests write a small file through the
// fixture, run one or both commands and compare the messages, the exit code and what the simulated
// printer recorded. An empty recording shows that a refusal came before the transfer. With
// --skip-unavailable the same files go through without the items in question, and the exact
// remaining frame is compared.
const std::string PREFIX(COMMAND_PREFIX);

class SendRefusalTest : public ::testing::Test {
protected:
    // Adds the prefix and the END line, so callers pass just the item lines, each with its own CR
    // LF.
    std::string File(const std::string& name, const std::string& lines) const {
        return m_temp.File(name, PREFIX + lines + "END\r\n");
    }
    // Null when the simulator does not start: the failure is noted here, and callers must stop on
    // it before they use the printer. The recording is one file for the whole test, so frames from
    // several sends add up in it.
    std::unique_ptr<SimulatedPrinter> Printer() {
        auto printer = SimulatedPrinter::StartTcp({"--model", "10", "--record", m_recording});
        EXPECT_TRUE(printer) << SimulatedPrinter::LastError();
        return printer;
    }
    static std::string Net(const SimulatedPrinter& printer) {
        return "127.0.0.1:" + std::to_string(printer.Port());
    }
    const TempFolder m_temp{"corvane-cli-refusal"};
    // Built from m_temp, which must therefore stay declared above it.
    const std::string m_recording = m_temp.Path() + "/rec.bin";
};

TEST_F(SendRefusalTest, ARefusedValueStopsTheSendBeforeAnyPort) {
    auto printer = Printer();
    ASSERT_TRUE(printer);
    // 43 characters are more than HOST NAME accepts.
    const std::string longName(43, 'h');
    // clang-format off
    const struct {
        std::string lines;
        // The text expected after the program's name. The tab between 99 and IPS is shown as a
        // space, and the key is replaced by four stars whatever its length.
        std::string named;
    } cases[] = {
        {"PRINT DARKNESS\t:\t14\r\nPRINT SPEED\t:\t99\tIPS\r\n", "refused: PRINT SPEED \"99 IPS\""},
        {"IPV4 ADDRESS\t:\t300,1,1,1\r\n", "refused: IPV4 ADDRESS \"300,1,1,1\""},
        {"HOST NAME\t:\t" + longName + "\r\n", "refused: HOST NAME \"" + longName + "\""},
        {"WLAN WEP KEY 1\t:\t" + std::string(40, 'k') + "secret\r\n", "refused: WLAN WEP KEY 1 \"****\""},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::string file = File("bad.prn", c.lines);
        // One target and several targets report in different ways, so each file is tried with
        // both.
        for (const bool several : {false, true}) {
            std::vector<std::string> arguments = {"send",  file,    "--model",    "10",
                                                  "--yes", "--net", Net(*printer)};
            // The same printer named twice is enough to make it a send to several.
            if (several) arguments.insert(arguments.end(), {"--net", Net(*printer)});
            const CliRun run = RunCorvaneCli(arguments);
            SCOPED_TRACE(c.named + (several ? " (several)" : ""));
            EXPECT_EQ(run.exitCode, 1);
            // The program's name in front and the line break behind pin the whole line, so an
            // extra word after the value would fail.
            EXPECT_NE(run.err.find("corvane-cli: " + c.named + "\n"), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find("Are you sure"), std::string::npos) << "stopped before the question";
            // The bad key ends in "secret", so finding that word would mean that at least its tail
            // was printed.
            EXPECT_EQ(run.err.find("secret"), std::string::npos) << "a credential is never quoted";
        }
        const CliRun checked = RunCorvaneCli({"check", file, "--model", "10", "--yes"});
        EXPECT_EQ(checked.exitCode, 1) << c.named;
        EXPECT_EQ(checked.out, "") << "check writes no stand-ins either";
    }
    // Read once after all the cases and both forms of send, so a single byte from any of them
    // would show.
    EXPECT_EQ(ReadWholeFile(m_recording), "") << "nothing reached the printer";
}

TEST_F(SendRefusalTest, ItemsTheModelLacksAreRefusedOrSkippedOutLoud) {
    auto printer = Printer();
    ASSERT_TRUE(printer);
    const std::string file =
        File("lp500.prn", "PRINT DARKNESS\t:\t14\r\nHOST NAME\t:\tprinter7\r\nPORT NUMBER\t:\t9100\r\n");
    // No model is given, and the messages show that the file is then judged as one for LP-100. The
    // items refused are offered by LP-500, as the last check in this test shows.
    const CliRun refused = RunCorvaneCli({"send", file, "--yes", "--net", Net(*printer)});
    EXPECT_EQ(refused.exitCode, 1);
    // Each item gets a line of its own, so a reader sees the full list after one run.
    EXPECT_NE(refused.err.find("not offered by LP-100: HOST NAME\n"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("not offered by LP-100: PORT NUMBER\n"), std::string::npos) << refused.err;
    // The refusal also names the option that would let the rest of the file through.
    EXPECT_NE(refused.err.find("--skip-unavailable"), std::string::npos);
    const CliRun notChecked = RunCorvaneCli({"check", file});
    EXPECT_EQ(notChecked.exitCode, 1);
    EXPECT_EQ(notChecked.out, "");
    EXPECT_EQ(ReadWholeFile(m_recording), "");

    const CliRun skipped =
        RunCorvaneCli({"send", file, "--yes", "--skip-unavailable", "--net", Net(*printer)});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;
    EXPECT_NE(skipped.err.find("skipped: HOST NAME (LP-100 does not offer it)\n"), std::string::npos)
        << skipped.err;
    // The frame is built anew around the one item left: the prefix and END are present and no
    // trace of the skipped lines remains.
    const std::string sent = PREFIX + "PRINT DARKNESS\t:\t14\r\nEND\r\n";
    ASSERT_TRUE(testing::WaitForFileSize(m_recording, sent.size()));
    EXPECT_EQ(ReadWholeFile(m_recording), sent);

    // The same file with the right model needs no skipping, which shows that the refusal came from
    // the model and not from the values.
    const CliRun right = RunCorvaneCli({"check", file, "--model", "LP-500"});
    EXPECT_EQ(right.exitCode, 0) << right.err;
    EXPECT_NE(right.out.find("HOST NAME\t:\tprinter7"), std::string::npos);
}

// Several printers: each line names what stopped the file, never a question answered on the
// way (here the one about a faulty line, which also must not show the pass phrase).
TEST_F(SendRefusalTest, EveryPrinterLineNamesWhatStoppedTheFile) {
    // The first line has no tab and colon between name and value, so it is the faulty one; --yes
    // answers the question about it. HOST NAME is well formed but not offered by the model, and
    // that is the cause the output must give.
    const std::string file = File("two.prn", "WLAN PSK secret-psk\r\nHOST NAME\t:\tprinter7\r\n");
    const CliRun run = RunCorvaneCli({"send", file, "--yes", "--net", "127.0.0.1:1", "--net", "127.0.0.2:1"});
    EXPECT_EQ(run.exitCode, 1);
    // Nothing is expected to listen at these targets, yet the lines do not speak of code 30: the
    // file was stopped before a connection was tried.
    EXPECT_EQ(run.out,
              "127.0.0.1:1\tfailed\tnot sent: not offered by LP-100: HOST NAME\n"
              "127.0.0.2:1\tfailed\tnot sent: not offered by LP-100: HOST NAME\n");
    EXPECT_EQ(run.err.find("secret"), std::string::npos) << run.err;
}

// A backup holds Advanced items too: without --advanced they would silently stay behind.
TEST_F(SendRefusalTest, AdvancedItemsNeedTheUnlockOrAreSkippedOutLoud) {
    const std::string file = File("backup.prn", "PRINT DARKNESS\t:\t14\r\nMACH TEAR POS\t:\t5\tDOTS\r\n");
    // The model is given, so the one obstacle left is the missing --advanced, and the message
    // names that option.
    const CliRun locked = RunCorvaneCli({"check", file, "--model", "10"});
    EXPECT_EQ(locked.exitCode, 1);
    EXPECT_EQ(locked.out, "");
    EXPECT_NE(locked.err.find("corvane-cli: sent only with --advanced: MACH TEAR POS\n"), std::string::npos)
        << locked.err;
    const CliRun skipped = RunCorvaneCli({"check", file, "--model", "10", "--skip-unavailable"});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;
    // The skip option covers a locked Advanced item as well as one the model lacks. The whole
    // output is compared, so the item cannot slip in unnoticed.
    EXPECT_EQ(skipped.out, PREFIX + "PRINT DARKNESS\t:\t14\r\nEND\r\n");
    EXPECT_NE(skipped.err.find("skipped: MACH TEAR POS (an Advanced item: --advanced sends it)"),
              std::string::npos)
        << skipped.err;
    const CliRun unlocked = RunCorvaneCli({"check", file, "--model", "10", "--advanced"});
    EXPECT_EQ(unlocked.exitCode, 0) << unlocked.err;
    // With the unlock the value is written back with its unit behind a tab, just as it stood in
    // the file.
    EXPECT_NE(unlocked.out.find("MACH TEAR POS\t:\t5\tDOTS\r\n"), std::string::npos);
}

// A value in an item that is left out is neither checked nor reported: the exit status says
// what happened to what was written or sent.
TEST_F(SendRefusalTest, ARefusedValueInALeftOutItemIsNotReported) {
    auto printer = Printer();
    ASSERT_TRUE(printer);
    // Too long for a HOST NAME even at 40 characters, as the refusal at the end of the loop
    // confirms.
    const std::string longName(40, 'h');
    const struct {
        const char* model;
        std::string lines;
    } cases[] = {
        {"LP-100", "HOST NAME\t:\t" + longName + "\r\n"},  // not offered by the model
        {"LP-500", "MACH HOR POS\t:\t40\tDOTS\r\n"},       // an Advanced item without --advanced
    };
    // Counts the bytes expected so far. Both passes write to one recording, so waiting for a
    // single frame in the second pass would be satisfied by the first one's bytes.
    size_t recorded = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string file = File("left-out.prn", "PRINT DARKNESS\t:\t14\r\n" + c.lines);
        // Both cases must leave the same frame, because the item they add is the one left out.
        const std::string kept = PREFIX + "PRINT DARKNESS\t:\t14\r\nEND\r\n";
        const CliRun checked = RunCorvaneCli({"check", file, "--model", c.model, "--skip-unavailable"});
        EXPECT_EQ(checked.exitCode, 0) << checked.err;
        EXPECT_EQ(checked.out, kept);
        // Code 23 would report the bad value, which must not happen for an item that is not
        // written.
        EXPECT_EQ(checked.err.find("code : 23"), std::string::npos) << checked.err;
        const CliRun sent = RunCorvaneCli(
            {"send", file, "--model", c.model, "--yes", "--skip-unavailable", "--net", Net(*printer)});
        EXPECT_EQ(sent.exitCode, 0) << sent.err;
        EXPECT_EQ(sent.err.find("code : 23"), std::string::npos) << sent.err;
        recorded += kept.size();
        ASSERT_TRUE(testing::WaitForFileSize(m_recording, recorded));
        // Kept in, the same value stops both.
        const CliRun refused = RunCorvaneCli({"check", file, "--model", "LP-500", "--advanced"});
        // LP-500 with --advanced leaves neither item out, so here the bad value itself decides.
        // Without this step the cases above could pass with values that are in fact valid.
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.out, "");
    }
}

// Items are named as the file wrote them, with the catalogue's name beside it where that is
// another: a name the file does not hold would leave the reader searching.
TEST_F(SendRefusalTest, ItemsAreNamedAsTheFileWroteThem) {
    const struct {
        const char* line;
        // A fragment to be found in stderr. DOUBLE HEAT appears in two cases because one looks for
        // the refusal line and the other for the list of accepted values. A name that differs from
        // the catalogue's in case alone, such as Print Darkness, gets no second name in brackets.
        const char* named;
    } cases[] = {
        {"LCD STANDBY\t:\tON", "corvane-cli: not offered by LP-500: LCD STANDBY (STANDBY MODE)\n"},
        {"lcd standby\t:\tON", "corvane-cli: not offered by LP-500: lcd standby (STANDBY MODE)\n"},
        {"DOUBLE HEAT\t:\tMAYBE", "corvane-cli: refused: DOUBLE HEAT (DOUBLE HEAT MENU) \"MAYBE\"\n"},
        {"DOUBLE HEAT\t:\tMAYBE", "DOUBLE HEAT (DOUBLE HEAT MENU) \"MAYBE\": one of OFF, ON\n"},
        {"Print Darkness\t:\t99", "corvane-cli: refused: Print Darkness \"99\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // One item per file, so the message found can only be about that item.
        const std::string file = File("named.prn", std::string(c.line) + "\r\n");
        // The Advanced items are unlocked so that a missing --advanced cannot be the reason for a
        // refusal.
        const CliRun checked = RunCorvaneCli({"check", file, "--model", "LP-500", "--advanced"});
        EXPECT_EQ(checked.exitCode, 1);
        EXPECT_NE(checked.err.find(c.named), std::string::npos) << checked.err;
    }
}

}  // namespace
}  // namespace corvane::test
