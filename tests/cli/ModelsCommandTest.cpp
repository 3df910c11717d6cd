#include <gtest/gtest.h>

#include "CliRunner.h"

namespace corvane::test {

TEST(ModelsCommand, ListsTheModelListInBothLanguages) {
    const CliRun english = RunCorvaneCli({"models"});
    EXPECT_EQ(english.exitCode, 0);
    EXPECT_EQ(
        english.out,
        "0\tLP-100\n1\tLP-100Z (Zebra\u00AE Emulation)\n2\tLP-200\n3\tLP-200Z (Zebra\u00AE Emulation)\n"
        "4\tLP-300\n5\tLP-300Z (Zebra\u00AE Emulation)\n6\tLP-400\n7\tLP-400Z (Zebra\u00AE Emulation)\n"
        "8\tLP-350\n9\tLP-350Z (Zebra\u00AE Emulation)\n10\tLP-500\n11\tLP-500Z (Zebra\u00AE Emulation)\n");
    const CliRun japanese = RunCorvaneCli({"models", "--japanese"});
    EXPECT_EQ(japanese.exitCode, 0);
    EXPECT_EQ(japanese.out, "0\tLP-100\n2\tLP-200\n4\tLP-300\n6\tLP-400\n8\tLP-350\n10\tLP-500\n");
}

TEST(ModelsCommand, UsageErrorsExitWithTwoAndOneLine) {
    // clang-format off
    const std::vector<std::vector<std::string>> cases = {
        {"models", "--no-such-option"},
        {"models", "--model", "12"},
        {"models", "--model", "LP-999"},
        {"models", "--model", "1", "--japanese"},
        {"models", "--model", "LP-100Z (Zebra\u00AE Emulation)", "--japanese"},
        {},
        {"no-such-command"},
    };
    // clang-format on
    for (const auto& arguments : cases) {
        const CliRun run = RunCorvaneCli(arguments);
        SCOPED_TRACE(arguments.empty() ? std::string("(none)") : arguments.back());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

TEST(ModelsCommand, AcceptsModelsByNameAndNumber) {
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"models", "--model", "11"},
                                               {"models", "--model", "LP-500Z (Zebra\u00AE Emulation)"},
                                               {"models", "--japanese", "--model", "10"},
                                               {"models", "--japanese", "--model", "LP-350"}}) {
        EXPECT_EQ(RunCorvaneCli(arguments).exitCode, 0) << arguments.back();
    }
}

}  // namespace corvane::test
