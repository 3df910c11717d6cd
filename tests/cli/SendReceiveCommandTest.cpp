// corvane-cli send and receive against the simulated printer.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "CliRunner.h"
#include "protocol/WireConstants.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using testing::SimulatedPrinter;

// Drives the send and receive commands against simulated printers on TCP ports and
// pseudo-terminals, and checks exit codes, both output streams and the bytes the printer recorded.
// A typical test starts a printer through the fixture, sends the one-item settings file and reads
// the value back from that same printer. Exit code 1 stands for a failed or declined transfer and
// 2 for a command line that is refused. Recordings are filled by the simulator on its own
// schedule, so a test that expects bytes waits for the file to reach its size before reading it.
const std::string PREFIX(COMMAND_PREFIX);
// A complete frame: the prefix, one item as name, tab, colon, tab, value, then the END line. Tests
// compare recordings with it byte for byte, so the line ends must stay CR LF.
const std::string DARKNESS_FILE = PREFIX + "PRINT DARKNESS\t:\t14\r\nEND\r\n";

// Input files, recordings and exports share one temporary folder per test. Printers belong to the
// test that starts them, and each recording is found again by the name given to Printer.
class SendReceiveCommandTest : public ::testing::Test {
protected:
    // The result goes straight into a command line, as the path of the file just written.
    std::string File(const std::string& name, const std::string& bytes) const {
        return m_temp.File(name, bytes);
    }
    // Adds the recording option behind the caller's own and starts a TCP printer. The pointer may
    // be null: an ASSERT cannot be used in a function that returns a value, so the failure is
    // noted here and each caller must stop on it before using the printer.
    std::unique_ptr<SimulatedPrinter> Printer(const std::string& recording,
                                              std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--record", m_folder + recording});
        auto printer = SimulatedPrinter::StartTcp(options);
        EXPECT_TRUE(printer) << SimulatedPrinter::LastError();
        return printer;
    }
    // The port is asked of the running printer, so two printers in one test get different targets.
    static std::string Net(const SimulatedPrinter& printer) {
        return "127.0.0.1:" + std::to_string(printer.Port());
    }
    // Reads what is there at this moment without waiting. After a send that should succeed, call
    // WaitForFileSize first.
    std::string Recorded(const std::string& recording) const { return ReadWholeFile(m_folder + recording); }
    const TempFolder m_temp{"corvane-cli-port"};
    // Initialised from m_temp, so it must be declared after it. It ends in a slash so that a file
    // name can simply be appended.
    const std::string m_folder = m_temp.Path() + "/";
};

