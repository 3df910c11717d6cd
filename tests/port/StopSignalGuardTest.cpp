// The stop-signal guard, each case in a child process of its own: with something of ours to
// put back a stop ends the process with 128 + the signal; with nothing, the signal takes its
// own course, also in a child forked from a guarded process; an ignored signal stays ignored.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "port/StopSignalGuard.h"

namespace corvane {
namespace {

bool NothingOfOurs() { return false; }
bool SomethingResumed() { return true; }

// How a child that runs `body` ended: its exit status, or -(signal).
template <typename Body>
int EndOfChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(99);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void StopSelf(int signal) {
    kill(getpid(), signal);
    for (int k = 0; k < 25; ++k) usleep(20 * 1000);
}

TEST(StopSignalGuard, EndsWith128PlusTheSignalOnlyWhenItPutSomethingBack) {
    EXPECT_EQ(EndOfChild([] {
                  InstallStopSignalGuard(SomethingResumed);
                  StopSelf(SIGHUP);
              }),
              128 + SIGHUP);
    EXPECT_EQ(EndOfChild([] {
                  InstallStopSignalGuard(NothingOfOurs);
                  StopSelf(SIGTERM);
              }),
              -SIGTERM);
    EXPECT_EQ(EndOfChild([] {
                  signal(SIGINT, SIG_IGN);  // as a shell starts a background job
                  InstallStopSignalGuard(SomethingResumed);
                  StopSelf(SIGINT);
                  _exit(5);
              }),
              5);
    // A child forked from a guarded process has no guard thread: the default course again.
    EXPECT_EQ(EndOfChild([] {
                  InstallStopSignalGuard(SomethingResumed);
                  const int grandchild = EndOfChild([] { StopSelf(SIGTERM); });
                  _exit(grandchild == -SIGTERM ? 0 : 1);
              }),
              0);
}

}  // namespace
}  // namespace corvane
