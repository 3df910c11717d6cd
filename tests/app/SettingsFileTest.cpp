/*
 * Checks the steps that turn a settings file into command text: normalising line ends, aligning
 * the prefix lines, reading under a size limit and splitting a chosen path. The tables compare
 * exact bytes and report a failure through PrintToString, which makes control characters visible.
 * The reading test makes its files in a temporary folder of its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/SettingsFile.h"
#include "protocol/WireConstants.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

TEST(SettingsFile, LinesEndInLfOrCrLfAndGetCrLf) {
    // clang-format off
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"a\nb", "a\r\nb\r\n"},          // a last line without an end counts
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb\n", "a\rb\r\n"},          // a lone CR stays inside the line
        {"a\r", "a\r\r\n"},
        {"a\r\r\n", "a\r\r\n"},
        {"\n\n", "\r\n\r\n"},            // empty lines are lines
        {std::string("x\0y\n", 4), std::string("x\0y\r\n", 5)},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Starting from non-empty text shows that lines are appended: "a\nb" must give
        // "kepta\r\nb\r\n".
        std::string text = "kept";
        AppendAsCrLfLines(c.bytes, text);
        EXPECT_EQ(text, "kept" + c.text) << testing::PrintToString(c.bytes);
    }
}

TEST(SettingsFile, PrefixLinesAreAlignedToTwo) {
    const std::string tilde(PREFIX_TILDE_LINE), esc(PREFIX_ESC_LINE), whole(COMMAND_PREFIX);
    // clang-format off
    const struct {
        std::string text;
        // Line ends put in front: 0 for the whole prefix, 1 when a single prefix line opens the
        // text, and no value when neither does, which leaves the text unchanged.
        std::optional<int> shift;
        std::string aligned;
    } cases[] = {
        {whole + "END\r\n", 0, whole + "END\r\n"},
        {tilde + "END\r\n", 1, "\r\n" + tilde + "END\r\n"},
        {esc + "END\r\n", 1, "\r\n" + esc + "END\r\n"},
        {esc + tilde, 1, "\r\n" + esc + tilde},
        {"~!!\n", std::nullopt, "~!!\n"},
        {"X" + whole, std::nullopt, "X" + whole},
        {"", std::nullopt, ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(AlignPrefixLines(text), c.shift) << testing::PrintToString(c.text);
        EXPECT_EQ(text, c.aligned);
    }
}

TEST(SettingsFile, ReadsFilesUpToOneMebibyte) {
    const test::TempFolder temp("corvane-settings");
    const std::filesystem::path folder = temp.Path();
    const auto write = [&](const char* name, size_t size) {
        test::WriteWholeFile(folder / name, std::string(size, 'A'));
        return (folder / name).string();
    };
    std::string text;
    EXPECT_EQ(AppendSettingsLines(write("limit.prn", MAX_SETTINGS_FILE_BYTES), text), SettingsReadResult::Ok);
    // The file is one line without an end, so the text gains CR LF; the limit counts the file's
    // bytes, not the text's.
    EXPECT_EQ(text.size(), MAX_SETTINGS_FILE_BYTES + 2);
    // Cleared so that the last check proves the three refusals added nothing.
    text.clear();
    EXPECT_EQ(AppendSettingsLines(write("over.prn", MAX_SETTINGS_FILE_BYTES + 1), text),
              SettingsReadResult::TooLarge);
    EXPECT_EQ(AppendSettingsLines((folder / "missing.prn").string(), text), SettingsReadResult::CannotOpen);
    EXPECT_EQ(AppendSettingsLines(folder.string(), text), SettingsReadResult::CannotOpen);
    EXPECT_TRUE(text.empty());
}

TEST(SettingsFile, ChosenPathSplitsAtTheLastSlash) {
    // The folder keeps its slash, so folder + fileName gives the chosen path back.
    EXPECT_EQ(SplitChosenPath("/home/op/labels/a.prn").folder, "/home/op/labels/");
    EXPECT_EQ(SplitChosenPath("/home/op/labels/a.prn").fileName, "a.prn");
    EXPECT_EQ(SplitChosenPath("a.prn").folder, "");
    EXPECT_EQ(SplitChosenPath("a.prn").fileName, "a.prn");
}

}  // namespace
}  // namespace corvane
