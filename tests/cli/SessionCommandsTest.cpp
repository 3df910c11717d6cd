/*
 * Runs the defaults, show and check commands through RunCorvaneCli and compares the exit code,
 * stdout and stderr of each run with exact expectations. Stdout carries the result (a preset, the
 * pages as JSON, or an export), while stderr carries the messages meant for a person. The tests
 * expect 0 for success, 1 when a file or its contents stop the command, and 2 when the arguments
 * themselves are refused. Input files are built from the command prefix, label rows and a closing
 * END, so that a test can predict the line number quoted in an error.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "CliRunner.h"
#include "protocol/WireConstants.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

const std::string PREFIX(COMMAND_PREFIX);

class SessionCommandsTest : public ::testing::Test {
protected:
    // Returns the path of the written file. Using a name twice gives the same path with the new
    // bytes, which the table in CheckStopsWhereTheFlowsStop depends on.
    std::string File(const std::string& name, const std::string& bytes) const {
        return m_temp.File(name, bytes);
    }
    static std::string Read(const std::string& path) { return ReadWholeFile(path); }
    // Must stay declared before m_folder: members are initialised in declaration order, and
    // m_folder is built from this folder's path.
    const TempFolder m_temp{"corvane-cli"};
    const std::string m_folder = m_temp.Path() + "/";
};

TEST_F(SessionCommandsTest, DefaultsPrintsThePresetOfAFirstRun) {
    const CliRun run = RunCorvaneCli({"defaults", "--model", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty());
    EXPECT_EQ(run.out.substr(0, PREFIX.size()), PREFIX);
    // END with its CR LF is five characters, so this compares the very end of the output.
    EXPECT_EQ(run.out.substr(run.out.size() - 5), "END\r\n");
    // The leading line break and the tabs around the colon pin a whole label at the start of a
    // row, not a mention inside another row.
    EXPECT_NE(run.out.find("\r\nHOST NAME\t:\t"), std::string::npos);
    EXPECT_NE(run.out.find("\r\nTHROUGH SENSOR POSITION\t:\t"), std::string::npos)
        << "Advanced rows without --advanced";
    EXPECT_EQ(run.out.find("WLAN PSK"), std::string::npos);
    EXPECT_EQ(run.out.find("EAP PASSWORD"), std::string::npos);

    const std::string out = m_folder + "preset.ini";
    const CliRun toFile = RunCorvaneCli({"defaults", "--model", "10", "-o", out});
    EXPECT_EQ(toFile.exitCode, 0);
    EXPECT_TRUE(toFile.out.empty());
    EXPECT_EQ(Read(out), run.out);

    EXPECT_NE(RunCorvaneCli({"defaults", "--model", "0"}).out, run.out);
    // A regular file stands where a folder is needed, so the output cannot be created even when
    // the tests run as root, whom permission bits would not stop.
    const CliRun unwritable = RunCorvaneCli({"defaults", "-o", File("plain", "x") + "/preset.ini"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_FALSE(unwritable.err.empty());
}

TEST_F(SessionCommandsTest, TheJapaneseInterfaceTakesEvenModelNumbersAndNativeNames) {
    const CliRun byNumber = RunCorvaneCli({"defaults", "--japanese", "--model", "2"});
    const CliRun byName = RunCorvaneCli({"defaults", "--japanese", "--model", "LP-200"});
    ASSERT_EQ(byNumber.exitCode, 0) << byNumber.err;
    EXPECT_EQ(byNumber.out, byName.out);
    // Only the number differs from the accepted run above: 2 is taken and 3 is refused as a bad
    // argument, not as a failed command.
    EXPECT_EQ(RunCorvaneCli({"defaults", "--japanese", "--model", "3"}).exitCode, 2);
    EXPECT_EQ(
        RunCorvaneCli({"defaults", "--japanese", "--model", "LP-200Z (Zebra\u00AE Emulation)"}).exitCode, 2);

    // Japanese texts on stderr, and the Japanese resource number in the JSON.
    const CliRun missing = RunCorvaneCli({"show", m_folder + "missing.prn", "--japanese"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "code : 20\r\nファイル入力エラーです。ファイルを確認してください。\n" + m_folder +
                               "missing.prn：No such file or directory\n")
        << "the reason in Japanese too";
    // Messages carry two numbers: the text shows code 20, the JSON gives 205. The JSON is printed
    // on stdout even though the file could not be read.
    EXPECT_EQ(nlohmann::json::parse(missing.out)["messages"][0]["number"], 205);
}

TEST_F(SessionCommandsTest, ShowPrintsEveryRowOfBothPages) {
    const std::string file =
        File("a.prn", PREFIX + "PRINT DARKNESS\t:\t21\r\nIPV4 ADDRESS\t:\t10,1,2,3\r\nEND\r\n");
    const CliRun run = RunCorvaneCli({"show", file, "--json", "--model", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty());
    ASSERT_EQ(run.out.back(), '\n');
    // rfind with position 0 is a starts-with test. It looks at the raw text because parsing loses
    // the printed key order: nlohmann::json sorts the keys of an object.
    EXPECT_EQ(
        run.out.rfind(
            "{\"messages\":[],\"standard\":[{\"row\":0,\"entry\":0,\"enabled\":true,\"checked\":false,\"list\":[",
            0),
        0u)
        << run.out.substr(0, 200);
    const nlohmann::json json = nlohmann::json::parse(run.out);
    ASSERT_EQ(json["standard"].size(), 93u);
    ASSERT_EQ(json["advanced"].size(), 46u);
    const nlohmann::json& darkness = json["standard"][2];
    // The whole row is compared, so a field added to the JSON fails here. Keys appear
    // alphabetically because dump writes them sorted.
    EXPECT_EQ(
        darkness.dump(),
        R"({"checked":true,"choice":-1,"enabled":true,"entry":2,"ip":null,"list":null,"range":[0,30],"row":2,"text":"21","unit":-1})");
    const nlohmann::json& address = json["standard"][51];
    // The file separates the address parts with commas, 10,1,2,3, and the JSON with dots. An
    // address row uses ip and leaves text null.
    EXPECT_EQ(address["ip"], "10.1.2.3");
    EXPECT_EQ(address["text"], nullptr);
    EXPECT_TRUE(address["checked"]);
    const nlohmann::json& mediaLength = json["standard"][6];
    EXPECT_EQ(mediaLength["unit"], 0);
    EXPECT_EQ(mediaLength["text"], "4.00");
    // The file has no item for this row, so it stays unticked; rows 2 and 51, which it does set,
    // are ticked.
    EXPECT_FALSE(json["standard"][1]["checked"]);
    // Entry numbers run on across the pages: the Standard page has 93 rows, starting at entry 0,
    // so the Advanced page starts at 93.
    EXPECT_EQ(json["advanced"][0]["entry"], 93);
}

TEST_F(SessionCommandsTest, ShowReportsEveryMessageAndStillPrintsThePages) {
    const std::string faulty = File("f.prn", PREFIX + "PRINT DARKNESS\t:\t21\r\nBOGUS\r\nEND\r\n");
    const CliRun declined = RunCorvaneCli({"show", faulty});
    EXPECT_EQ(declined.exitCode, 1);
    const std::string question =
        "code : 21\r\nInvalid data error. Are you sure to continue to import?\r\n4:BOGUS";
    EXPECT_EQ(declined.err,
              question + "\n(answered No: not asked when not on a terminal; give --yes to answer Yes)\n")
        << "not asked: stdin is no terminal";
    nlohmann::json json = nlohmann::json::parse(declined.out);
    // The doubled backslashes leave \r\n as JSON escapes for the parser to turn into real line
    // breaks; raw ones inside a JSON string would be a parse error.
    EXPECT_EQ(json["messages"],
              nlohmann::json::parse(
                  R"([{"number":206,"text":")" +
                  std::string(
                      "code : 21\\r\\nInvalid data error. Are you sure to continue to import?\\r\\n4:BOGUS") +
                  "\"}]"));
    EXPECT_EQ(json["standard"][2]["text"], "10") << "declined: the pages keep the defaults";

    const CliRun accepted = RunCorvaneCli({"show", faulty, "--yes"});
    EXPECT_EQ(accepted.exitCode, 0) << "an accepted question is no error";
    json = nlohmann::json::parse(accepted.out);
    // With the question accepted, only the unknown line is dropped and the valid 21 is imported.
    EXPECT_EQ(json["standard"][2]["text"], "21");

    const CliRun invalid =
        RunCorvaneCli({"show", File("i.prn", PREFIX + "PRINT DARKNESS\t:\t99\r\nEND\r\n")});
    EXPECT_EQ(invalid.exitCode, 1);
    EXPECT_EQ(invalid.err,
              "code : 23\r\nError. Please check the item(s) in red.\nPRINT DARKNESS \"99\": 0 to 30\n");
    json = nlohmann::json::parse(invalid.out);
    EXPECT_EQ(json["messages"][0]["number"], 210);
    // 99 is outside 0 to 30, so the value is blanked, yet the row stays ticked and is reported as
    // the one to correct.
    EXPECT_EQ(json["standard"][2]["text"], "");
    EXPECT_TRUE(json["standard"][2]["checked"]);

    EXPECT_EQ(RunCorvaneCli({"show", "--json"}).exitCode, 2);
}

TEST_F(SessionCommandsTest, AQuotedLineReachesTheTerminalDefused) {
    // Latin-1 bytes become UTF-8; a control character is shown, not obeyed.
    const std::string file = File("e.prn", PREFIX + "caf\xE9\x1B[2J\r\nEND\r\n");
    const CliRun run = RunCorvaneCli({"show", file});
    EXPECT_EQ(run.exitCode, 1);
    // On stderr the escape byte has become the four visible characters \x1b, so the terminal does
    // not clear its screen.
    EXPECT_EQ(
        run.err,
        "code : 21\r\nInvalid data error. Are you sure to continue to import?\r\n3:caf\u00E9\\x1b[2J\n(answered No: not asked when not on a terminal; give --yes to answer Yes)\n");
    const nlohmann::json json = nlohmann::json::parse(run.out);
    // The JSON keeps the real escape character. Parsing succeeds only because it was written
    // escaped, as the parser rejects raw control characters in strings.
    EXPECT_EQ(json["messages"][0]["text"],
              "code : 21\r\nInvalid data error. Are you sure to continue to import?\r\n3:caf\u00E9\x1B[2J");
}

TEST_F(SessionCommandsTest, CheckExportsTheImportedItemsAgain) {
    const std::string bytes = PREFIX + "PRINT DARKNESS\t:\t21\r\nIPV4 ADDRESS\t:\t10,1,2,3\r\nEND\r\n";
    const std::string file = File("a.prn", bytes);
    const CliRun run = RunCorvaneCli({"check", file, "--model", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The export holds just the two imported items, byte for byte, not the other rows of the
    // preset.
    EXPECT_EQ(run.out, bytes);

    const std::string out = m_folder + "out.prn";
    const CliRun toFile = RunCorvaneCli({"check", file, "--model", "10", "-o", out});
    EXPECT_EQ(toFile.exitCode, 0);
    EXPECT_TRUE(toFile.out.empty());
    EXPECT_EQ(Read(out), bytes);

    // An Advanced item takes part only once the Advanced rows are unlocked; until then the
    // file is refused rather than exported without it.
    const std::string advanced =
        File("adv.prn", PREFIX + "PRINT DARKNESS\t:\t21\r\nMACH TEAR POS\t:\t10\r\nEND\r\n");
    const CliRun locked = RunCorvaneCli({"check", advanced});
    EXPECT_EQ(locked.exitCode, 1) << locked.err;
    EXPECT_EQ(locked.out, "");
    const CliRun unlocked = RunCorvaneCli({"check", advanced, "--advanced"});
    ASSERT_EQ(unlocked.exitCode, 0) << unlocked.err;
    EXPECT_NE(unlocked.out.find("MACH TEAR POS"), std::string::npos);
}

TEST_F(SessionCommandsTest, CheckStopsWhereTheFlowsStop) {
    // clang-format off
    const std::string nothingTicked = "code : 24\r\nPlease select item(s) to configure.\n"
                                      "no row of the Standard page is ticked (the Advanced page takes part only once unlocked)\n";
    // File is called here only for the path that the message quotes; the loop later writes each
    // case's bytes to that same c.prn. With --yes the BOGUS file passes the question but leaves
    // nothing ticked, so a second message follows.
    const struct {
        std::string bytes;
        std::vector<std::string> flags;
        std::string err;
    } cases[] = {
        {"not a settings file", {}, "code : 20\r\nImport error. Please check the file.\n" + File("c.prn", "") +
                                    ": not a settings file (it must begin with the two prefix lines)\n"},
        {PREFIX + "END\r\n", {}, nothingTicked},
        {PREFIX + "BOGUS\r\nEND\r\n", {}, "code : 21\r\nInvalid data error. Are you sure to continue to import?\r\n3:BOGUS\n(answered No: not asked when not on a terminal; give --yes to answer Yes)\n"},
        {PREFIX + "BOGUS\r\nEND\r\n", {"--yes"},
         "code : 21\r\nInvalid data error. Are you sure to continue to import?\r\n3:BOGUS\n"
         "(answered Yes: --yes)\n" + nothingTicked},
        {PREFIX + "END\r\n", {"--advanced"}, "code : 24\r\nPlease select item(s) to configure.\n"
                                               "no row of the Standard or Advanced page is ticked\n"},
    };
    // clang-format on
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"check", File("c.prn", c.bytes)};
        arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
        const CliRun run = RunCorvaneCli(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err) << c.bytes;
        // A stopped check leaves stdout empty, so a redirected export never holds part of a file.
        EXPECT_TRUE(run.out.empty());
    }
    // Standard input is named so, not by the path it is read through.
    const CliRun piped = RunCorvaneCli({"check", "-"}, "not a settings file");
    EXPECT_EQ(piped.exitCode, 1);
    // The same refusal as in the first table case, with the name as the only difference.
    EXPECT_EQ(piped.err,
              "code : 20\r\nImport error. Please check the file.\n"
              "standard input: not a settings file (it must begin with the two prefix lines)\n");
}

}  // namespace
}  // namespace corvane::test
