// set, diff, send --verify, receive of many printers and --model auto, against simulated
// printers over TCP and a pseudo-terminal.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "protocol/WireConstants.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

using testing::SimulatedPrinter;

// The target as the command line takes it. Result lines begin with the same text, so the tests
// also build their expected output from it.
std::string Net(const SimulatedPrinter& printer) { return "net:127.0.0.1:" + std::to_string(printer.Port()); }

// Starts a printer or returns null with the failure recorded. A function that returns a value
// cannot use ASSERT, so callers must assert the pointer themselves before they use it.
std::unique_ptr<SimulatedPrinter> Printer(std::vector<std::string> options) {
    auto printer = SimulatedPrinter::StartTcp(std::move(options));
    EXPECT_TRUE(printer) << SimulatedPrinter::LastError();
    return printer;
}

// True for a folder as well as a file. Any failure of stat counts as not there.
bool Exists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

// Gives each test a folder of its own and a short way to write settings files into it. gtest
// builds a new fixture object per test, so tests can use the same file names without meeting each
// other's files.
class FleetCommandsTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_temp.Path() + "/" + name; }
    // `set` into a file of the folder; the run as it went.
    CliRun Set(const std::string& name, std::vector<std::string> assignments,
               const std::string& model = "10") {
        // The assignments go before the options. The exit code is left to the caller, because some
        // tests expect set to refuse.
        std::vector<std::string> arguments = {"set"};
        arguments.insert(arguments.end(), assignments.begin(), assignments.end());
        arguments.insert(arguments.end(), {"--model", model, "-o", Path(name)});
        return RunCorvaneCli(arguments);
    }
    const TempFolder m_temp{"corvane-fleet"};
};

