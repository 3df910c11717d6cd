// What the parser does for the programs beyond corvane-cli's own uses: an option that needs
// another, headings of their own, values shown as they stand, a list of positionals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arguments/ArgumentParser.h"

namespace corvane::arguments {
namespace {

// The options are bound to the fields beside them, so the tests read the results from the same
// object they parsed with. Each parse here uses a new Program, which keeps one test's values out
// of the next.
struct Program {
    Command app{"prog", "A program."};
    bool pty = false;
    std::string link;
    long size = -1;
    std::vector<std::string> files;

    Program() {
        app.ShowDefaults();
        const Option& ptyOption = app.AddFlag("--pty", pty, "a terminal");
        app.AddOption("--link", link, "a link").Needs(ptyOption).TypeName("PATH");
        // 1L << 30 is 1073741824 and the range includes both ends, so 1073741825 is the first
        // value refused above it.
        app.AddOption("--size", size, "how big")
            .Check(NumberRange(0L, 1L << 30))
            .Group("Faults")
            .TypeName("N");
        app.AddOption("FILE", files, "files");
    }

    // The error text, or "" when the words were taken.
    std::string Parse(std::vector<std::string> words) {
        // The parser expects the program's name at argv[0]. It goes in before any pointer is
        // taken, since an insert can move the strings.
        words.insert(words.begin(), "prog");
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        return app.Parse(static_cast<int>(argv.size()), argv.data()).why;
    }
};

TEST(ArgumentParser, AnOptionThatNeedsAnotherIsRefusedAlone) {
    EXPECT_EQ(Program().Parse({"--link", "x"}), "--link requires --pty");
    Program both;
    // The needed flag comes after the option that needs it, so the order of the words must not
    // matter.
    EXPECT_EQ(both.Parse({"--link", "x", "--pty"}), "");
    EXPECT_EQ(both.link, "x");
    EXPECT_TRUE(both.pty);
}

TEST(ArgumentParser, WordsReachTheirOptionsAndPositionals) {
    Program program;
    // 0x10 is read as hexadecimal 16, "[b,c]" splits into two files, and after "--" the word
    // "--pty" is a file, which leaves the flag false.
    EXPECT_EQ(program.Parse({"a", "--size=0x10", "[b,c]", "--", "--pty"}), "");
    EXPECT_EQ(program.size, 16);
    EXPECT_FALSE(program.pty);
    EXPECT_EQ(program.files, (std::vector<std::string>{"a", "b", "c", "--pty"}));
    EXPECT_EQ(Program().Parse({"--size", "1073741825"}),
              "--size: Value 1073741825 not in range 0 to 1073741824");
    EXPECT_EQ(Program().Parse({"--size"}), "--size: 1 required N:INT in [0 - 1073741824] missing");
    // Two things are wrong with these words, and the repeated --size is the one reported, not the
    // flag's odd value.
    EXPECT_EQ(Program().Parse({"--pty=2x", "--size", "1", "--size", "2"}),
              "--size: At Most 1 required but received 2");
}

TEST(ArgumentParser, TheHelpShowsHeadingsDefaultsAndNeeds) {
    // The default -1 is shown although it lies outside the range: the check is for words given,
    // not for the starting value.
    EXPECT_EQ(Program().app.Help(),
              "A program.\n"
              "Usage: prog [OPTIONS] [FILE...]\n"
              "\n"
              "Positionals:\n"
              "  FILE TEXT=[] ...            files\n"
              "\n"
              "Options:\n"
              "  -h,--help                   Print this help message and exit\n"
              "  --pty                       a terminal\n"
              "  --link PATH Needs: --pty    a link\n"
              "\n"
              "\n"
              "Faults:\n"
              "  --size N:INT in [0 - 1073741824]=-1\n"
              "                              how big\n"
              "\n");
}

}  // namespace
}  // namespace corvane::arguments
