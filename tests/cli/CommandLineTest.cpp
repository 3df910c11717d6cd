// What corvane-cli says about its own command line: help, version, mistyped commands, and
// the options and values it refuses up front (exit 2) instead of failing later.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRunner.h"
#include "protocol/WireConstants.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

// The commands the help must list, each expected there at the start of an indented line.
const std::vector<std::string> COMMANDS = {
    "models", "ports", "defaults", "show", "check", "parse", "parse-information", "send", "receive"};

// Joins the arguments with blanks to name the failing case in a message; it is not quoted for a
// shell.
std::string Label(const std::vector<std::string>& arguments) {
    std::string label;
    for (const std::string& argument : arguments) label += argument + " ";
    return label;
}

TEST(CommandLine, HelpListsTheCommandsTheirOptionsAndTheExitCodes) {
    // Without arguments the list is an error message, so it goes to stderr with exit code 2; when
    // asked for, it goes to stdout with 0.
    const CliRun alone = RunCorvaneCli({});
    EXPECT_EQ(alone.exitCode, 2);
    const CliRun help = RunCorvaneCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, alone.err) << "alone, the same list on stderr";
    // The line break and indent before the name and the blank after it make the match exact:
    // "parse" is not satisfied by the line for "parse-information".
    for (const std::string& command : COMMANDS)
        EXPECT_NE(help.out.find("\n  " + command + " "), std::string::npos) << command;
    EXPECT_NE(help.out.find("Exit codes: 0 done; 1 "), std::string::npos);

    const CliRun send = RunCorvaneCli({"send", "--help"});
    EXPECT_EQ(send.exitCode, 0);
    // Besides option names, the list holds pieces of the explanations, so the letters for parity
    // and flow have to stay documented too.
    for (const char* option :
         {"--net", "--serial", "--com-set", "--lpt", "--usb", "--driver", "--targets", "--jobs", "--model",
          "--japanese", "--advanced", "--yes", "--json", "--skip-unavailable", "--no-probe", "parity N/E/O",
          "flow X/H/N", "Exit codes"})
        EXPECT_NE(send.out.find(option), std::string::npos) << option;

    const CliRun version = RunCorvaneCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the program's name.
    EXPECT_EQ(version.out.rfind("corvane-cli ", 0), 0u);
    EXPECT_EQ(version.out.back(), '\n');
}