// Each row gives one assignment and either the line it must become or a piece of the refusal. The
// accepted rows show how values are rewritten: 07 becomes 7, a lower-case name is written in
// capitals, the dots of an IPv4 address become commas, and a tab goes before the unit MM. The
// refused rows cover ranges, lengths, choices, characters, and items the model lacks or nobody
// knows.
TEST_F(FleetCommandsTest, SetTakesWhatTheValueRulesTakeAndWritesNothingOtherwise) {
    struct Case {
        const char* assignment;
        const char* line;     // in the written file; null: refused
        const char* refusal;  // a piece of stderr when refused
    };
    // clang-format off
    const Case cases[] = {
        {"PRINT DARKNESS=15", "PRINT DARKNESS\t:\t15\r\n", nullptr},
        {"print darkness=07", "PRINT DARKNESS\t:\t7\r\n", nullptr},
        {"PRINT DARKNESS=123", nullptr, "PRINT DARKNESS takes 0 to 30 (at most 2 characters)"},
        {"PRINT SPEED=6 IPS", "PRINT SPEED\t:\t6 IPS\r\n", nullptr},
        {"IPV4 ADDRESS=192.168.0.50", "IPV4 ADDRESS\t:\t192,168,0,50\r\n", nullptr},
        {"CONTINUOUS MEDIA LENGTH=101.6 MM", "CONTINUOUS MEDIA LENGTH\t:\t101.6\tMM\r\n", nullptr},
        {"HOST NAME=line-7", "HOST NAME\t:\tline-7\r\n", nullptr},
        {"PRINT DARKNESS=31", nullptr, "PRINT DARKNESS=31 refused: PRINT DARKNESS takes 0 to 30"},
        {"PRINT DARKNESS=ten", nullptr, "PRINT DARKNESS=ten refused"},
        {"PRINT SPEED=9 IPS", nullptr, "PRINT SPEED takes one of 2 IPS, 3 IPS, 4 IPS, 5 IPS, 6 IPS"},
        {"IPV4 ADDRESS=192.168.0.300", nullptr, "four numbers 0-255"},
        {"PORT NUMBER=80", nullptr, "PORT NUMBER takes 9000 to 9999"},
        {"HOST NAME=name-longer-than-thirty-one-characters", nullptr, "at most 31 characters"},
        {"HOST NAME=prént", nullptr, "HOST NAME takes up to 31 printable ASCII characters (space to ~)"},
        {"WLAN WEP KEY 1=secret-secret-secret-secret-xx", nullptr, "WLAN WEP KEY 1=**** refused"},
        {"WLAN PSK=pr\tnt-secret", nullptr, "WLAN PSK=**** refused: a control character"},
        {"RIBBON WINDING DIRECTION=OUTSIDE", nullptr, "does not offer RIBBON WINDING DIRECTION"},
        {"NO SUCH ITEM=1", nullptr, "no item is called NO SUCH ITEM"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        const std::string file = Path("set.prn");
        // The file name is the same for each row, so the file of an accepted row must go first or
        // it would look as if a refused row had written it.
        unlink(file.c_str());
        // A good assignment beside it: a refusal must stop the whole file.
        const CliRun run = Set("set.prn", {"DARKNESS ADJUST=-3", c.assignment});
        if (c.line) {
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const std::string written = testing::ReadWholeFile(file);
            EXPECT_EQ(written.substr(0, COMMAND_PREFIX.size()), std::string(COMMAND_PREFIX));
            EXPECT_NE(written.find(c.line), std::string::npos) << written;
            EXPECT_NE(written.find("DARKNESS ADJUST\t:\t-3\r\n"), std::string::npos);
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
            // Only the credential rows have "secret" in their value, so this one check can run for
            // every refused row.
            EXPECT_EQ(run.err.find("secret"), std::string::npos) << "a credential's value is never shown";
            EXPECT_FALSE(Exists(file)) << "nothing is written";
        }
    }
    // A file changed by name keeps its other items; no assignment at all is a usage error.
    ASSERT_EQ(Set("base.prn", {"PRINT DARKNESS=12", "HOST NAME=a"}).exitCode, 0);
    // Without -o the changed file goes to stdout, and base.prn is only read.
    const CliRun changed = RunCorvaneCli({"set", Path("base.prn"), "HOST NAME=b", "--model", "10"});
    EXPECT_EQ(changed.exitCode, 0) << changed.err;
    EXPECT_NE(changed.out.find("PRINT DARKNESS\t:\t12\r\n"), std::string::npos);
    EXPECT_NE(changed.out.find("HOST NAME\t:\tb\r\n"), std::string::npos);
    // The file is named but nothing is assigned, which is refused as usage, exit 2, and not taken
    // as a request to copy the file.
    EXPECT_EQ(RunCorvaneCli({"set", Path("base.prn"), "--model", "10"}).exitCode, 2);
}

// b.prn is made from a.prn with one value changed, one credential changed and one item added,
// while HOST NAME and TIMEOUT stay, so exactly three lines are due. They do not follow the order
// of the assignments: PRINT SPEED was given last and is listed first.
TEST_F(FleetCommandsTest, DiffListsExactlyTheChangedItems) {
    ASSERT_EQ(
        Set("a.prn", {"PRINT DARKNESS=12", "HOST NAME=a", "WLAN PSK=first-secret", "TIMEOUT=60"}).exitCode,
        0);
    ASSERT_EQ(RunCorvaneCli({"set", Path("a.prn"), "PRINT DARKNESS=13", "WLAN PSK=second-secret",
                             "PRINT SPEED=4 IPS", "--model", "10", "-o", Path("b.prn")})
                  .exitCode,
              0);
    const CliRun same = RunCorvaneCli({"diff", Path("a.prn"), Path("a.prn"), "--model", "10"});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "");
    const CliRun changed = RunCorvaneCli({"diff", Path("a.prn"), Path("b.prn"), "--model", "10"});
    EXPECT_EQ(changed.exitCode, 1) << changed.err;
    // A dash marks an item one file does not have. A changed credential still gets its line, with
    // both values hidden, so the reader learns that it differs but not what it is.
    EXPECT_EQ(changed.out,
              "PRINT SPEED\t-\t4 IPS\n"
              "PRINT DARKNESS\t12\t13\n"
              "WLAN PSK\t(hidden)\t(hidden)\n");
    const nlohmann::json json = nlohmann::json::parse(
        RunCorvaneCli({"diff", Path("a.prn"), Path("b.prn"), "--model", "10", "--json"}).out);
    EXPECT_FALSE(json["equal"].get<bool>());
    ASSERT_EQ(json["differences"].size(), 3u);
    // The item missing from the first file is null in JSON, where the text form prints a dash.
    EXPECT_TRUE(json["differences"][0]["a"].is_null());
    EXPECT_EQ(json["differences"][0]["b"], "4 IPS");
    // A file that cannot be read gives 1, the same code as a difference, so scripts cannot tell
    // the two apart by exit code alone. Port 0, and --model auto between two files, are usage
    // errors and give 2.
    EXPECT_EQ(RunCorvaneCli({"diff", Path("a.prn"), Path("missing.prn"), "--model", "10"}).exitCode, 1);
    EXPECT_EQ(RunCorvaneCli({"diff", Path("a.prn"), "net:host:0", "--model", "10"}).exitCode, 2);
    EXPECT_EQ(RunCorvaneCli({"diff", Path("a.prn"), Path("b.prn"), "--model", "auto"}).exitCode, 2);
}

