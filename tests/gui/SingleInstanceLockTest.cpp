#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "base/RuntimeFolder.h"
#include "gui/SingleInstanceLock.h"
#include "support/OtherUser.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

namespace {

// Whether a separate process can take the lock at `path` (locks are per open file, so a
// second process is what a second copy of the program is).
bool OtherProcessAcquires(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        CSingleInstanceLock lock;
        _exit(lock.Acquire(corvane::RuntimeFolder::At(path, corvane::RuntimeFolder::Create)) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SingleInstanceLock, HeldUntilReleasedOrTheHolderDies) {
    corvane::test::TempFolder folder("corvane-lock");
    const std::string path = folder.Path() + "/corvane";
    {
        CSingleInstanceLock lock;
        ASSERT_TRUE(lock.Acquire(corvane::RuntimeFolder::At(path, corvane::RuntimeFolder::Create)));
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
        const char held =
            lock.Acquire(corvane::RuntimeFolder::At(path, corvane::RuntimeFolder::Create)) ? 'y' : 'n';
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

// Another user of the machine creates and holds the lock names a shared temporary folder
// would give, before this user starts the window.
TEST(SingleInstanceLock, ALockAnotherUserHoldsInASharedFolderDoesNotKeepTheWindowFromStarting) {
    if (const std::string why = corvane::test::WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
    const corvane::test::TempFolder shared("corvane-shared");
    chmod(shared.Path().c_str(), 01777);
    const corvane::test::TempFolder home("corvane-home");
    const corvane::test::ScopedVariable tmpdir("TMPDIR", shared.Path());
    const corvane::test::ScopedVariable homeVariable("HOME", home.Path());
    const corvane::test::ScopedVariable state("XDG_STATE_HOME", std::nullopt);
    const std::string uid = std::to_string(geteuid());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const uid_t other = corvane::test::OtherUserId();
        if (setgroups(0, nullptr) != 0 || setresgid(other, other, other) != 0 ||
            setresuid(other, other, other) != 0)
            _exit(2);
        for (const std::string& name :
             {std::string("/corvane-") + uid + ".lock", std::string("/corvane.lock")}) {
            const int fd = open((shared.Path() + name).c_str(), O_RDWR | O_CREAT, 0666);
            if (fd >= 0) flock(fd, LOCK_EX);
        }
        (void)!write(ready[1], "y", 1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    // Unset, or naming the shared folder (not the user's own 0700 folder): neither is used.
    for (const std::optional<std::string>& runtime :
         {std::optional<std::string>(), std::optional(shared.Path())}) {
        const corvane::test::ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", runtime);
        CSingleInstanceLock lock;
        EXPECT_TRUE(lock.Acquire()) << runtime.value_or("XDG_RUNTIME_DIR unset");
        EXPECT_TRUE(lock.Problem().empty()) << lock.Problem();
    }
    EXPECT_TRUE(std::filesystem::exists(home.Path() + "/.local/state/corvane/corvane.lock"));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
