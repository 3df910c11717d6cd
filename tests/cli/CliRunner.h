#pragma once
// Runs corvane-cli as a child process and captures what it prints.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace corvane::test {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built corvane-cli with `arguments` (no shell involved); `input` goes to stdin.
// `inChild`, when given, runs in the child just before the program starts (limits, user).
CliRun RunCorvaneCli(const std::vector<std::string>& arguments, const std::string& input = {},
                     const std::function<void()>& inChild = {});

// corvane-cli running on while a test looks on: its standard output read as it comes, a signal
// sent when the test chooses.
class CliProcess {
public:
    // With `errOnTerminal`, standard error is a pseudo-terminal (and the status line shows).
    CliProcess(const std::vector<std::string>& arguments, const std::function<void()>& inChild = {},
               bool errOnTerminal = false);
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    // Reads standard output until it holds `lines` lines or `timeoutMs` passed; what it holds.
    const std::string& ReadLines(size_t lines, int timeoutMs);
    // Reads until standard error holds `text` or `timeoutMs` passed; whether it does.
    bool ReadErrUntil(const std::string& text, int timeoutMs);
    void Signal(int signal);
    // Reads both outputs to their end and waits for the exit.
    CliRun Finish();

private:
    // Reads what comes until `done` holds or the time is up.
    template <typename Done>
    void ReadWhile(const Done& done, int timeoutMs);

    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    CliRun m_run;
};

// In a forked child: replaces it with the built corvane-cli and `arguments`.
[[noreturn]] void ExecCorvaneCli(const std::vector<std::string>& arguments);

}  // namespace corvane::test