TEST_F(SendReceiveCommandTest, SendThenReceiveTheValueBack) {
    auto printer = Printer("rec.bin");
    ASSERT_TRUE(printer);
    const CliRun sent =
        RunCorvaneCli({"send", File("in.prn", DARKNESS_FILE), "--net", Net(*printer), "--yes"});
    EXPECT_EQ(sent.exitCode, 0) << sent.err;
    EXPECT_EQ(sent.out, "");
    // The command can end before the simulator has written its recording, so reading at once could
    // see a short file.
    ASSERT_TRUE(testing::WaitForFileSize(m_folder + "rec.bin", DARKNESS_FILE.size()));
    EXPECT_EQ(Recorded("rec.bin"), DARKNESS_FILE) << "the printer gets exactly the file's frame";

    // The value expected below is the 14 just sent: the printer keeps it between the two
    // connections.
    const CliRun received = RunCorvaneCli(
        {"receive", "--scope", "standard", "--net", Net(*printer), "--yes", "-o", m_folder + "out.prn"});
    EXPECT_EQ(received.exitCode, 0) << received.err;
    const std::string exported = testing::ReadWholeFile(m_folder + "out.prn");
    EXPECT_EQ(exported.substr(0, PREFIX.size()), PREFIX);
    EXPECT_NE(exported.find("PRINT DARKNESS\t:\t14\r\n"), std::string::npos);
    // The final five characters are the three letters of END and its CR LF.
    EXPECT_EQ(exported.substr(exported.size() - 5), "END\r\n");

    // Without -o the exported bytes go to stdout, every received item in them, the Advanced
    // ones too without --advanced; --json prints the pages instead.
    const CliRun toStdout = RunCorvaneCli({"receive", "--scope", "all", "--net", Net(*printer), "--yes"});
    EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err;
    // Both exports are cut before their END line. The standard export without it must be the
    // opening part of the full one, where the Advanced items follow in its place.
    EXPECT_EQ(toStdout.out.substr(0, exported.size() - 5), exported.substr(0, exported.size() - 5));
    // The leading line break ties the name to the start of a line, and the trailing separator to
    // the end of the name.
    EXPECT_NE(toStdout.out.find("\r\nMACH TEAR POS\t:\t"), std::string::npos);
    const CliRun advanced =
        RunCorvaneCli({"receive", "--scope", "advanced", "--net", Net(*printer), "--yes"});
    EXPECT_EQ(advanced.exitCode, 0) << advanced.err;
    // Compared whole, so any message beyond the question and its automatic answer fails.
    EXPECT_EQ(advanced.err, "Are you sure to receive the configuration?\n(answered Yes: --yes)\n")
        << "no code 24";
    EXPECT_EQ(advanced.out.find("PRINT DARKNESS"), std::string::npos);
    EXPECT_NE(advanced.out.find("\r\nMACH TEAR POS\t:\t"), std::string::npos);
    const CliRun json =
        RunCorvaneCli({"receive", "--scope", "standard", "--net", Net(*printer), "--yes", "--json"});
    EXPECT_EQ(json.exitCode, 0);
    const nlohmann::json pages = nlohmann::json::parse(json.out);
    // Row 2 of the standard page is PRINT DARKNESS, holding the value sent at the start of the
    // test.
    EXPECT_EQ(pages["standard"][2]["text"], "14");
    EXPECT_EQ(pages["standard"][2]["checked"], true);
    ASSERT_EQ(pages["messages"].size(), 1u) << "only the question";
    EXPECT_EQ(pages["messages"][0]["number"], 248);
}

TEST_F(SendReceiveCommandTest, QuestionsAreDeclinedWithoutYes) {
    auto printer = Printer("rec.bin");
    ASSERT_TRUE(printer);
    // Without --yes the question counts as declined, which ends the command with 1 although
    // nothing is wrong with the port or the file.
    const CliRun sent = RunCorvaneCli({"send", File("in.prn", DARKNESS_FILE), "--net", Net(*printer)});
    EXPECT_EQ(sent.exitCode, 1);
    EXPECT_NE(sent.err.find("Are you sure to send the configuration?"), std::string::npos);
    const CliRun received = RunCorvaneCli({"receive", "--scope", "all", "--net", Net(*printer)});
    EXPECT_EQ(received.exitCode, 1);
    EXPECT_EQ(received.out, "");
    EXPECT_EQ(Recorded("rec.bin"), "");
}

