#pragma once
// Tests that change the network (firewall rules, ICMP settings, who may open which socket) run
// in a child process inside a network namespace of its own, with only loopback, so nothing they
// change reaches the machine.

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace corvane::test {

// What a body returns when it cannot set up what it needs: the caller skips the test.
constexpr int CANNOT_SET_UP = 77;

// Runs `body` in a forked child in a new network namespace with loopback up and gives the
// child's exit code: the body's result, CANNOT_SET_UP when there is no namespace to be had, or
// 128 + the signal that ended it.
inline int RunInOwnNetworkNamespace(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return CANNOT_SET_UP;
    if (child == 0) {
        if (unshare(CLONE_NEWNET) != 0 || std::system("ip link set lo up >/dev/null 2>&1") != 0)
            _exit(CANNOT_SET_UP);
        _exit(body());
    }
    int status = 0;
    while (waitpid(child, &status, 0) != child) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In such a namespace: a firewall rule that drops every ICMP message. False without nftables.
inline bool DropIcmp() {
    return std::system(
               "nft add table ip corvane_test >/dev/null 2>&1 && "
               "nft add chain ip corvane_test in '{ type filter hook input priority 0; }' "
               ">/dev/null 2>&1 && "
               "nft add rule ip corvane_test in ip protocol icmp drop >/dev/null 2>&1") == 0;
}

}  // namespace corvane::test
