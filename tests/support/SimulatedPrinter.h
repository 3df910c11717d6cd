#pragma once
// Starts corvane-printer-sim as a child process for a test and stops it again.
//
//   auto printer = corvane::testing::SimulatedPrinter::StartTcp({"--model", "10"});
//   ASSERT_TRUE(printer) << corvane::testing::SimulatedPrinter::LastError();
//   ... connect to 127.0.0.1:printer->Port() ...
//
//   auto serial = corvane::testing::SimulatedPrinter::StartPty({"--baud", "9600"});
//   ... open serial->DevicePath() ...
//
// The destructor sends SIGTERM and waits (SIGKILL after 5 s). Needs CORVANE_SIM_PATH, which
// every test program gets from tests/CMakeLists.txt.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace corvane::testing {

class SimulatedPrinter {
public:
    // TCP on 127.0.0.1 and a free port; `options` are the simulator's own (see --help).
    static std::unique_ptr<SimulatedPrinter> StartTcp(std::vector<std::string> options = {}) {
        options.insert(options.begin(), {"--port", "0"});
        auto printer = Start(options);
        if (printer) {
            try {
                printer->m_port = std::stoi(printer->m_announced);
            } catch (...) {
                Error() = "the simulator announced no port: " + printer->m_announced;
                return nullptr;
            }
        }
        return printer;
    }

    // TCP on `host` and `port` (a test's own network namespace may give it any address).
    static std::unique_ptr<SimulatedPrinter> StartTcpAt(const std::string& host, int port,
                                                        std::vector<std::string> options = {}) {
        options.insert(options.begin(), {"--host", host, "--port", std::to_string(port)});
        auto printer = Start(options);
        if (printer) printer->m_port = port;
        return printer;
    }

    // A pseudo-terminal; with a link path the simulator also links it there.
    static std::unique_ptr<SimulatedPrinter> StartPty(std::vector<std::string> options = {},
                                                      const std::string& link = {}) {
        options.insert(options.begin(), "--pty");
        if (!link.empty()) options.insert(options.end(), {"--link", link});
        return Start(options);
    }

    // Why the last start failed.
    static const std::string& LastError() { return Error(); }

    ~SimulatedPrinter() { Stop(); }
    SimulatedPrinter(const SimulatedPrinter&) = delete;
    SimulatedPrinter& operator=(const SimulatedPrinter&) = delete;

    int Port() const { return m_port; }
    // The device to open: the pty's other side, or its link.
    const std::string& DevicePath() const { return m_announced; }
    pid_t Pid() const { return m_pid; }

    // Sends SIGTERM and waits for the exit; answers the exit status (-1 when it had to be
    // killed or did not exit normally). A second Stop answers the first one's status.
    int Stop() { return StopWith(SIGTERM); }

    // The same with another signal (SIGINT, SIGHUP, …).
    int StopWith(int signal) {
        if (m_pid <= 0) return m_status;
        kill(m_pid, signal);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int status = 0;
        for (;;) {
            pid_t done = waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid) {
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (done < 0 && errno != EINTR) {
                m_status = -1;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                m_status = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_pid = -1;
        return m_status;
    }

private:
    SimulatedPrinter() = default;

    static std::string& Error() {
        static std::string error;
        return error;
    }

    static std::unique_ptr<SimulatedPrinter> Start(const std::vector<std::string>& options) {
        int pipe[2];
        if (pipe2(pipe, O_CLOEXEC) != 0) {
            Error() = std::string("pipe: ") + std::strerror(errno);
            return nullptr;
        }
        std::vector<std::string> args{CORVANE_SIM_PATH};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        std::unique_ptr<SimulatedPrinter> printer(new SimulatedPrinter);
        int spawned = posix_spawn(&printer->m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        if (spawned != 0) {
            close(pipe[0]);
            printer->m_pid = -1;
            Error() = std::string("cannot start ") + argv[0] + ": " + std::strerror(spawned);
            return nullptr;
        }
        // The first line on stdout says where it listens.
        std::string line;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd fd{pipe[0], POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) continue;
            char buffer[256];
            ssize_t got = read(pipe[0], buffer, sizeof buffer);
            if (got <= 0) break;
            line.append(buffer, static_cast<size_t>(got));
        }
        close(pipe[0]);
        if (line.find('\n') == std::string::npos) {
            Error() = "the simulator did not start (options: " + Join(options) + ")";
            return nullptr;
        }
        printer->m_announced = line.substr(0, line.find('\n'));
        return printer;
    }

    static std::string Join(const std::vector<std::string>& options) {
        std::string joined;
        for (const std::string& option : options) joined += (joined.empty() ? "" : " ") + option;
        return joined;
    }

    pid_t m_pid = -1;
    int m_status = -1;
    int m_port = 0;
    std::string m_announced;
};

using corvane::test::ReadWholeFile;

// Waits until a recording file holds at least `size` bytes; answers whether it got there.
inline bool WaitForFileSize(const std::string& path, size_t size, int timeoutMs = 3000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        struct stat status;
        if (stat(path.c_str(), &status) == 0 && static_cast<size_t>(status.st_size) >= size) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace corvane::testing