// The same file goes to a printer that obeys and to one that drops PRINT DARKNESS, first one at a
// time and then in one run, because the output for a single printer and for several has a
// different form.
TEST_F(FleetCommandsTest, VerifyPassesAndReportsTheItemAPrinterIgnored) {
    ASSERT_EQ(Set("want.prn", {"PRINT DARKNESS=21", "HOST NAME=line-9", "TIMEOUT=90"}).exitCode, 0);
    auto good = Printer({"--model", "10"});
    auto dropping = Printer({"--model", "10", "--ignore-item", "PRINT DARKNESS"});
    ASSERT_TRUE(good && dropping);
    const CliRun passed =
        RunCorvaneCli({"send", Path("want.prn"), Net(*good), "--model", "10", "--yes", "--verify"});
    EXPECT_EQ(passed.exitCode, 0) << passed.err;
    EXPECT_EQ(passed.out, "");
    EXPECT_EQ(
        RunCorvaneCli({"diff", Path("want.prn"), Net(*good), "--model", "10"}).out.find("PRINT DARKNESS"),
        std::string::npos);

    const CliRun differs =
        RunCorvaneCli({"send", Path("want.prn"), Net(*dropping), "--model", "10", "--yes", "--verify"});
    EXPECT_EQ(differs.exitCode, 1);
    // For one printer the output is like that of diff: the item, the value sent and the value the
    // printer still holds.
    EXPECT_EQ(differs.out, "PRINT DARKNESS\t21\t10\n") << differs.err;

    // Many printers: one line each.
    const CliRun fleet = RunCorvaneCli(
        {"send", Path("want.prn"), Net(*good), Net(*dropping), "--model", "10", "--yes", "--verify"});
    EXPECT_EQ(fleet.exitCode, 1);
    // For several printers each line is the target, the outcome, the number of differing items and
    // their names. One printer that differs makes the whole run exit 1, though the other is ok.
    EXPECT_EQ(fleet.out, Net(*good) + "\tok\n" + Net(*dropping) + "\tdiffers\t1\tPRINT DARKNESS\n")
        << fleet.err;
    // A queue cannot be combined with --verify; the command is refused as a usage error.
    EXPECT_EQ(RunCorvaneCli({"send", Path("want.prn"), "--driver", "q", "--yes", "--verify"}).exitCode, 2);
}

