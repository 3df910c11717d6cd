/*
 * Runs the command-line program as a child process and checks how it lists models and how it picks
 * one from a number, a full name or a short name. The English list has the numbers 0 to 11, while
 * the Japanese one keeps the even numbers and so drops the emulation variants. Name lookups are
 * tested indirectly: the defaults printed for a number serve as the reference, and each spelling
 * of the same model has to give identical bytes. Arguments that do not resolve have to exit with 2
 * and leave standard output empty.
 */
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace corvane::test {

TEST(ModelsCommand, ListsTheModelListInBothLanguages) {
    const CliRun english = RunCorvaneCli({"models"});
    EXPECT_EQ(english.exitCode, 0);
    EXPECT_EQ(
        english.out,
        "0\tLP-100\n1\tLP-100Z (Zebra\u00AE Emulation)\n2\tLP-200\n3\tLP-200Z (Zebra\u00AE Emulation)\n"
        "4\tLP-300\n5\tLP-300Z (Zebra\u00AE Emulation)\n6\tLP-400\n7\tLP-400Z (Zebra\u00AE Emulation)\n"
        "8\tLP-350\n9\tLP-350Z (Zebra\u00AE Emulation)\n10\tLP-500\n11\tLP-500Z (Zebra\u00AE Emulation)\n");
    // The numbers are not closed up when the odd models drop out: LP-200 stays 2 in both
    // languages, so a number means the same model with or without --japanese.
    const CliRun japanese = RunCorvaneCli({"models", "--japanese"});
    EXPECT_EQ(japanese.exitCode, 0);
    EXPECT_EQ(japanese.out, "0\tLP-100\n2\tLP-200\n4\tLP-300\n6\tLP-400\n8\tLP-350\n10\tLP-500\n");
}

// Three of the cases name a model that exists in one language or not at all: 1 and LP-100Z are
// odd-numbered, hence refused with --japanese, and LP-100Y is in neither list.
TEST(ModelsCommand, UsageErrorsExitWithTwoAndOneLine) {
    // clang-format off
    const std::vector<std::vector<std::string>> cases = {
        {"models", "--no-such-option"},
        {"models", "--model", "12"},
        {"models", "--model", "LP-999"},
        {"defaults", "--model", "1", "--japanese"},
        {"defaults", "--model", "LP-100Z (Zebra\u00AE Emulation)", "--japanese"},
        {"defaults", "--model", "LP-100Y"},
        {"no-such-command"},
    };
    // clang-format on
    for (const auto& arguments : cases) {
        const CliRun run = RunCorvaneCli(arguments);
        SCOPED_TRACE(arguments.empty() ? std::string("(none)") : arguments.back());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        // Fatal, since size() - 1 below would wrap around on an empty string.
        ASSERT_FALSE(run.err.empty());
        // The first newline has to be the last character, which proves both that the message is
        // one line and that the line is ended.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

TEST(ModelsCommand, AcceptsModelsByNameShortNameAndNumber) {
    const std::string lp500z = RunCorvaneCli({"defaults", "--model", "11"}).out;
    // An empty reference would let the comparisons below pass for names that print nothing to
    // standard output.
    ASSERT_FALSE(lp500z.empty());
    for (const char* name : {"LP-500Z (Zebra\u00AE Emulation)", "LP-500Z", "lp-500z"})
        EXPECT_EQ(RunCorvaneCli({"defaults", "--model", name}).out, lp500z) << name;
    const std::string lp350 = RunCorvaneCli({"defaults", "--japanese", "--model", "8"}).out;
    ASSERT_FALSE(lp350.empty());
    for (const char* name : {"LP-350", "lp-350"})
        EXPECT_EQ(RunCorvaneCli({"defaults", "--japanese", "--model", name}).out, lp350) << name;
    // 9 is a valid number in English, so the message has to explain the rule for Japanese and not
    // merely call the model unknown.
    const CliRun odd = RunCorvaneCli({"defaults", "--japanese", "--model", "9"});
    EXPECT_EQ(odd.exitCode, 2);
    EXPECT_NE(odd.err.find("only the even numbers"), std::string::npos) << odd.err;
}

TEST(ModelsCommand, JsonAndOutputFile) {
    const CliRun json = RunCorvaneCli({"models", "--japanese", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    // Compared as raw text, so the order of the keys, the lack of spaces and the closing newline
    // are all part of what is checked.
    EXPECT_EQ(
        json.out,
        R"({"models":[{"model":0,"name":"LP-100"},{"model":2,"name":"LP-200"},{"model":4,"name":"LP-300"},)"
        R"({"model":6,"name":"LP-400"},{"model":8,"name":"LP-350"},{"model":10,"name":"LP-500"}]})"
        "\n");
    const TempFolder temp("corvane-models");
    const std::string out = temp.Path() + "/models.txt";
    const CliRun toFile = RunCorvaneCli({"models", "-o", out});
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    // The file has to hold the same bytes that go to standard output when no -o is given.
    EXPECT_EQ(ReadWholeFile(out), RunCorvaneCli({"models"}).out);
}

}  // namespace corvane::test