TEST_F(SendReceiveCommandTest, InformationPrintsFourLines) {
    auto printer = Printer("rec.bin", {"--serial-number", "LP42"});
    ASSERT_TRUE(printer);
    const CliRun run = RunCorvaneCli({"receive", "--scope", "information", "--net", Net(*printer), "--yes"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Twenty characters are the 15 of "Serial Number: ", the 4 of LP42 and the line break. The
    // number is the one given to the simulator, so the line cannot come from a fixed default.
    ASSERT_EQ(run.out.substr(0, 20), "Serial Number: LP42\n");
    size_t lines = 0;
    // The comparison adds 1 for a line break and 0 otherwise.
    for (const char c : run.out) lines += c == '\n';
    EXPECT_EQ(lines, 4u);
    EXPECT_NE(run.out.find("\nPrint Counter: "), std::string::npos);
    EXPECT_NE(run.out.find("\nService Counter: "), std::string::npos);
    EXPECT_NE(run.out.find("\nCut Counter: "), std::string::npos);

    // This printer accepts the connection but does not answer, so the failure is code 32 and not
    // the code 30 of a port that cannot be opened.
    auto silent = Printer("silent.bin", {"--no-answer"});
    ASSERT_TRUE(silent);
    const CliRun nothing =
        RunCorvaneCli({"receive", "--scope", "information", "--net", Net(*silent), "--yes"});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_EQ(nothing.out, "") << "no four empty values";
    EXPECT_NE(nothing.err.find("code : 32"), std::string::npos) << nothing.err;
}

// A serial number that would retitle the terminal and clear it is shown, not obeyed; JSON
// carries it as it came.
TEST_F(SendReceiveCommandTest, PrinterTextWithControlCharactersIsShownEscaped) {
    auto printer = Printer("rec.bin", {"--serial-number", "SIM\x1b]0;owned\x07\x1b[2J0001"});
    ASSERT_TRUE(printer);
    const CliRun text = RunCorvaneCli({"receive", "--scope", "information", "--net", Net(*printer), "--yes"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // The doubled backslashes expect a visible backslash, x and two hex digits in place of each
    // control byte; the printable characters around them stay as they are.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "Serial Number: SIM\\x1b]0;owned\\x07\\x1b[2J0001");
    const CliRun json =
        RunCorvaneCli({"receive", "--scope", "information", "--json", "--net", Net(*printer), "--yes"});
    EXPECT_NE(json.out.find("SIM\\u001b]0;owned\\u0007\\u001b[2J0001"), std::string::npos) << json.out;
}

// A printer that answers after 1.5 s: too slow for the usual limit, in time for a longer one.
TEST_F(SendReceiveCommandTest, AnswerTimeLengthensTheAnswerLimit) {
    auto printer = Printer("rec.bin", {"--delay", "1500"});
    ASSERT_TRUE(printer);
    // Settings pages and information are requested separately, so the limit is checked for both.
    for (const char* scope : {"all", "information"}) {
        SCOPED_TRACE(scope);
        const CliRun usual = RunCorvaneCli({"receive", "--scope", scope, "--net", Net(*printer), "--yes"});
        EXPECT_EQ(usual.exitCode, 1);
        EXPECT_NE(usual.err.find("the printer sent nothing within 1 s"), std::string::npos) << usual.err;
        // The option counts in milliseconds: 3000 leaves room for the delay of 1500, which the
        // usual 1 s does not.
        const CliRun longer = RunCorvaneCli(
            {"receive", "--scope", scope, "--net", Net(*printer), "--yes", "--answer-time", "3000"});
        EXPECT_EQ(longer.exitCode, 0) << longer.err;
    }
}

TEST_F(SendReceiveCommandTest, FailuresShowTheirCode) {
    // Nothing is expected to listen on port 1 of the loopback address, so the connection fails at
    // once with code 30.
    const CliRun closed = RunCorvaneCli({"receive", "--scope", "all", "--net", "127.0.0.1:1", "--yes"});
    EXPECT_EQ(closed.exitCode, 1);
    EXPECT_NE(closed.err.find("code : 30"), std::string::npos);
    // The queue need not exist: the target kind is refused before the queue matters. Comparing the
    // whole of stderr also shows that no question came first.
    const CliRun driver = RunCorvaneCli({"receive", "--scope", "all", "--driver", "some-queue", "--yes"});
    EXPECT_EQ(driver.exitCode, 1);
    EXPECT_EQ(
        driver.err,
        "code : 40\r\nPlease choose the interfece.\na print queue carries jobs to the printer and no answer back: receive over the network, a serial, parallel or USB port\n")
        << "before any question";
    // Two bytes that belong to no answer must not be taken for settings: the receive fails with
    // code 32 and leaves stdout empty.
    auto printer = Printer("rec.bin", {"--stray-bytes", "2"});
    ASSERT_TRUE(printer);
    const CliRun stray = RunCorvaneCli({"receive", "--scope", "standard", "--net", Net(*printer), "--yes"});
    EXPECT_EQ(stray.exitCode, 1);
    EXPECT_NE(stray.err.find("code : 32"), std::string::npos);
    EXPECT_EQ(stray.out, "");
}

TEST_F(SendReceiveCommandTest, SerialPrinterOnAPseudoTerminal) {
    // Started directly, because the Printer helper opens a TCP port; the recording option is
    // therefore given by hand.
    auto printer = SimulatedPrinter::StartPty({"--record", m_folder + "rec.bin"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    // The line settings are one argument with five fields. The receive below leaves them out, so
    // both the given and the default settings are tried.
    const CliRun sent = RunCorvaneCli({"send", File("in.prn", DARKNESS_FILE), "--serial",
                                       printer->DevicePath(), "--com-set", "115200 8 1 N N", "--yes"});
    EXPECT_EQ(sent.exitCode, 0) << sent.err;
    const CliRun json = RunCorvaneCli(
        {"receive", "--scope", "standard", "--serial", printer->DevicePath(), "--yes", "--json"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(nlohmann::json::parse(json.out)["standard"][2]["text"], "14");
}

// A pseudo-terminal stands in for a parallel or USB printer device as the target names it.
TEST_F(SendReceiveCommandTest, ParallelAndUsbPrintersOnAPseudoTerminal) {
    for (const char* target : {"--lpt", "--usb"}) {
        // Each pass has a new printer, so the 14 read back was sent through this very option and
        // is not left over from the other one. The option is part of the recording's name, as in
        // "--lpt.bin".
        auto printer = SimulatedPrinter::StartPty({"--record", m_folder + target + ".bin"});
        ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
        const CliRun sent =
            RunCorvaneCli({"send", File("in.prn", DARKNESS_FILE), target, printer->DevicePath(), "--yes"});
        EXPECT_EQ(sent.exitCode, 0) << target << sent.err;
        const CliRun json = RunCorvaneCli(
            {"receive", "--scope", "standard", target, printer->DevicePath(), "--yes", "--json"});
        EXPECT_EQ(json.exitCode, 0) << target << json.err;
        EXPECT_EQ(nlohmann::json::parse(json.out)["standard"][2]["text"], "14") << target;
    }
}

TEST_F(SendReceiveCommandTest, ManyPrintersSideBySide) {
    auto first = Printer("first.bin");
    auto second = Printer("second.bin");
    ASSERT_TRUE(first && second);
    const std::string file = File("in.prn", DARKNESS_FILE);
    // The dead target stands between two live ones, which shows that a failure does not stop the
    // rest. Three targets with two jobs also make one of them wait for a free place.
    const CliRun run = RunCorvaneCli({"send", file, "--net", Net(*first), "--net", "127.0.0.1:1", "--net",
                                      "localhost:" + std::to_string(second->Port()), "--jobs", "2", "--yes"});
    EXPECT_EQ(run.exitCode, 1) << "one printer failed";
    const std::string firstLine = Net(*first) + "\tok\n";
    const std::string secondLine = "127.0.0.1:1\tfailed\tcode : 30 Open port error.";
    const std::string thirdLine = "localhost:" + std::to_string(second->Port()) + "\tok\n";
    // Lines follow the order of the command line, and targets appear as typed, localhost included.
    // The failed line is compared only up to the error text because the system's reason follows
    // it; the third line is therefore matched from the end.
    ASSERT_EQ(run.out.substr(0, firstLine.size() + secondLine.size()), firstLine + secondLine) << run.out;
    EXPECT_EQ(run.out.substr(run.out.size() - thirdLine.size()), thirdLine) << run.out;
    ASSERT_TRUE(testing::WaitForFileSize(m_folder + "first.bin", DARKNESS_FILE.size()));
    ASSERT_TRUE(testing::WaitForFileSize(m_folder + "second.bin", DARKNESS_FILE.size()));
    EXPECT_EQ(Recorded("first.bin"), DARKNESS_FILE);
    EXPECT_EQ(Recorded("second.bin"), DARKNESS_FILE);

    // The same from a targets file; all succeed.
    const std::string targets = File("targets.txt", Net(*first) + "\n\n  " + Net(*second) + "\r\n");
    // The targets file has an empty line, leading spaces and a CR LF ending. Two clean output
    // lines show that these are dropped and do not become targets or part of a name.
    const CliRun fromFile = RunCorvaneCli({"send", file, "--targets", targets, "--yes"});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, Net(*first) + "\tok\n" + Net(*second) + "\tok\n");
}

// With --json every printer's line is one JSON object; a failure carries the numbered
// message's code, text and reason as an error on stderr would.
TEST_F(SendReceiveCommandTest, ManyPrintersInJson) {
    auto printer = Printer("rec.bin");
    ASSERT_TRUE(printer);
    const CliRun run = RunCorvaneCli({"send", File("in.prn", DARKNESS_FILE), "--net", Net(*printer), "--net",
                                      "127.0.0.1:1", "--yes", "--json"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    std::vector<nlohmann::json> lines;
    size_t start = 0;
    // Cuts the output at each line break and parses each piece by itself, so one JSON array over
    // several lines would fail. Text after the final break would not be counted.
    for (size_t end = run.out.find('\n'); end != std::string::npos; end = run.out.find('\n', start)) {
        lines.push_back(nlohmann::json::parse(run.out.substr(start, end - start)));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 2u) << run.out;
    // Equality with the whole object means that a success carries these two keys and no others.
    // The failure is checked key by key, as its reason depends on the system.
    EXPECT_EQ(lines[0], (nlohmann::json{{"target", Net(*printer)}, {"result", "ok"}}));
    EXPECT_EQ(lines[1]["target"], "127.0.0.1:1");
    EXPECT_EQ(lines[1]["result"], "failed");
    EXPECT_EQ(lines[1]["code"], 30);
    // Code and text are separate fields here, where the plain output joins them as "code : 30 Open
    // port error."
    EXPECT_EQ(lines[1]["message"], "Open port error.");
}

TEST_F(SendReceiveCommandTest, TargetUsageErrors) {
    const std::string file = File("in.prn", DARKNESS_FILE);
    // clang-format off
    const std::vector<std::vector<std::string>> runs = {
        {"send", file, "--yes"},
        {"send", file, "--net", "127.0.0.1", "--serial", "/dev/ttyS0"},
        {"send", file, "--net", ":9100"},
        {"send", file, "--net", "host:91x"},
        {"send", file, "--lpt", "/dev/lp0", "--com-set", "9600 8 1 N X"},
        {"send", file, "--serial", "/dev/ttyS0", "--com-set", "9600 8 1 N"},
        {"send", file, "--targets", m_folder + "missing.txt"},
        {"send", file, "--net", "127.0.0.1", "--jobs", "0"},
        {"receive", "--scope", "all", "--net", "a", "--net", "b"},
        {"receive", "--scope", "everything", "--net", "127.0.0.1"},
        {"receive", "--net", "127.0.0.1"},
        {"receive", "--scope", "all", "--net", "127.0.0.1", "--answer-time", "99"},
        {"receive", "--scope", "all", "--net", "127.0.0.1", "--answer-time", "60001"},
        {"receive", "--scope", "all", "--net", "127.0.0.1", "--answer-time", "1s"},
    };
    // clang-format on
    for (const std::vector<std::string>& arguments : runs) {
        // No printer is started, as each of these lines has to be refused for its form. Answer
        // times of 99 and 60001 are refused here, while 3000 works in the test above.
        const CliRun run = RunCorvaneCli(arguments);
        // The arguments are joined into a label so that a failure names its command line.
        std::string label;
        for (const std::string& argument : arguments) label += argument + " ";
        // Code 2 keeps a wrong command line apart from the 1 of a transfer that failed.
        EXPECT_EQ(run.exitCode, 2) << label << run.err;
        EXPECT_EQ(run.out, "") << label;
    }
}

}  // namespace
}  // namespace corvane::test
