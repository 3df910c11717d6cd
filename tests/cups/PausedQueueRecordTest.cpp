// The record of paused queues: whose entries are whose, where it lives, and which folder it
// refuses to trust.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cups/PausedQueueRecord.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

TEST(PausedQueueRecord, EntriesKnowWhetherTheirProcessLives) {
    const test::TempFolder temp("corvane-record");
    const PausedQueueRecord record(temp.Path() + "/corvane");
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    PausedQueue dead = ThisProcessPaused("/run/cups/cups.sock", "dead_queue");
    dead.pid = child;
    PausedQueue reused = ThisProcessPaused("/run/cups/cups.sock", "reused_pid");
    reused.started += 1;  // our pid, but not our start: another process that had it
    ASSERT_TRUE(record.Add(ThisProcessPaused("/run/cups/cups.sock", "mine")));
    ASSERT_TRUE(record.Add(ThisProcessPaused("host:631", "mine")));
    ASSERT_TRUE(record.Add(dead));
    ASSERT_TRUE(record.Add(reused));

    std::vector<PausedQueue> entries = record.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(OwnerIsAlive(entries[0]));
    EXPECT_EQ(entries[1].server, "host:631");
    EXPECT_FALSE(OwnerIsAlive(entries[2]));
    EXPECT_FALSE(OwnerIsAlive(entries[3]));
    struct stat info {};
    ASSERT_EQ(stat(record.Path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Only this process's entry for that queue on that scheduler goes.
    ASSERT_TRUE(record.Remove("/run/cups/cups.sock", {"mine", "dead_queue"}));
    entries = record.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].server, "host:631");
    EXPECT_EQ(entries[1].queue, "dead_queue");
}

// The record is read in pieces: one far longer than a piece, and one past the limit of what
// is read at all, whose tail is not taken, not even the part of a line before the limit.
TEST(PausedQueueRecord, ALongRecordIsReadWholeUpToItsLimit) {
    const test::TempFolder temp("corvane-record");
    const PausedQueueRecord record(temp.Path() + "/corvane");
    const auto fill = [&](size_t count) {
        return record.Update([&](std::vector<PausedQueue>& entries) {
            entries.clear();
            for (size_t k = 0; k < count; ++k)
                entries.push_back(ThisProcessPaused("/run/cups/cups.sock", "queue_" + std::to_string(k)));
        });
    };
    ASSERT_TRUE(fill(300));  // some 12 KB
    std::vector<PausedQueue> entries = record.Entries();
    ASSERT_EQ(entries.size(), 300u);
    EXPECT_EQ(entries.back().queue, "queue_299");

    ASSERT_TRUE(fill(3000));  // past 64 KB
    entries = record.Entries();
    ASSERT_GT(entries.size(), 1000u);
    ASSERT_LT(entries.size(), 3000u);
    EXPECT_EQ(entries[1000].queue, "queue_1000");
    EXPECT_EQ(entries.back().queue, "queue_" + std::to_string(entries.size() - 1));

    // A line the limit cuts inside its queue name names no queue at all.
    std::ofstream(temp.Path() + "/corvane/paused-queues", std::ios::binary | std::ios::trunc)
        << std::string(64 * 1024 - 20, 'x') << "\n1\t1\tsrv\tqueue_cut_by_the_limit\n";
    EXPECT_TRUE(record.Entries().empty());
}

TEST(PausedQueueRecord, ARecordThatCannotBeTrustedIsNeitherReadNorWrittenAndSaysWhy) {
    const test::TempFolder temp("corvane-record");
    const std::string open = temp.Path() + "/open";
    std::filesystem::create_directory(open);
    chmod(open.c_str(), 0777);
    std::string problem;
    EXPECT_FALSE(PausedQueueRecord(open).Add(ThisProcessPaused("s", "q"), &problem));
    EXPECT_NE(problem.find("others may write"), std::string::npos) << problem;

    const std::string own = temp.Path() + "/own";
    ASSERT_TRUE(PausedQueueRecord(own).Add(ThisProcessPaused("s", "q")));
    std::filesystem::remove(own + "/paused-queues");
    ASSERT_EQ(mkfifo((own + "/paused-queues").c_str(), 0600), 0);
    problem.clear();
    EXPECT_TRUE(PausedQueueRecord(own).Entries(&problem).empty());
    EXPECT_NE(problem.find("not a regular file"), std::string::npos) << problem;
    EXPECT_FALSE(PausedQueueRecord(own).Add(ThisProcessPaused("s", "q")));
}

}  // namespace
}  // namespace corvane