// A near miss gets a suggestion, as "model" is one letter short of "models"; a word close to no
// command is pointed to the help instead.
TEST(CommandLine, AnUnknownCommandIsNamedWithTheNearestOne) {
    // clang-format off
    const struct { const char* typed; const char* said; } cases[] = {
        {"recieve", "unknown command 'recieve'; did you mean 'receive'?"},
        {"snd", "unknown command 'snd'; did you mean 'send'?"},
        {"model", "unknown command 'model'; did you mean 'models'?"},
        {"frobnicate", "unknown command 'frobnicate' (corvane-cli --help lists the commands)"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The added --yes shows that the unknown command is reported, not an option that came with
        // it.
        const CliRun run = RunCorvaneCli({c.typed, "--yes"});
        EXPECT_EQ(run.exitCode, 2) << c.typed;
        EXPECT_EQ(run.err.rfind(std::string("corvane-cli: ") + c.said, 0), 0u) << run.err;
        // The first line break is also the last character, so the message is exactly one line.
        // Empty output would pass as well, both sides being npos, but the check above rules that
        // out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// Each command takes only the options it honours; values that cannot work are refused before
// anything runs, naming the value and what is allowed.
TEST(CommandLine, OptionsAndValuesThatCannotWorkAreUsageErrors) {
    const TempFolder temp("corvane-cli-usage");
    const std::string file =
        temp.File("in.prn", std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t14\r\nEND\r\n");
    const std::string badTargets = temp.File("targets.txt", "# printers\n127.0.0.1:9100\n\n10.0.0.1:99999\n");
    // clang-format off
    const struct {
        // The arguments as the program gets them, without a shell, so "12345 8 1 N X" stays one
        // argument.
        std::vector<std::string> arguments;
        std::string said;  // part of the one line on stderr
    } cases[] = {
        {{"models", "--model", "3"}, "--model"},
        {{"models", "--yes"}, "--yes"},
        {{"defaults", "--json"}, "--json"},
        {{"check", file, "--json"}, "--json"},
        {{"ports", "--model", "1"}, "--model"},
        {{"parse-information", file, "--model", "1"}, "--model"},
        {{"send", file, "--net", "127.0.0.1", "-o", "out"}, "-o"},
        {{"receive", "--scope", "all", "--net", "127.0.0.1", "--skip-unavailable"}, "--skip-unavailable"},
        {{"send", file, "--net", "127.0.0.1:99999"}, "--net 127.0.0.1:99999: the port must be a number 1-65535"},
        {{"send", file, "--net", "127.0.0.1:0"}, "the port must be a number 1-65535"},
        {{"send", file, "--net", "[::1]:0"}, "the port must be a number 1-65535"},
        {{"send", file, "--net", "[printer]:9100"}, "nor an IPv6 address; give HOST[:PORT], [IPV6] or [IPV6]:PORT"},
        {{"send", file, "--net", "2001:db8::5:9100:"}, "nor an IPv6 address"},
        {{"send", file, "--serial", "/dev/ttyS0", "--com-set", "12345 8 1 N X"},
         "12345 is not a baud rate the serial driver offers"},
        {{"send", file, "--serial", "/dev/ttyS0", "--com-set", "9600 9 1 N X"}, "9 data bits"},
        {{"send", file, "--serial", "/dev/ttyS0", "--com-set", "9600 5 2 N X"}, "2 stop bits need 6 to 8 data bits"},
        {{"send", file, "--serial", "/dev/ttyS0", "--com-set", "9600 8 1 Q X"}, "parity N (none), E (even) or O (odd)"},
        {{"send", file, "--jobs", "0", "--net", "127.0.0.1"}, "--jobs"},
        {{"send", file, "--targets", badTargets}, "line 4: --net 10.0.0.1:99999: the port must be a number 1-65535"},
        {{"send", file, "--net", "bad\x1b[2Jhost:1"}, "bad\\x1b[2Jhost"},
        {{"defaults", "--model", "LP-999"}, "unknown --model LP-999: give a number 0-11 or a name"},
        {{"send", file, "--modle", "10"}, "unknown option --modle; did you mean --model? (corvane-cli send --help"},
        {{"receive", "--scope=all", "--jsno"}, "unknown option --jsno; did you mean --json?"},
        {{"defaults", "--yes"}, "'defaults' takes no --yes (corvane-cli defaults --help lists its options)"},
        {{"send", "--net", "127.0.0.1"}, "FILE is required (corvane-cli send --help lists its options)"},
        {{"send", "-", "--targets", "-"}, "FILE and --targets cannot both be standard input (-)"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const CliRun run = RunCorvaneCli(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << Label(c.arguments) << run.err;
        // Refusals go to stderr alone, so whoever reads stdout never takes a message for a result.
        EXPECT_EQ(run.out, "") << Label(c.arguments);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << Label(c.arguments) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << Label(c.arguments) << run.err;
        // One case puts an escape character into a host name. Printed raw it could steer the
        // terminal, so the message must spell it out as the four characters \x1b.
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "control characters are shown escaped";
    }
    // With --json the same refusal comes as an object on stderr, still with exit code 2. Only its
    // beginning is compared, which leaves the rest of the wording free.
    const CliRun json = RunCorvaneCli({"send", file, "--json", "--net", "127.0.0.1:99999"});
    EXPECT_EQ(json.exitCode, 2);
    EXPECT_EQ(json.err.rfind("{\"error\":\"--net 127.0.0.1:99999: the port", 0), 0u) << json.err;
}

TEST(CommandLine, ATargetsFileSkipsBlankLinesAndComments) {
    const TempFolder temp("corvane-cli-targets");
    // The darkness of 99 is there to be refused, which stops the run after the targets are read
    // and before anything is sent.
    const std::string file =
        temp.File("in.prn", std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t99\r\nEND\r\n");
    // The five lines cover a comment, an empty line, a target with blanks around it and a carriage
    // return, an indented comment, and a target with the net: prefix and a remark behind it.
    const std::string targets =
        temp.File("targets.txt",
                  "# the first floor\n\n  127.0.0.1:1  \r\n\t# the second\nnet:127.0.0.2:1 # LP-500 SN1\r\n");
    // The file's value is refused, so nothing is sent: the targets were read and accepted.
    const CliRun run = RunCorvaneCli({"send", file, "--targets", targets, "--yes"});
    // The exit code tells the two stages apart: a target that could not be read would be a usage
    // error, 2, while the refused value gives 1.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("refused: PRINT DARKNESS \"99\""), std::string::npos) << run.err;
    // A file with nothing but comments and blank lines names no printer, which is a usage error
    // rather than a run with nothing to do.
    EXPECT_EQ(RunCorvaneCli({"send", file, "--targets", temp.File("empty.txt", "# none\n\n")}).exitCode, 2);
}

}  // namespace
}  // namespace corvane::test