TEST_F(FleetCommandsTest, VerifyOverAPseudoTerminal) {
    // The file must be made for model 4, the model of the simulator below, and not for the
    // helper's default of 10.
    ASSERT_EQ(Set("want.prn", {"PRINT DARKNESS=22", "PRINT SPEED=3 IPS"}, "4").exitCode, 0);
    auto printer = SimulatedPrinter::StartPty({"--model", "4", "--ignore-item", "print speed"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    const CliRun run =
        RunCorvaneCli({"send", Path("want.prn"), "serial:" + printer->DevicePath() + "?com-set=9600+8+1+N+X",
                       "--model", "4", "--yes", "--verify"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // Only the name in the first column is compared. If the output had no tab, the whole of it
    // would be compared and shown.
    EXPECT_EQ(run.out.substr(0, run.out.find('\t')), "PRINT SPEED") << run.out << run.err;
}

// Backs up 20 printers in one run and checks each file against its own printer. Each printer first
// gets a host name of its own, so a file saved under the wrong printer's name would show up as a
// difference.
TEST_F(FleetCommandsTest, ABackupOfTwentyPrintersDiffsEqualToEachPrinter) {
    std::vector<std::unique_ptr<SimulatedPrinter>> printers;
    std::string targets;
    for (int i = 0; i < 20; ++i) {
        // Odd numbers are model 10 and even ones model 11; the later loops repeat this rule for
        // the file's model and the name expected in the result line.
        printers.push_back(
            Printer({"--model", i % 2 ? "10" : "11", "--serial-number", "SN" + std::to_string(i)}));
        ASSERT_TRUE(printers.back());
        targets += Net(*printers.back()) + "\n";
    }
    // Each printer different from the others.
    for (int i = 0; i < 20; ++i) {
        const std::string host = "HOST NAME=site-" + std::to_string(i);
        const std::string model = i % 2 ? "10" : "11";
        // p.prn is overwritten in each round, so it has to be sent before the next round starts.
        ASSERT_EQ(Set("p.prn", {host}, model).exitCode, 0);
        ASSERT_EQ(
            RunCorvaneCli({"send", Path("p.prn"), Net(*printers[i]), "--model", model, "--yes"}).exitCode, 0);
    }
    const std::string list = Path("targets.txt");
    { std::ofstream(list) << "# the site\n" << targets; }
    mkdir(Path("backup").c_str(), 0700);
    // Six transfers may run at once, yet the result lines are compared in the order of the targets
    // file.
    const CliRun backup = RunCorvaneCli({"receive", "--scope", "all", "--targets", list, "--jobs", "6",
                                         "--model", "auto", "--yes", "-o", Path("backup")});
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> split;
        std::istringstream in(backup.out);
        for (std::string line; std::getline(in, line);) split.push_back(line);
        return split;
    }();
    // This stops the test on a wrong count, because the loop below indexes the lines up to 19.
    ASSERT_EQ(lines.size(), 20u) << backup.out;
    for (int i = 0; i < 20; ++i) {
        const std::string target = Net(*printers[i]);
        const std::string file = Path("backup/net_127.0.0.1_" + std::to_string(printers[i]->Port()) + ".prn");
        EXPECT_EQ(lines[i], target + "\tok\t" + file + (i % 2 ? "\tLP-500" : "\tLP-500Z"));
        const CliRun compared = RunCorvaneCli({"diff", file, target, "--model", "auto"});
        EXPECT_EQ(compared.exitCode, 0) << compared.out << compared.err;
        // The diff alone would also be equal if the host name had never reached the printer;
        // finding it in the file shows that the earlier send took effect.
        EXPECT_NE(testing::ReadWholeFile(file).find("HOST NAME\t:\tsite-" + std::to_string(i) + "\r\n"),
                  std::string::npos);
    }
    // A folder that is not there is made, for its owner only, where its parent is.
    const CliRun made = RunCorvaneCli({"receive", "--scope", "all", Net(*printers[0]), Net(*printers[1]),
                                       "--yes", "--model", "auto", "-o", Path("new-folder")});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    struct stat folder {};
    ASSERT_EQ(stat(Path("new-folder").c_str(), &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    // The mask leaves the permission bits without the file type. Nobody but the owner may read the
    // folder, because a printer lists its credentials and a backup can hold them.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_TRUE(Exists(Path("new-folder/net_127.0.0.1_" + std::to_string(printers[0]->Port()) + ".prn")));
    // One path lacks its parent folder and the other is an ordinary file. Only the last folder of
    // a path is made, so no-such-folder must still be missing afterwards.
    for (const std::string& unusable : {Path("no-such-folder/new"), Path("targets.txt")}) {
        const CliRun refused = RunCorvaneCli(
            {"receive", "--scope", "all", Net(*printers[0]), Net(*printers[1]), "--yes", "-o", unusable});
        EXPECT_EQ(refused.exitCode, 2) << unusable;
        EXPECT_FALSE(Exists(Path("no-such-folder")));
    }
}

// The counters of a site: one line per printer in the order named, a printer that cannot be
// reached among them; in JSON one object each; with --model auto the model found too.
TEST_F(FleetCommandsTest, AnInventoryOfFivePrinters) {
    std::vector<std::unique_ptr<SimulatedPrinter>> printers;
    std::vector<std::string> targets;
    // The third printer is model 4 and the others model 10, so the JSON run below has a model to
    // tell apart.
    for (int i = 0; i < 4; ++i) {
        printers.push_back(
            Printer({"--model", i == 2 ? "4" : "10", "--serial-number", "SN" + std::to_string(i)}));
        ASSERT_TRUE(printers.back());
        targets.push_back(Net(*printers.back()));
    }
    // The target that nothing should answer goes in the middle, not at the end, to show that the
    // run carries on past it. From here on targets has five entries and printers four, so the last
    // printer is index 3 in one and 4 in the other.
    targets.insert(targets.begin() + 3, "net:127.0.0.1:1");
    std::string list;
    // Each target is followed by a remark that must not become part of it. The number is just the
    // length of the list so far, 0 for the first line.
    for (const std::string& target : targets)
        list += target + "  # rack " + std::to_string(list.size()) + "\n";
    { std::ofstream(Path("site.txt")) << list; }

    const CliRun text =
        RunCorvaneCli({"receive", "--scope", "information", "--targets", Path("site.txt"), "--yes"});
    // One unreachable printer makes the exit code 1, although the other four lines are ok.
    EXPECT_EQ(text.exitCode, 1) << text.err;
    std::istringstream lines(text.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    ASSERT_EQ(got.size(), 5u) << text.out << text.err;
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        if (i == 3) {
            // A search for the text at position 0 only, so the line must begin with it; the
            // wording after the code is left open.
            EXPECT_EQ(got[i].rfind(targets[i] + "\tfailed\tcode : 30", 0), 0u) << got[i];
            continue;
        }
        // Past the unreachable target the serial number is one behind the index: the line at index
        // 4 belongs to SN3.
        const std::string serial = "SN" + std::to_string(i < 3 ? i : i - 1);
        // The simulator's counters: a length with its unit, and a count.
        EXPECT_EQ(got[i].rfind(targets[i] + "\tok\t" + serial + "\t", 0), 0u) << got[i];
        // Five tabs make six fields: the target, the result, the serial number and three more.
        EXPECT_EQ(std::count(got[i].begin(), got[i].end(), '\t'), 5) << got[i];
    }

    const CliRun json = RunCorvaneCli({"receive", "--scope", "information", "--targets", Path("site.txt"),
                                       "--yes", "--json", "--model", "auto"});
    std::istringstream objects(json.out);
    std::vector<nlohmann::json> parsed;
    // Each object stands on a line of its own, so the lines are parsed one by one; the output as a
    // whole is not one JSON document.
    for (std::string line; std::getline(objects, line);) parsed.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(parsed.size(), 5u) << json.out;
    EXPECT_EQ(parsed[0]["target"], targets[0]);
    EXPECT_EQ(parsed[0]["result"], "ok");
    EXPECT_EQ(parsed[0]["serialNumber"], "SN0");
    EXPECT_TRUE(parsed[0].contains("printCounter") && parsed[0].contains("serviceCounter") &&
                parsed[0].contains("cutCounter"))
        << parsed[0];
    EXPECT_EQ(parsed[2]["model"], 4);
    EXPECT_EQ(parsed[3]["result"], "failed");
    // The code that the text line gives as "code : 30" is a number here.
    EXPECT_EQ(parsed[3]["code"], 30);
}

// A settings file that cannot be read is said once, and no printer is tried.
TEST_F(FleetCommandsTest, AMissingSettingsFileIsReportedOnceBeforeAnyPrinter) {
    auto printer = Printer({"--model", "10", "--record", Path("sent.bin")});
    ASSERT_TRUE(printer);
    { std::ofstream(Path("three.txt")) << Net(*printer) << "\n" << Net(*printer) << "\nnet:127.0.0.1:1\n"; }
    const CliRun run = RunCorvaneCli(
        {"send", Path("missing.prn"), "--targets", Path("three.txt"), "--model", "10", "--yes"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "") << "no printer's line";
    const std::string code = "code : 20";
    EXPECT_NE(run.err.find(code), std::string::npos) << run.err;
    // The first and the last place of the code are the same, so it appears once. The check before
    // it is needed, because a text without the code would also give two equal results.
    EXPECT_EQ(run.err.find(code), run.err.rfind(code)) << run.err;
    EXPECT_EQ(testing::ReadWholeFile(Path("sent.bin")), "") << "nothing reached the printer";
}

// For each of the twelve models, a backup with --model auto must name the simulator's own model,
// and must equal the printer when read as that model and when the model is found again by diff.
TEST_F(FleetCommandsTest, ModelAutoPicksTheSimulatorsModel) {
    for (int model = 0; model < 12; ++model) {
        SCOPED_TRACE(model);
        auto printer = Printer({"--model", std::to_string(model)});
        ASSERT_TRUE(printer);
        const CliRun run = RunCorvaneCli(
            {"receive", "--scope", "all", Net(*printer), "--model", "auto", "--yes", "-o", Path("auto.prn")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The comma after the number matters: without it, "model 1" would also be found in "model
        // 10" and "model 11".
        EXPECT_NE(run.err.find("--model auto: model " + std::to_string(model) + ","), std::string::npos)
            << run.err;
        const CliRun items =
            RunCorvaneCli({"diff", Path("auto.prn"), Net(*printer), "--model", std::to_string(model)});
        EXPECT_EQ(items.exitCode, 0) << "read as the simulator's model, the backup equals the printer: "
                                     << items.out;
        const CliRun other =
            RunCorvaneCli({"diff", Path("auto.prn"), Net(*printer), "--model", "auto", "--json"});
        EXPECT_EQ(nlohmann::json::parse(other.out)["equal"], true) << other.err;
    }
}

// A listing that did not arrive whole names no model; the reason is why it did not arrive.
TEST_F(FleetCommandsTest, ModelAutoAgainstASlowPrinterGivesTheTransfersReason) {
    // Both delays are longer than the 1 s limit but fail differently: the first printer stays
    // silent past it, while the second starts in time and holds back the end. The second reason
    // stops at the bracket, as the text after it is not checked.
    const struct {
        std::vector<std::string> options;
        const char* reason;
    } cases[] = {
        {{"--delay", "1500"}, "the printer sent nothing within 1 s"},
        {{"--split-end", "1500"}, "the answer was still arriving when the 1 s limit ended ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options[0]);
        auto printer = Printer(c.options);
        ASSERT_TRUE(printer);
        const CliRun run = RunCorvaneCli(
            {"receive", "--scope", "all", Net(*printer), "--model", "auto", "--yes", "-o", Path("slow.prn")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // Blaming the model would mislead here, since an incomplete listing says nothing about
        // which model the printer is.
        EXPECT_EQ(run.err.find("no model"), std::string::npos) << run.err;
    }
}

// One file goes to six printers of four kinds of outcome, twice: with --skip-unavailable, where an
// LP-300 gets the items it offers, and without, where it gets nothing. The file is made for model
// 10, which offers both items.
TEST_F(FleetCommandsTest, SendModelAutoGivesEachPrinterTheFrameOfItsOwnModel) {
    // The LP-300 (model 4) offers no HOST NAME.
    ASSERT_EQ(Set("want.prn", {"PRINT DARKNESS=21", "HOST NAME=line-9"}).exitCode, 0);
    const std::string file = testing::ReadWholeFile(Path("want.prn"));
    const std::string darkness = "PRINT DARKNESS\t:\t21\r\n";
    const std::string hostName = "HOST NAME\t:\tline-9\r\n";
    // Kept as one text because the single-printer check further down looks for its second half.
    const std::string noModel =
        "failed\t--model auto: the printer's items are those of no model; give --model (corvane-cli models "
        "lists them)";
    const std::string unoffered = "failed\tnot sent: not offered by LP-300: HOST NAME";
    // The first member is the simulator's options; the two texts are what must follow the target
    // in its result line. The two flags describe the frames recorded in the skipping run only.
    struct Case {
        std::vector<std::string> simulator;
        std::string skipping;  // the line with --skip-unavailable
        std::string refusing;  // without it
        bool sentDarkness;
        bool sentHostName;
    };
    // Two rows are the same LP-300 on purpose, so that a note printed per printer and not per
    // model would appear twice. The checks after the loop use the printers at index 1 and 5, so a
    // new row belongs at the end.
    const Case cases[] = {
        // The model found closes the line of every printer sent to.
        {{"--model", "10"}, "ok\tLP-500", "ok\tLP-500", true, true},
        {{"--model", "11"}, "ok\tLP-500Z", "ok\tLP-500Z", true, true},
        {{"--model", "4"}, "ok\tLP-300", unoffered, true, false},
        {{"--model", "4"}, "ok\tLP-300", unoffered, true, false},
        {{"--model", "10", "--ignore-item", "PRINT DARKNESS"},
         "differs\t1\tPRINT DARKNESS\tLP-500",
         "differs\t1\tPRINT DARKNESS\tLP-500",
         true,
         true},
        {{"--model", "3", "--garbage", "40"}, noModel, noModel, false, false},
    };
    std::vector<std::unique_ptr<SimulatedPrinter>> printers;
    std::string targets;
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::vector<std::string> options = cases[i].simulator;
        // The number in the name of the recording is the index of the row, which is how the checks
        // below find the frames of each printer.
        options.insert(options.end(), {"--record", Path("sent-" + std::to_string(i))});
        printers.push_back(Printer(options));
        ASSERT_TRUE(printers.back());
        targets += Net(*printers.back()) + "\n";
    }
    { std::ofstream(Path("targets.txt")) << targets; }
    for (const bool skipping : {true, false}) {
        SCOPED_TRACE(skipping ? "--skip-unavailable" : "refusing");
        // The file on standard input: read once, imported for each of the four models.
        std::vector<std::string> arguments = {"send", "-",       "--targets", Path("targets.txt"), "--jobs",
                                              "3",    "--model", "auto",      "--verify",          "--yes"};
        // Skipping is asked for in the first round only; the same printers serve both rounds.
        if (skipping) arguments.push_back("--skip-unavailable");
        const CliRun run = RunCorvaneCli(arguments, file);
        // Both rounds exit 1 whatever happens to the LP-300s, because one printer ignores an item
        // and another matches no model.
        EXPECT_EQ(run.exitCode, 1);
        std::string expected;
        // The lines are expected in the order of the targets file, although three jobs run at
        // once.
        for (size_t i = 0; i < std::size(cases); ++i)
            expected += Net(*printers[i]) + "\t" + (skipping ? cases[i].skipping : cases[i].refusing) + "\n";
        EXPECT_EQ(run.out, expected) << run.err;
        // One plan a model, whatever the number of its printers; one question a run.
        const std::string note = skipping ? "skipped: HOST NAME (LP-300 does not offer it)"
                                          : "nothing is sent to a printer of model LP-300";
        EXPECT_NE(run.err.find(note), std::string::npos) << run.err;
        // Two LP-300s are among the targets, yet the note may appear only once. The check before
        // it rules out that it is missing altogether.
        EXPECT_EQ(run.err.find(note), run.err.rfind(note)) << run.err;
        const std::string question = "Are you sure to send the configuration?";
        // This allows the question once or not at all, since a missing text gives the same result
        // from both searches.
        EXPECT_EQ(run.err.find(question), run.err.rfind(question)) << run.err;
        // In the refusing round an LP-300 is sent nothing, so its flags would not fit; the
        // recordings are therefore checked in the round that runs first.
        if (!skipping) continue;
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(i);
            const std::string recorded = testing::ReadWholeFile(Path("sent-" + std::to_string(i)));
            // Comparing the two truth values checks both ways: the line must be in the recording
            // where the flag is true and absent where it is false.
            EXPECT_EQ(recorded.find(darkness) != std::string::npos, cases[i].sentDarkness) << recorded;
            EXPECT_EQ(recorded.find(hostName) != std::string::npos, cases[i].sentHostName) << recorded;
        }
    }

    // One printer: its model said, or why nothing was sent to it.
    const CliRun one =
        RunCorvaneCli({"send", "-", Net(*printers[1]), "--model", "auto", "--verify", "--yes"}, file);
    // The printer at index 1 is the LP-500Z, which offers and keeps both items, so the verified
    // send ends with 0.
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_NE(one.err.find("--model auto: model 11, LP-500Z"), std::string::npos) << one.err;
    const CliRun unknown =
        RunCorvaneCli({"send", Path("want.prn"), Net(*printers[5]), "--model", "auto", "--yes"});
    EXPECT_EQ(unknown.exitCode, 1);
    // A single printer has no result line, so the "failed" field is cut off and only the reason is
    // looked for, on stderr.
    EXPECT_NE(unknown.err.find(noModel.substr(noModel.find('\t') + 1)), std::string::npos) << unknown.err;
    // Nothing was sent to this printer in the earlier rounds either, so its recording must be
    // without the setting to the end.
    EXPECT_EQ(testing::ReadWholeFile(Path("sent-5")).find(darkness), std::string::npos);

    const CliRun queue =
        RunCorvaneCli({"send", Path("want.prn"), "--driver", "q", "--model", "auto", "--yes"});
    // The model is found from the printer's own answer, which a queue does not give, so the
    // combination is refused as a usage error.
    EXPECT_EQ(queue.exitCode, 2);
    EXPECT_NE(queue.err.find("--model auto needs a printer that answers"), std::string::npos) << queue.err;
}

}  // namespace
}  // namespace corvane::test
