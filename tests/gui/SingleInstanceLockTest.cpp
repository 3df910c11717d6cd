#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "gui/SingleInstanceLock.h"
#include "support/TempFolder.h"

namespace {

// Whether a separate process can take the lock at `path` (locks are per open file, so a
// second process is what a second copy of the program is).
bool OtherProcessAcquires(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        CSingleInstanceLock lock;
        _exit(lock.Acquire(path) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SingleInstanceLock, HeldUntilReleasedOrTheHolderDies) {
    corvane::test::TempFolder folder("corvane-lock");
    const std::string path = folder.Path() + "/corvane.lock";
    {
        CSingleInstanceLock lock;
        ASSERT_TRUE(lock.Acquire(path));
        EXPECT_FALSE(OtherProcessAcquires(path));
        lock.Release();
        EXPECT_TRUE(OtherProcessAcquires(path));
    }

    // A holder killed outright leaves the file behind but not the lock.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        CSingleInstanceLock lock;
        const char held = lock.Acquire(path) ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_FALSE(OtherProcessAcquires(path));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(OtherProcessAcquires(path));
    close(ready[0]);
    close(ready[1]);
}

TEST(SingleInstanceLock, LivesInTheRuntimeFolderElseAPerUserTemporaryFile) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string restore = saved ? saved : "";
    setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
    EXPECT_EQ(CSingleInstanceLock::DefaultPath(), "/run/user/1234/corvane.lock");
    unsetenv("XDG_RUNTIME_DIR");
    const std::string fallback = CSingleInstanceLock::DefaultPath();
    EXPECT_NE(fallback.find("/corvane-" + std::to_string(getuid()) + ".lock"), std::string::npos) << fallback;
    if (saved) setenv("XDG_RUNTIME_DIR", restore.c_str(), 1);
}

}  // namespace
