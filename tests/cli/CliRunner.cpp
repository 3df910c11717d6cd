/*
 * Starts corvane-cli in a forked child, collects what it prints through pipes or a
 * pseudo-terminal, and turns its end into an exit code. RunCorvaneCli does this in one call, while
 * CliProcess keeps the child's pid and the read ends so that a test can read in steps, send
 * signals and finish later. Both drain the outputs before they wait for the exit, because a child
 * stuck on a full pipe would never exit. A read end that is closed is marked -1, which poll skips.
 */
#include "CliRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace corvane::test {

namespace {
// Drains both pipes together so that a child filling one of them never blocks.
void ReadUntilClosed(int outFd, int errFd, std::string& out, std::string& err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    // Finish may pass -1 for an output that ReadWhile has already closed, so only the descriptors
    // still open are counted.
    int open = (outFd >= 0) + (errFd >= 0);
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) return;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                // End of file gives 0, and a pseudo-terminal whose other side has closed gives an
                // error on Linux; both count as the end.
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}
}  // namespace

void ExecCorvaneCli(const std::vector<std::string>& arguments) {
    // execv wants writable char pointers ended by a null, so they point into these copies, which
    // must outlive the call.
    std::vector<std::string> copies = arguments;
    std::string path = CORVANE_CLI_PATH;
    std::vector<char*> argv{path.data()};
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
}

CliRun RunCorvaneCli(const std::vector<std::string>& arguments, const std::string& input,
                     const std::function<void()>& inChild) {
    // A file rather than a pipe takes input of any length before the child exists to read it. The
    // child shares its offset, so it must be flushed and rewound before the fork.
    FILE* stdinFile = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), stdinFile);
    std::fflush(stdinFile);
    std::rewind(stdinFile);
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fileno(stdinFile), 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        if (inChild) inChild();
        ExecCorvaneCli(arguments);
    }
    // As long as the parent held a write end, the read end would never report its end and the
    // draining would hang.
    close(out[1]);
    close(err[1]);
    CliRun run;
    ReadUntilClosed(out[0], err[0], run.out, run.err);
    std::fclose(stdinFile);
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal shows as 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

CliProcess::CliProcess(const std::vector<std::string>& arguments, const std::function<void()>& inChild,
                       bool errOnTerminal) {
    int out[2], err[2];
    if (pipe(out) != 0) return;
    if (errOnTerminal ? openpty(&err[0], &err[1], nullptr, nullptr, nullptr) != 0 : pipe(err) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
        const int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        if (inChild) inChild();
        ExecCorvaneCli(arguments);
    }
    close(out[1]);
    close(err[1]);
    m_out = out[0];
    m_err = err[0];
}

CliProcess::~CliProcess() {
    // Finish sets the pid to -1, so only a child not yet waited for is killed; the kill comes
    // first so that Finish need not wait for it to end by itself.
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        Finish();
    }
}

template <typename Done>
void CliProcess::ReadWhile(const Done& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int* fds[2] = {&m_out, &m_err};
    std::string* sinks[2] = {&m_run.out, &m_run.err};
    // The condition is tested before any reading, so text collected by an earlier call can satisfy
    // it at once.
    while ((m_out >= 0 || m_err >= 0) && !done()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        // Both are drained, or a child writing much to one would block.
        pollfd polled[2] = {{m_out, POLLIN, 0}, {m_err, POLLIN, 0}};
        // A timeout or an interrupted poll goes back to the top, where the deadline decides.
        if (poll(polled, 2, static_cast<int>(left.count())) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (*fds[i] < 0 || polled[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = read(*fds[i], buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(*fds[i]);
                *fds[i] = -1;
            }
        }
    }
}

// Newlines are counted over all output since the start, so `lines` is a total, not a number of
// further lines, and an unfinished last line does not count.
const std::string& CliProcess::ReadLines(size_t lines, int timeoutMs) {
    ReadWhile(
        [&] { return static_cast<size_t>(std::count(m_run.out.begin(), m_run.out.end(), '\n')) >= lines; },
        timeoutMs);
    return m_run.out;
}

bool CliProcess::ReadErrUntil(const std::string& text, int timeoutMs) {
    ReadWhile([&] { return m_run.err.find(text) != std::string::npos; }, timeoutMs);
    return m_run.err.find(text) != std::string::npos;
}

void CliProcess::Signal(int signal) {
    // After Finish the pid is -1, and kill with -1 would signal every process the user may reach.
    if (m_pid > 0) kill(m_pid, signal);
}

CliRun CliProcess::Finish() {
    // A second call returns the stored result instead of waiting again for a child that is gone.
    if (m_pid <= 0) return m_run;
    std::string out;
    std::string err;
    ReadUntilClosed(m_out, m_err, out, err);
    m_run.out += out;
    m_run.err += err;
    m_out = m_err = -1;
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    m_run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_run;
}

}  // namespace corvane::test
