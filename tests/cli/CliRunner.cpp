/*
 * Runs the built program in a forked child and collects its exit status and both output streams.
 * RunCorvaneCli puts the input in a temporary file, wires descriptors 0 to 2 in the child and
 * hands over to ExecCorvaneCli. The parent drains both pipes before it waits, since a child stuck
 * on a full pipe would not exit.
 */
#include "CliRunner.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace corvane::test {

namespace {
// Drains both pipes together so that a child filling one of them never blocks.
void ReadUntilClosed(int outFd, int errFd, std::string& out, std::string& err) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) return;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                // poll ignores a negative descriptor and clears its revents, so the closed pipe
                // can keep its slot.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}
}  // namespace

void ExecCorvaneCli(const std::vector<std::string>& arguments) {
    std::vector<std::string> copies = arguments;
    std::string path = CORVANE_CLI_PATH;
    std::vector<char*> argv{path.data()};
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
}

CliRun RunCorvaneCli(const std::vector<std::string>& arguments, const std::string& input,
                     const std::function<void()>& inChild) {
    FILE* stdinFile = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), stdinFile);
    std::fflush(stdinFile);
    // The child shares this file offset; without the rewind it would start reading at the end.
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
    // While the parent holds a write end, its reads would not see end of file.
    close(out[1]);
    close(err[1]);
    CliRun run;
    ReadUntilClosed(out[0], err[0], run.out, run.err);
    std::fclose(stdinFile);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by signal 9 gives 137, as in a shell.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

}  // namespace corvane::test
