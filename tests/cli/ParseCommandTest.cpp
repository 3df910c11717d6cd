/*
 * Feeds listings to the parse commands, by file and by standard input, and checks the JSON that
 * comes back. Items are addressed by their fixed position in an array of 143, so the numbers in
 * the tests are indexes into the catalogue. RunJson covers runs that should succeed and returns
 * the parsed output; tests that care about the raw text or about failure call the program
 * directly. A line that is not recognised shows up as result 1 with exit code 0, whereas an
 * unusable argument or file exits with 2.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "CliRunner.h"

namespace corvane::test {
namespace {

using nlohmann::json;

const std::string PREFIX = "~!!\r\n\x02\x1b~A\r\n";

// A file in the test's temporary folder holding `bytes`.
std::string WriteTemporary(const std::string& name, const std::string& bytes) {
    // The process number keeps test processes that run at the same time from writing to each
    // other's files.
    const std::string path = testing::TempDir() + "/corvane-parse-" + std::to_string(getpid()) + "-" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Standard error has to stay empty as well, so a warning beside a correct result also fails the
// calling test.
json RunJson(const std::vector<std::string>& arguments, const std::string& input = {}) {
    const CliRun run = RunCorvaneCli(arguments, input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '\n');
    return json::parse(run.out);
}

TEST(ParseCommand, PrintsTheParseOfAFileInTheContractShape) {
    const std::string path = WriteTemporary(
        "load.prn",
        PREFIX + "PRINT DARKNESS\t:\t010\r\nVERTICAL POSITION\t:\t1.5\tMM\r\nNO SUCH\t:\tcaf\xe9\r\nEND\r\n");
    const CliRun run = RunCorvaneCli({"parse", path});
    // Removed before the checks, so that a failing assertion does not leave the file behind.
    std::remove(path.c_str());
    EXPECT_EQ(run.exitCode, 0);
    // The start of the raw text is compared because parsing sorts the keys and would hide a
    // changed order. The number is 5: two lines of prefix, two recognised commands, then NO SUCH.
    EXPECT_EQ(run.out.rfind("{\"result\":1,\"unrecognisedLineNumber\":\"5\",\"unrecognisedLineText\":", 0),
              0u)
        << run.out.substr(0, 120);
    const json result = json::parse(run.out);
    EXPECT_EQ(result["unrecognisedLineText"], "NO SUCH\t:\tcaf\u00e9");  // Latin-1 read, UTF-8 written
    ASSERT_EQ(result["items"].size(), 143u);
    // The value "010" comes back as "10", without its leading zero.
    EXPECT_EQ(
        result["items"][2],
        json::parse(R"({"selected":1,"value":"10","unit":"","invalid":0,"choiceIndex":0,"unitIndex":0})"));
    EXPECT_EQ(result["items"][7]["value"], "1.5");
    EXPECT_EQ(result["items"][7]["unitIndex"], 1);
    EXPECT_EQ(result["items"][0]["selected"], 0);
    // The 10 skips the text "items":[{ itself, leaving the first item's keys. The expected text is
    // 76 characters long, so the 90 taken are enough.
    const std::string keys = run.out.substr(run.out.find("\"items\":[{") + 10, 90);
    EXPECT_EQ(
        keys.rfind(
            "\"selected\":0,\"value\":\"\",\"unit\":\"\",\"invalid\":0,\"choiceIndex\":0,\"unitIndex\":0}",
            0),
        0u)
        << keys;
}

TEST(ParseCommand, ModeModelAndLanguageReachTheParser) {
    // Check mode reads from the first line and selects nothing.
    const json check = RunJson({"parse", "-", "--mode", "check"}, "PRINT DARKNESS\t:\t31\r\nEND\r\n");
    EXPECT_EQ(check["result"], 0);
    EXPECT_EQ(check["items"][2]["invalid"], 1);
    EXPECT_EQ(check["items"][2]["selected"], 0);
    // Check mode: both head-check resolutions at 203 dpi.
    const json heads = RunJson({"parse", "-", "--mode", "check"}, "HEAD CHECK STOP POS\t:\tDOT\t1000\r\n");
    EXPECT_EQ(heads["items"][130]["invalid"], 1);

    // One line, two outcomes: model 10, also called LP-500, knows the command, while for model 2
    // it is an unrecognised line.
    const std::string standby = PREFIX + "LCD STANDBY\t:\tON\r\nEND\r\n";
    EXPECT_EQ(RunJson({"parse", "-", "--model", "10"}, standby)["items"][28]["choiceIndex"], 1);
    EXPECT_EQ(RunJson({"parse", "-", "--model", "LP-500"}, standby)["result"], 0);
    EXPECT_EQ(RunJson({"parse", "-", "--model", "2"}, standby)["result"], 1);

    // The same word stands at a different place in each language's list of choices: index 3 in
    // English and 2 in Japanese.
    const std::string emulation = PREFIX + "EMULATION SELECT\t:\tDPP\r\n";
    EXPECT_EQ(RunJson({"parse", "-"}, emulation)["items"][33]["choiceIndex"], 3);
    EXPECT_EQ(RunJson({"parse", "-", "--japanese"}, emulation)["items"][33]["choiceIndex"], 2);
}

TEST(ParseCommand, ParsesTheComplete10Listing) {
    const json result =
        RunJson({"parse", std::string(CORVANE_TEST_DATA_DIR) + "/listings/lp500-all.prn", "--model", "10"});
    // A result of 0 means that no line of the whole listing went unrecognised.
    EXPECT_EQ(result["result"], 0);
    EXPECT_EQ(result["items"][51]["value"], "192.168.10.20");
}

TEST(ParseInformationCommand, FillsTheFourInformationItems) {
    // The literal is split after \xb5 because a hex escape takes in each hex digit that follows,
    // so a "1" right behind it would become part of the character.
    const json result = RunJson({"parse-information", "-"},
                                "Serial Number : SN\xb5"
                                "1\r\nPrint Counter Length 12.5 M\r\nCut Counter 9\r\n");
    EXPECT_EQ(result["result"], 0);
    EXPECT_EQ(result["unrecognisedLineNumber"], "");
    ASSERT_EQ(result["items"].size(), 143u);
    EXPECT_EQ(result["items"][139]["value"], "SN\u00b51");
    EXPECT_EQ(result["items"][140]["value"], "12.5 M");
    EXPECT_EQ(result["items"][141]["value"], "");
    // The input has no line for this item. It is still selected, with an empty value.
    EXPECT_EQ(result["items"][141]["selected"], 1);
    EXPECT_EQ(result["items"][142]["value"], "9");
    EXPECT_EQ(result["items"][0]["selected"], 0);
}

TEST(ParseCommand, UsageErrors) {
    // clang-format off
    const std::vector<std::vector<std::string>> cases = {
        {"parse"},
        {"parse", "/nonexistent/corvane/listing.prn"},
        {"parse", "-", "--mode", "send"},
        {"parse", "-", "--model", "12"},
        {"parse-information"},
        {"parse-information", "/nonexistent/corvane/answer.txt"},
        {"parse", CORVANE_TEST_DATA_DIR},
        {"parse-information", CORVANE_TEST_DATA_DIR},
    };
    // clang-format on
    for (const auto& arguments : cases) {
        const CliRun run = RunCorvaneCli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back();
        EXPECT_TRUE(run.out.empty()) << arguments.back();
        // Exactly one newline: one message, with no usage text after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
}  // namespace corvane::test
