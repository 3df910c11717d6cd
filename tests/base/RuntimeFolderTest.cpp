// Where runtime files live and what in that folder is trusted: never a shared temporary
// folder, never a folder or file another user owns, never a FIFO, device or link.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "base/RuntimeFolder.h"
#include "support/OtherUser.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

using test::ScopedVariable;
using test::TempFolder;

// Each case sets the two variables, lets Find choose and create a folder, then checks its path and
// mode. A runtime value that is unset, empty, relative, a plain file or too open falls through to
// the state folder; an unset or relative state value falls through to the one under HOME.
TEST(RuntimeFolder, TheSessionsPrivateFolderElseTheStateFolderNeverATemporaryOne) {
    const TempFolder temp("corvane-runtime");
    const std::string session = temp.Path() + "/session";
    const std::string open = temp.Path() + "/open";
    const std::string file = temp.File("file", "x");
    std::filesystem::create_directory(session);
    std::filesystem::create_directory(open);
    // The modes are set outright because those create_directory gives depend on the umask; 0700
    // against 0755 is what tells the session case from the open one.
    chmod(session.c_str(), 0700);
    chmod(open.c_str(), 0755);
    // The state and home folders are only named here, not made, so Create also has to make missing
    // parents, down to .local/state under home.
    const std::string state = temp.Path() + "/state";
    const std::string home = temp.Path() + "/home";
    struct Case {
        std::optional<std::string> runtime, stateHome;
        std::string folder;
    } cases[] = {
        {session, state, session + "/corvane"},
        {std::nullopt, state, state + "/corvane"},
        {std::string(), state, state + "/corvane"},
        {std::string("relative/run"), state, state + "/corvane"},
        {file, state, state + "/corvane"},
        {open, state, state + "/corvane"},  // a folder others may look into is no session folder
        {std::nullopt, std::nullopt, home + "/.local/state/corvane"},
        {std::nullopt, std::string("relative"), home + "/.local/state/corvane"},
    };
    // HOME leads into the temporary folder, so the last two cases write nothing in the real home.
    const ScopedVariable homeVariable("HOME", home);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runtime.value_or("(unset)") + " " + c.stateHome.value_or("(unset)"));
        const ScopedVariable runtime("XDG_RUNTIME_DIR", c.runtime);
        const ScopedVariable stateHome("XDG_STATE_HOME", c.stateHome);
        // Five cases in a row end at the same state folder: the first makes it, the others have to
        // accept the one already there.
        const RuntimeFolder found = RuntimeFolder::Find(RuntimeFolder::Create);
        EXPECT_EQ(found.Path(), c.folder);
        ASSERT_TRUE(found.Usable()) << found.Problem();
        struct stat info {};
        ASSERT_EQ(stat(c.folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    // Looking only makes nothing.
    const ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedVariable stateHome("XDG_STATE_HOME", temp.Path() + "/not-yet");
    const RuntimeFolder looked = RuntimeFolder::Find(RuntimeFolder::LookOnly);
    EXPECT_FALSE(looked.Usable());
    // A folder that is merely absent is not usable, yet it is no problem to report, unlike one
    // that was refused.
    EXPECT_TRUE(looked.Problem().empty());
    EXPECT_FALSE(std::filesystem::exists(temp.Path() + "/not-yet"));
}

TEST(RuntimeFolder, AFolderOthersOwnOrMayWriteIsNotTrusted) {
    const TempFolder temp("corvane-runtime");
    const std::string writable = temp.Path() + "/writable";
    std::filesystem::create_directory(writable);
    // A umask such as 0022 would turn 0777 into 0755 at creation, so the write bits are set
    // afterwards.
    chmod(writable.c_str(), 0777);
    const RuntimeFolder open = RuntimeFolder::At(writable, RuntimeFolder::Create);
    EXPECT_FALSE(open.Usable());
    EXPECT_NE(open.Problem().find("others may write"), std::string::npos) << open.Problem();
    std::filesystem::create_directory_symlink(temp.Path(), temp.Path() + "/link");
    EXPECT_FALSE(RuntimeFolder::At(temp.Path() + "/link", RuntimeFolder::Create).Usable());

    // What follows gives a folder to another user, which takes rights a normal run lacks. Skipping
    // only here keeps the checks above in every run.
    if (const std::string why = test::WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
    const std::string foreign = temp.Path() + "/foreign";
    std::filesystem::create_directory(foreign);
    ASSERT_EQ(chown(foreign.c_str(), test::OtherUserId(), test::OtherUserId()), 0);
    // With mode 0700 nobody else may write, so only the owner is left as a ground for refusal.
    chmod(foreign.c_str(), 0700);
    const RuntimeFolder theirs = RuntimeFolder::At(foreign, RuntimeFolder::Create);
    EXPECT_FALSE(theirs.Usable());
    EXPECT_NE(theirs.Problem().find("belongs to user " + std::to_string(test::OtherUserId())),
              std::string::npos)
        << theirs.Problem();
    std::string problem;
    EXPECT_LT(theirs.OpenFile("paused-queues", O_RDONLY, problem), 0);
    EXPECT_FALSE(problem.empty());
}

TEST(RuntimeFolder, OnlyARegularFileOfTheUsersOwnIsOpenedAndAFifoNeverWaitedOn) {
    const TempFolder temp("corvane-runtime");
    const RuntimeFolder folder = RuntimeFolder::At(temp.Path() + "/corvane", RuntimeFolder::Create);
    ASSERT_TRUE(folder.Usable()) << folder.Problem();
    const std::string inside = folder.Path() + "/";
    ASSERT_EQ(mkfifo((inside + "fifo").c_str(), 0600), 0);
    // The link's target is a regular file made by this test, so only being a link can count
    // against it.
    std::filesystem::create_symlink(temp.File("target", "x"), inside + "link");
    test::WriteWholeFile(inside + "own", "mine");
    std::string problem;
    for (const char* refused : {"fifo", "link"}) {
        // A plain O_RDONLY open of a FIFO waits until a writer comes, and none ever does here;
        // hence the time limit below.
        for (const int flags : {O_RDONLY, O_RDWR | O_CREAT}) {
            SCOPED_TRACE(refused);
            const auto start = std::chrono::steady_clock::now();
            EXPECT_LT(folder.OpenFile(refused, flags, problem), 0);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        }
    }
    const int own = folder.OpenFile("own", O_RDONLY, problem);
    EXPECT_GE(own, 0) << problem;
    close(own);
    // The new text is shorter than the old: overwriting "mine" in place without cutting it would
    // leave "newe".
    EXPECT_EQ(folder.ReplaceFile("own", "new"), 0);
    EXPECT_EQ(test::ReadWholeFile(inside + "own"), "new");

    if (const std::string why = test::WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
    // Here the folder passes and only the file's owner is wrong, so OpenFile has to check the file
    // itself as well.
    test::WriteWholeFile(inside + "theirs", "planted");
    ASSERT_EQ(chown((inside + "theirs").c_str(), test::OtherUserId(), test::OtherUserId()), 0);
    EXPECT_LT(folder.OpenFile("theirs", O_RDWR, problem), 0);
    EXPECT_NE(problem.find("not a regular file of this user's"), std::string::npos) << problem;
}

}  // namespace
}  // namespace corvane
