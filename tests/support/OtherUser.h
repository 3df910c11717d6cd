#pragma once
// A second, unprivileged user on the same machine, for tests that play the hostile neighbour
// of a shared workstation: a forked child takes an id no account uses and plants files.
//
//   if (const std::string why = test::WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
//   ASSERT_TRUE(test::AsOtherUser([&] { return mkfifo(path.c_str(), 0666) == 0; }));

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace corvane::test {

// An id no account of this machine has (nor its group).
inline uid_t OtherUserId() {
    static const uid_t id = [] {
        for (uid_t candidate = 64123; candidate < 65000; ++candidate) {
            if (getpwuid(candidate) == nullptr && getgrgid(candidate) == nullptr) return candidate;
        }
        return uid_t{0};
    }();
    return id;
}

// Empty when the test can act as the other user; else why not (a skip's reason).
inline std::string WhyNoOtherUser() {
    if (geteuid() != 0)
        return "a second user needs root to take another id (running as uid " + std::to_string(geteuid()) +
               ")";
    if (OtherUserId() == 0) return "no unused user id found for a second user";
    return {};
}

// Runs `act` in a child process as the other user, with no groups; true when it answered true.
inline bool AsOtherUser(const std::function<bool()>& act) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const uid_t id = OtherUserId();
        if (setgroups(0, nullptr) != 0 || setresgid(id, id, id) != 0 || setresuid(id, id, id) != 0) _exit(2);
        _exit(act() ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace corvane::test
