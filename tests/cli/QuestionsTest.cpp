// Questions: asked on a terminal ([y/N]) when no --yes is given, answered No elsewhere with
// a hint, and a quoted line never shows a credential's value.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "protocol/WireConstants.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

const std::string PREFIX(COMMAND_PREFIX);

struct TerminalRun {
    // Stays -1 when the program did not end by itself, for instance because a signal stopped it.
    int exitCode = -1;
    std::string screen;  // what the terminal showed
};

// Runs corvane-cli with stdin, stdout and stderr on a pseudo-terminal; types `typed` once the
// prompt is on the screen.
TerminalRun RunOnTerminal(const std::vector<std::string>& arguments, const std::string& typed) {
    int master = -1;
    // The child gets the terminal's other end as its three standard streams, so the program sees a
    // real terminal and asks.
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        ExecCorvaneCli(arguments);
    }
    TerminalRun run;
    bool typedYet = false;
    // Bounds the wait, so a prompt that does not appear becomes a failed check and not a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fd{master, POLLIN, 0};
        // Waits at most 100 ms at a time, so that the deadline is looked at even while the program
        // is silent.
        if (poll(&fd, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(master, buffer, sizeof buffer);
        // On Linux, reading the master fails once the child has closed its side, so an error here
        // is the normal end of the output.
        if (n <= 0) break;
        run.screen.append(buffer, static_cast<size_t>(n));
        // Searches all the text so far, because the prompt may arrive in pieces. The flag keeps
        // the answer from being typed again on later reads.
        if (!typedYet && run.screen.find("[y/N] ") != std::string::npos) {
            typedYet = write(master, typed.data(), typed.size()) == static_cast<ssize_t>(typed.size());
        }
    }
    // Closed before the wait: this hangs up the terminal, which ends a program still sitting at
    // its prompt after the deadline.
    close(master);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(Questions, OnATerminalTheQuestionIsAsked) {
    const TempFolder temp("corvane-cli-questions");
    const std::string file = temp.File("f.prn", PREFIX + "PRINT DARKNESS\t:\t21\r\nBOGUS\r\nEND\r\n");
    const TerminalRun yes = RunOnTerminal({"check", file}, "y\n");
    EXPECT_EQ(yes.exitCode, 0) << yes.screen;
    EXPECT_NE(yes.screen.find("4:BOGUS [y/N] "), std::string::npos) << yes.screen;
    EXPECT_NE(yes.screen.find("PRINT DARKNESS\t:\t21"), std::string::npos) << "answered Yes: exported";
    EXPECT_EQ(yes.screen.find("--yes"), std::string::npos);

    // A bare Enter and an unknown word count as No, just as "n" does: exit code 1, and the file's
    // content is not printed.
    for (const char* typed : {"n\n", "\n", "whatever\n"}) {
        const TerminalRun no = RunOnTerminal({"check", file}, typed);
        EXPECT_EQ(no.exitCode, 1) << typed << no.screen;
        EXPECT_EQ(no.screen.find("PRINT DARKNESS\t:\t21"), std::string::npos) << typed;
    }
}

TEST(Questions, AQuotedCredentialLineIsMasked) {
    const TempFolder temp("corvane-cli-questions");
    // The usual colon between name and value is missing, so the line is not recognised and gets
    // quoted, value included, in the question.
    const std::string file = temp.File("f.prn", PREFIX + "WLAN PSK secret-psk-value\r\nEND\r\n");
    const CliRun run = RunCorvaneCli({"show", file});
    // There is no terminal and no --yes, so the question is answered No and the run fails.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("\r\n3:WLAN PSK ****\n"), std::string::npos) << run.err;
    // Looks for the start of the value alone, so a partly masked one would be caught too.
    EXPECT_EQ(run.err.find("secret"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("secret"), std::string::npos) << "nor in the JSON's messages";
}

}  // namespace
}  // namespace corvane::test
