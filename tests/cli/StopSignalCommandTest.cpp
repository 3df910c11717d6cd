// A corvane-cli that is stopped or killed while it holds a serial device never leaves its
// queues paused for good: a stop signal resumes them at once, a kill leaves them to the next
// run, and neither touches a queue that someone else paused or a living run still holds.
// Against a private scheduler and printers that take nothing (the write waits 5 s).

#include <cups/cups.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CliRunner.h"
#include "app/StalledTerminal.h"
#include "cups/CupsQueues.h"
#include "cups/PausedQueueRecord.h"
#include "protocol/WireConstants.h"
#include "support/OtherUser.h"
#include "support/PrivateCupsd.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

extern char** environ;

namespace corvane::test {
namespace {

bool Stopped(const std::string& name) {
    for (const CupsQueue& queue : ListCupsQueues()) {
        if (queue.name == name) return queue.stopped;
    }
    ADD_FAILURE() << "no queue " << name;
    return false;
}

bool WaitUntilStopped(const std::string& name) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Stopped(name)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// corvane-cli sending a file to a serial device, running on while the test looks on.
pid_t StartSend(const std::string& file, const std::string& device) {
    std::vector<std::string> arguments = {CORVANE_CLI_PATH, "send", file, "--serial", device, "--yes"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The exit status, or -(signal) for a death by signal.
int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(StopSignalCommand, QueuesPausedByAStoppedOrKilledRunAreResumedAndNoOthers) {
    std::string whyNot;
    auto cupsd = PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    const TempFolder runtime("corvane-runtime");
    const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", runtime.Path());
    const PausedQueueRecord record;

    const StalledTerminal killedOn;
    const StalledTerminal stoppedOn;
    ASSERT_FALSE(killedOn.Name().empty());
    ASSERT_TRUE(cupsd->AddQueue("on_killed", "serial:" + killedOn.Name() + "?baud=9600"));
    ASSERT_TRUE(cupsd->AddQueue("on_stopped", "serial:" + stoppedOn.Name()));
    ASSERT_TRUE(cupsd->AddQueue("paused_by_hand", "serial:" + killedOn.Name()));
    ASSERT_EQ(RunProgram({"cupsdisable", "paused_by_hand"}), 0);
    const std::string file =
        runtime.File("in.prn", std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t14\r\nEND\r\n");

    // SIGKILL cannot be caught: the queue stays paused, and the record says whose it was.
    const pid_t killed = StartSend(file, killedOn.Name());
    ASSERT_GT(killed, 0);
    ASSERT_TRUE(WaitUntilStopped("on_killed"));
    ::kill(killed, SIGKILL);
    EXPECT_EQ(WaitFor(killed), -SIGKILL);
    EXPECT_TRUE(Stopped("on_killed"));
    ASSERT_EQ(record.Entries().size(), 1u);
    EXPECT_EQ(record.Entries()[0].queue, "on_killed");

    // The next run resumes what the dead one left, but not what a living run holds.
    const pid_t stopped = StartSend(file, stoppedOn.Name());
    ASSERT_GT(stopped, 0);
    ASSERT_TRUE(WaitUntilStopped("on_stopped"));
    const CliRun next = RunCorvaneCli({"models"});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_FALSE(Stopped("on_killed"));
    EXPECT_TRUE(Stopped("on_stopped"));
    EXPECT_TRUE(Stopped("paused_by_hand"));

    // A stop signal lets go of the port, resumes at once and exits with 128 + the signal.
    ::kill(stopped, SIGTERM);
    EXPECT_EQ(WaitFor(stopped), 128 + SIGTERM);
    EXPECT_FALSE(Stopped("on_stopped"));
    EXPECT_TRUE(Stopped("paused_by_hand"));
    EXPECT_TRUE(record.Entries().empty());
}

// A fleet of two serial printers that take nothing, stopped while it holds both: each transfer
// is cancelled and lets go of its device, both queues are resumed, and both lines are printed.
TEST(StopSignalCommand, AStoppedFleetResumesTheQueuesOfEveryDeviceItHeld) {
    std::string whyNot;
    auto cupsd = PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    const TempFolder runtime("corvane-runtime");
    const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", runtime.Path());
    const PausedQueueRecord record;
    const StalledTerminal first;
    const StalledTerminal second;
    ASSERT_FALSE(first.Name().empty());
    ASSERT_TRUE(cupsd->AddQueue("on_first", "serial:" + first.Name()));
    ASSERT_TRUE(cupsd->AddQueue("on_second", "serial:" + second.Name()));
    const std::string file =
        runtime.File("in.prn", std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t14\r\nEND\r\n");

    CliProcess run({"send", file, "serial:" + first.Name(), "serial:" + second.Name(), "--yes"});
    ASSERT_TRUE(WaitUntilStopped("on_first"));
    ASSERT_TRUE(WaitUntilStopped("on_second"));
    run.Signal(SIGTERM);
    const CliRun end = run.Finish();
    EXPECT_EQ(end.exitCode, 128 + SIGTERM) << end.err;
    EXPECT_EQ(end.out,
              "serial:" + first.Name() + "\tinterrupted\nserial:" + second.Name() + "\tinterrupted\n");
    EXPECT_FALSE(Stopped("on_first"));
    EXPECT_FALSE(Stopped("on_second"));
    EXPECT_TRUE(record.Entries().empty());
}

// Without XDG_RUNTIME_DIR the record used to live in /tmp/corvane-UID/, a name another user
// can take first. The private folder is this user's state folder instead.
class PlantedRecord : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
        // The folder's name is fixed, and ctest runs this fixture's tests side by side: one at a
        // time, or one test's clean-up removes the folder the other is planting in.
        ASSERT_EQ(flock(m_oneAtATime, LOCK_EX), 0);
        std::filesystem::remove_all(m_shared);
        ASSERT_TRUE(AsOtherUser([&] { return mkdir(m_shared.c_str(), 0755) == 0; }));
    }
    void TearDown() override {
        std::filesystem::remove_all(m_shared);
        ::close(m_oneAtATime);
    }

    const std::string m_shared = "/tmp/corvane-" + std::to_string(geteuid());
    const int m_oneAtATime = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    const TempFolder m_home{"corvane-home"};
    const ScopedVariable m_runtime{"XDG_RUNTIME_DIR", std::nullopt};
    const ScopedVariable m_state{"XDG_STATE_HOME", std::nullopt};
    const ScopedVariable m_homeVariable{"HOME", m_home.Path()};
};

TEST_F(PlantedRecord, AFifoInASharedFolderStallsNoCommand) {
    ASSERT_TRUE(AsOtherUser([&] { return mkfifo((m_shared + "/paused-queues").c_str(), 0666) == 0; }));
    // A command still waiting after 2 s is ended by the alarm.
    const CliRun run = RunCorvaneCli({"models"}, {}, [] { alarm(2); });
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(PlantedRecord, AStopResumesNoQueueAnotherUserNamedForThisProcess) {
    std::string whyNot;
    auto cupsd = PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    const StalledTerminal device;
    ASSERT_TRUE(cupsd->AddQueue("on_device", "serial:" + device.Name()));
    ASSERT_TRUE(cupsd->AddQueue("paused_by_admin", "serial:/dev/null"));
    ASSERT_EQ(RunProgram({"cupsdisable", "paused_by_admin"}), 0);
    const std::string file =
        m_home.File("in.prn", std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t14\r\nEND\r\n");
    const pid_t sender = StartSend(file, device.Name());
    ASSERT_GT(sender, 0);
    ASSERT_TRUE(WaitUntilStopped("on_device"));
    // The record as the stopped process would find it, naming its pid for the admin's queue.
    const std::string line = std::to_string(sender) + "\t1\t" + cupsServer() + "\tpaused_by_admin\n";
    ASSERT_TRUE(AsOtherUser([&] {
        std::ofstream(m_shared + "/paused-queues") << line << line;
        return true;
    }));
    ::kill(sender, SIGTERM);
    EXPECT_EQ(WaitFor(sender), 128 + SIGTERM);
    EXPECT_FALSE(Stopped("on_device"));
    EXPECT_TRUE(Stopped("paused_by_admin"));
    EXPECT_TRUE(RunCorvaneCli({"models"}).exitCode == 0);
    EXPECT_TRUE(Stopped("paused_by_admin"));
}

// A session folder that is a file or another user's is not used: the pause is recorded in
// the state folder and resumed at the stop. A queue whose pause cannot be recorded anywhere
// is not paused at all, and the command says why.
TEST(StopSignalCommand, APauseIsRecordedPrivatelyOrNotMadeAndSaid) {
    if (const std::string why = WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
    std::string whyNot;
    auto cupsd = PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    const TempFolder temp("corvane-runtime");
    const std::string file =
        temp.File("in.prn", std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t14\r\nEND\r\n");
    const std::string theirs = temp.Path() + "/theirs";
    std::filesystem::create_directories(theirs + "/corvane");
    for (const std::string& folder : {theirs, theirs + "/corvane"})
        ASSERT_EQ(chown(folder.c_str(), OtherUserId(), OtherUserId()), 0);
    const struct {
        std::string runtime, state;
        bool paused;
    } cases[] = {
        {file, temp.Path() + "/state", true},
        {theirs, temp.Path() + "/state", true},
        {file, theirs, false},  // its corvane/ folder is the other user's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runtime + " " + c.state);
        const ScopedVariable runtime("XDG_RUNTIME_DIR", c.runtime);
        const ScopedVariable state("XDG_STATE_HOME", c.state);
        const StalledTerminal device;
        ASSERT_TRUE(cupsd->AddQueue("on_device", "serial:" + device.Name()));
        if (c.paused) {
            const pid_t sender = StartSend(file, device.Name());
            ASSERT_GT(sender, 0);
            ASSERT_TRUE(WaitUntilStopped("on_device"));
            EXPECT_EQ(PausedQueueRecord().Entries().size(), 1u);
            ::kill(sender, SIGTERM);
            EXPECT_EQ(WaitFor(sender), 128 + SIGTERM);
            EXPECT_FALSE(Stopped("on_device"));
        } else {
            // The stalled device makes the send fail after its write limit.
            const CliRun run = RunCorvaneCli({"send", file, "--serial", device.Name(), "--yes"});
            EXPECT_NE(run.err.find("on_device on " + device.Name() + " is not paused"), std::string::npos)
                << run.err;
            EXPECT_NE(run.err.find("belongs to user"), std::string::npos) << run.err;
            EXPECT_FALSE(Stopped("on_device"));
        }
    }
}

}  // namespace
}  // namespace corvane::test
