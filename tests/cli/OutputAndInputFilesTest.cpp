// Where corvane-cli writes (-o) and what it reads: "-" is standard input or output, a link
// stays a link, a FIFO is written in place, a credential is for its owner's eyes only, and
// no input is read without bound.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>

#include "CliRunner.h"
#include "protocol/WireConstants.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

const std::string PREFIX(COMMAND_PREFIX);

// The mask drops the file type and keeps the twelve permission bits, so the result compares
// directly with 0600. A link is followed to its target.
mode_t Mode(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

class OutputAndInputFilesTest : public ::testing::Test {
protected:
    const TempFolder m_temp{"corvane-cli-files"};
    // Built from m_temp, so it has to stay declared after it: members are initialised in order of
    // declaration.
    const std::string m_folder = m_temp.Path() + "/";
};

TEST_F(OutputAndInputFilesTest, DashLinksAndFifosAreWrittenThroughNeverReplaced) {
    // The preset printed to standard output is the reference for each destination below.
    const std::string preset = RunCorvaneCli({"defaults"}).out;
    ASSERT_FALSE(preset.empty());

    const CliRun dash = RunCorvaneCli({"defaults", "-o", "-"});
    EXPECT_EQ(dash.exitCode, 0) << dash.err;
    EXPECT_EQ(dash.out, preset);
    EXPECT_FALSE(fs::exists("-")) << "no file named \"-\"";
    // Here the output goes through a name in the file system that leads back to the program's own
    // standard output, which is a different route from "-".
    const CliRun devStdout = RunCorvaneCli({"defaults", "-o", "/dev/stdout"});
    EXPECT_EQ(devStdout.exitCode, 0) << devStdout.err;
    EXPECT_EQ(devStdout.out, preset);

    const std::string real = m_folder + "real.ini";
    const std::string link = m_folder + "link.ini";
    // The link dangles at this point, as real.ini does not exist yet. Writing through it has to
    // create the target and leave the link in place.
    fs::create_symlink(real, link);
    EXPECT_EQ(RunCorvaneCli({"defaults", "-o", link}).exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(real), preset);

    const std::string fifo = m_folder + "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing blocks until something opens it for reading, so the reader runs
    // on a thread of its own and is started before the program.
    auto reader = std::async(std::launch::async, [&] { return ReadWholeFile(fifo); });
    EXPECT_EQ(RunCorvaneCli({"defaults", "-o", fifo}).exitCode, 0);
    // Returns once the writer has closed its end.
    EXPECT_EQ(reader.get(), preset);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(OutputAndInputFilesTest, OutputsHoldingACredentialAreOwnerOnly) {
    const std::string file = m_temp.File("wlan.prn", PREFIX + "WLAN PSK\t:\tsecret-psk-value\r\nEND\r\n");
    ::umask(022);
    // clang-format off
    const std::vector<std::vector<std::string>> runs = {
        {"show", file, "-o", m_folder + "pages.json"},
        {"show", file, "--json", "-o", m_folder + "pages-again.json"},
        {"check", file, "-o", m_folder + "checked.prn"},
    };
    // clang-format on
    for (const auto& arguments : runs) {
        const CliRun run = RunCorvaneCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Shows that the value really is in the output, since the mode check would mean little for
        // a masked one. The last argument is the path given to -o.
        EXPECT_NE(ReadWholeFile(arguments.back()).find("secret-psk-value"), std::string::npos);
        // Under the umask of 022 an ordinary new file would get 0644, so 0600 can only come from
        // the program narrowing the mode itself.
        EXPECT_EQ(Mode(arguments.back()), 0600u) << arguments.back();
    }
    // A replaced file keeps narrower bits than the default.
    const std::string narrow = m_temp.File("narrow.ini", "old");
    // 0640 differs both from the 0644 of an ordinary new file and from the 0600 of a credential's
    // file, so the result shows which rule was applied.
    chmod(narrow.c_str(), 0640);
    EXPECT_EQ(RunCorvaneCli({"defaults", "-o", narrow}).exitCode, 0);
    EXPECT_EQ(Mode(narrow), 0640u);
}

TEST_F(OutputAndInputFilesTest, DashReadsStandardInput) {
    const std::string bytes = PREFIX + "PRINT DARKNESS\t:\t21\r\nEND\r\n";
    const CliRun checked = RunCorvaneCli({"check", "-"}, bytes);
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    // A file with nothing to object to comes back byte for byte.
    EXPECT_EQ(checked.out, bytes);
    const CliRun shown = RunCorvaneCli({"show", "-"}, bytes);
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("\"text\":\"21\""), std::string::npos);
    const CliRun parsed = RunCorvaneCli({"parse", "-"}, bytes);
    EXPECT_EQ(parsed.exitCode, 0) << parsed.err;
    EXPECT_NE(parsed.out.find("\"value\":\"21\""), std::string::npos);
    // A socket on standard input cannot be opened again by name: it is read as it stands.
    const CliRun fromSocket = RunCorvaneCli({"check", "-"}, {}, [&bytes] {
        // This runs in the child before the program starts. A failure in setting up leaves with
        // 125, which the check for exit code 0 then reports.
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) _exit(125);
        // Nobody reads yet, but so few bytes fit in the socket's buffer, so the write does not
        // block.
        if (write(ends[0], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) _exit(125);
        // With the writing end closed, the reader meets the end of input after the bytes instead
        // of waiting for more.
        close(ends[0]);
        dup2(ends[1], STDIN_FILENO);
    });
    EXPECT_EQ(fromSocket.exitCode, 0) << fromSocket.err;
    EXPECT_EQ(fromSocket.out, bytes);
}

// /dev/zero has no end and reports no useful size, so a limit based on the file's size would not
// stop the read; the bytes have to be counted as they arrive. The last case is a folder, which has
// its own message.
TEST_F(OutputAndInputFilesTest, NoInputIsReadWithoutBound) {
    // clang-format off
    const struct { std::vector<std::string> arguments; int exitCode; std::string said; } cases[] = {
        {{"parse", "/dev/zero"}, 2, "FILE /dev/zero is larger than 1 MiB"},
        {{"parse-information", "/dev/zero"}, 2, "FILE /dev/zero is larger than 1 MiB"},
        {{"send", "in.prn", "--targets", "/dev/zero"}, 2, "--targets /dev/zero is larger than 1 MiB"},
        {{"show", "/dev/zero"}, 1, "code : 20"},
        {{"parse", "/"}, 2, "cannot read FILE /: it is a folder"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const CliRun run = RunCorvaneCli(c.arguments);
        // The second argument names the case in the failure message.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[1] << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    // Both sides of the limit: 1048577 bytes are refused, while exactly 1048576 are still
    // accepted.
    const CliRun big = RunCorvaneCli({"parse", "-"}, std::string(1024 * 1024 + 1, 'x'));
    EXPECT_EQ(big.exitCode, 2);
    const CliRun fits = RunCorvaneCli({"parse", "-"}, std::string(1024 * 1024, '\n'));
    EXPECT_EQ(fits.exitCode, 0) << fits.err;
}

}  // namespace
}  // namespace corvane::test
