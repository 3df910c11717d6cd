// How corvane-cli reads the words of its command line, as scripts rely on: the parser's own
// error texts, options with their values in each spelling, "--", flags given a value, and the
// layout of a command's help.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

std::string Label(const std::vector<std::string>& arguments) {
    std::string label;
    for (const std::string& argument : arguments) label += "[" + argument + "] ";
    return label;
}

// Each is refused with exit 2 and exactly this line on stderr.
TEST(CommandLineWords, TheParsersRefusalsAreWordedAsBefore) {
    const TempFolder temp("corvane-cli-words");
    const std::string file = temp.File("in.prn", "x");
    const std::string hint = " (corvane-cli send --help lists its options)";
    // clang-format off
    const struct {
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {{"send", file, "--model"}, "--model: 1 required M missing" + hint},
        {{"parse", file, "--mode"}, "--mode: 1 required TEXT:{load,check} missing (corvane-cli parse --help lists its options)"},
        {{"send", file, "--jobs", "abc"}, "--jobs: Value abc not in range 1 to 1024" + hint},
        {{"send", file, "--jobs", "1025"}, "--jobs: Value 1025 not in range 1 to 1024" + hint},
        {{"send", file, "--answer-time", "-1"}, "--answer-time: Value -1 not in range 100 to 60000" + hint},
        {{"receive", "--scope", "some"},
         "--scope: some not in {advanced,all,information,standard} (corvane-cli receive --help lists its options)"},
        {{"send", file, "--model", "1", "--model", "2"}, "--model: At Most 1 required but received 2" + hint},
        {{"send", file, "--yes=maybe"}, "Could not convert: --yes = maybe" + hint},
        {{"send", file, "--yes=perhaps", "--yes=so"}, "Could not convert: --yes = perhaps,so" + hint},
        // The words no option or positional took, the last one first.
        {{"diff", file, file, "c", "d"}, "The following arguments were not expected: d c (corvane-cli diff --help lists its options)"},
        {{"models", "-x"}, "The following argument was not expected: -x (corvane-cli models --help lists its options)"},
        {{"models", "--", "--yes"}, "The following argument was not expected: --yes (corvane-cli models --help lists its options)"},
        {{"--json", "models"}, "{\"error\":\"The following argument was not expected: --json (corvane-cli models --help lists its options)\"}"},
        {{"--", "models"}, "A subcommand is required"},
        {{"receive", "--net", "127.0.0.1"}, "--scope is required (corvane-cli receive --help lists its options)"},
        {{"set"}, "ARGUMENTS is required (corvane-cli set --help lists its options)"},
        // A range is checked before the help is given.
        {{"send", "--help", "--jobs", "0"}, "--jobs: Value 0 not in range 1 to 1024" + hint},
    };
    // clang-format on
    for (const auto& c : cases) {
        const CliRun run = RunCorvaneCli(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << Label(c.arguments);
        EXPECT_EQ(run.out, "") << Label(c.arguments);
        EXPECT_EQ(run.err, (c.said.front() == '{' ? "" : "corvane-cli: ") + c.said + "\n")
            << Label(c.arguments);
    }
}

// Every spelling of an option's value reaches the option; a value may begin with "-", and a
// flag takes false as a value.
TEST(CommandLineWords, ValuesReachTheirOptionsInEverySpelling) {
    const TempFolder temp("corvane-cli-spellings");
    const std::string listed = RunCorvaneCli({"models"}).out;
    ASSERT_NE(listed.find("LP-500"), std::string::npos);
    const std::string out = temp.Path() + "/models.txt";
    const std::string dashed = temp.Path() + "/-models.txt";
    const struct {
        std::vector<std::string> arguments;
        std::string written;  // the file -o names, or "" for stdout
    } cases[] = {
        {{"models", "-o", out}, out},
        {{"models", "-o" + out}, out},
        {{"models", "--json=false", "-o", out}, out},
        {{"models", "-o", dashed}, dashed},
        {{"models", "-o", "-"}, ""},
        {{"models", "--json=no"}, ""},
    };
    for (const auto& c : cases) {
        std::remove(out.c_str());
        std::remove(dashed.c_str());
        const CliRun run = RunCorvaneCli(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << Label(c.arguments) << run.err;
        EXPECT_EQ(c.written.empty() ? run.out : ReadWholeFile(c.written), listed) << Label(c.arguments);
    }
    const CliRun json = RunCorvaneCli({"models", "--json=yes", "--json"});
    EXPECT_EQ(json.out.rfind("{\"models\":", 0), 0u) << json.out;
    // After "--" a word that looks like an option is a positional.
    const CliRun set = RunCorvaneCli({"set", "--", "--x=1"});
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_NE(set.err.find("no item is called --x"), std::string::npos) << set.err;
}

TEST(CommandLineWords, ACommandsHelpListsPositionalsThenOptionsInAColumn) {
    const CliRun run = RunCorvaneCli({"parse", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out,
        "Run the listing parser over FILE and print the items as JSON\n"
        "Usage: corvane-cli parse [OPTIONS] FILE\n"
        "\n"
        "Positionals:\n"
        "  FILE TEXT REQUIRED        Listing or settings file; - reads standard input\n"
        "\n"
        "Options:\n"
        "  -h,--help                 Print this help message and exit\n"
        "  --mode TEXT:{load,check}  load (skips two prefix lines, selects items) or check; default load\n"
        "  --model M                 Printer model: a number 0-11, a name as `models` lists it or its short "
        "name (LP-100Z); default 0\n"
        "  --japanese                Japanese interface: six native models, Japanese texts\n"
        "  --json                    Print the result, and errors on stderr, as JSON\n"
        "  -o FILE                   Write the result to FILE (- for stdout)\n"
        "\n"
        "Exit codes: 0 done; 1 a numbered error, a declined question or a refused file; 2 a usage error.\n");
    // A name wider than the column has its description on the next line; a list shows "...".
    const std::string set = RunCorvaneCli({"set", "--help"}).out;
    EXPECT_NE(set.find("Usage: corvane-cli set [OPTIONS] ARGUMENTS...\n"), std::string::npos) << set;
    EXPECT_NE(
        set.find("  ARGUMENTS [FILE] NAME=VALUE... ... REQUIRED\n                            An optional"),
        std::string::npos)
        << set;
    EXPECT_NE(
        RunCorvaneCli({"send", "--help"}).out.find("Usage: corvane-cli send [OPTIONS] FILE [TARGET...]\n"),
        std::string::npos);
    // Asked before the command, the help is still the command's.
    EXPECT_EQ(RunCorvaneCli({"--help", "parse"}).out, run.out);
}

}  // namespace
}  // namespace corvane::test
