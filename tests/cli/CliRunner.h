#pragma once
// Runs corvane-cli as a child process and captures what it prints.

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

// In a forked child: replaces it with the built corvane-cli and `arguments`.
[[noreturn]] void ExecCorvaneCli(const std::vector<std::string>& arguments);

}  // namespace corvane::test
