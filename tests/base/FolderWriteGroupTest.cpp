#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/FolderWriteGroup.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class FolderWriteGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldMask = umask(022);
        m_folderFd = open(m_temp.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(m_folderFd, 0);
    }
    void TearDown() override {
        close(m_folderFd);
        umask(m_oldMask);
    }
    fs::path At(const std::string& name) const { return fs::path(m_temp.Path()) / name; }
    static mode_t Mode(const fs::path& path) {
        struct stat info {};
        lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_temp.Path()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    const test::TempFolder m_temp{"corvane-group"};
    int m_folderFd = -1;
    mode_t m_oldMask = 0;
};

// Writes of every kind at once through one group: each gets its own answer, what a failed one
// found at its name is left as it was, and nothing else is left behind.
TEST_F(FolderWriteGroupTest, WritersAtOnceEachGetTheirOwnOutcome) {
    test::WriteWholeFile(At("replaced.prn"), "old");
    fs::permissions(At("replaced.prn"), fs::perms(0640));
    test::WriteWholeFile(At("credential.prn"), "old");
    fs::permissions(At("credential.prn"), fs::perms(0644));
    ASSERT_EQ(mkfifo(At("fifo.prn").c_str(), 0644), 0);
    fs::create_symlink("replaced.prn", At("link.prn"));
    fs::create_directory(At("folder.prn"));

    struct Case {
        std::string name;
        FileAccess access;
        int result;   // the errno expected
        mode_t mode;  // of what is at the name afterwards
    };
    const std::vector<Case> cases = {
        {"new.prn", FileAccess::Shared, 0, 0644},
        {"new-credential.prn", FileAccess::OwnerOnly, 0, 0600},
        {"replaced.prn", FileAccess::Shared, 0, 0640},
        {"credential.prn", FileAccess::OwnerOnly, 0, 0600},
        {"fifo.prn", FileAccess::Shared, EEXIST, 0644},
        {"link.prn", FileAccess::Shared, ELOOP, 0777},
        {"folder.prn", FileAccess::Shared, EISDIR, 0755},
        {"a/b.prn", FileAccess::Shared, EISDIR, 0},
    };
    FolderWriteGroup group(m_folderFd);
    for (int round = 0; round < 3; ++round) {
        std::vector<int> results(cases.size(), -1);
        std::vector<std::thread> writers;
        for (size_t i = 0; i < cases.size(); ++i)
            writers.emplace_back(
                [&, i] { results[i] = group.Write(cases[i].name, "new " + cases[i].name, cases[i].access); });
        for (std::thread& writer : writers) writer.join();
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            EXPECT_EQ(results[i], c.result) << c.name;
            if (c.result == 0) {
                EXPECT_EQ(test::ReadWholeFile(At(c.name)), "new " + c.name) << c.name;
            }
            if (c.mode != 0) {
                EXPECT_EQ(Mode(At(c.name)), c.mode) << c.name;
            }
        }
        EXPECT_TRUE(fs::is_fifo(At("fifo.prn")));
        EXPECT_TRUE(fs::is_symlink(At("link.prn")));
        EXPECT_EQ(Entries(), (std::vector<std::string>{"credential.prn", "fifo.prn", "folder.prn", "link.prn",
                                                       "new-credential.prn", "new.prn", "replaced.prn"}));
    }
}

// A write that fails among others written at the same time, which succeed, is that file's
// failure alone: the old file stays whole under its name, and no temporary is left.
TEST_F(FolderWriteGroupTest, AFileThatFailsAmongOthersKeepsTheOldFileAndLeavesNoLitter) {
    test::WriteWholeFile(At("big.prn"), "previous");
    FolderWriteGroup group(m_folderFd);
    constexpr int SMALL_FILES = 24;
    std::vector<int> results(SMALL_FILES + 1, -1);
    {
        // The big file fails part way; the small ones fit.
        const test::FileSizeLimit limit(16);
        std::vector<std::thread> writers;
        for (int i = 0; i <= SMALL_FILES; ++i)
            writers.emplace_back([&, i] {
                results[i] =
                    i == SMALL_FILES
                        ? group.Write("big.prn", "longer than sixteen bytes", FileAccess::Shared)
                        : group.Write("f" + std::to_string(i), std::to_string(i), FileAccess::Shared);
            });
        for (std::thread& writer : writers) writer.join();
    }

    EXPECT_EQ(results[SMALL_FILES], EFBIG);
    EXPECT_EQ(test::ReadWholeFile(At("big.prn")), "previous");
    for (int i = 0; i < SMALL_FILES; ++i) {
        EXPECT_EQ(results[i], 0) << i;
        EXPECT_EQ(test::ReadWholeFile(At("f" + std::to_string(i))), std::to_string(i));
    }
    EXPECT_EQ(Entries().size(), static_cast<size_t>(SMALL_FILES + 1));
}

// Among writers at once, a file that already holds its bytes stays the same file and the others
// are replaced; each is on disk with its bytes when its write returns.
TEST_F(FolderWriteGroupTest, FilesThatAlreadyHoldTheirBytesStayAmongReplacedOnes) {
    constexpr int FILES = 16;
    std::vector<ino_t> before(FILES);
    for (int i = 0; i < FILES; ++i) {
        test::WriteWholeFile(At("f" + std::to_string(i)), "bytes " + std::to_string(i));
        struct stat info {};
        ASSERT_EQ(stat(At("f" + std::to_string(i)).c_str(), &info), 0);
        before[i] = info.st_ino;
    }
    FolderWriteGroup group(m_folderFd);
    std::vector<int> results(FILES, -1);
    std::vector<std::thread> writers;
    // The even ones are written as they are, the odd ones changed.
    for (int i = 0; i < FILES; ++i)
        writers.emplace_back([&, i] {
            results[i] = group.Write("f" + std::to_string(i), (i % 2 ? "new " : "bytes ") + std::to_string(i),
                                     FileAccess::Shared);
        });
    for (std::thread& writer : writers) writer.join();
    for (int i = 0; i < FILES; ++i) {
        EXPECT_EQ(results[i], 0) << i;
        EXPECT_EQ(test::ReadWholeFile(At("f" + std::to_string(i))),
                  (i % 2 ? "new " : "bytes ") + std::to_string(i));
        struct stat info {};
        ASSERT_EQ(stat(At("f" + std::to_string(i)).c_str(), &info), 0);
        EXPECT_EQ(info.st_ino == before[i], i % 2 == 0) << i;
    }
    EXPECT_EQ(Entries().size(), static_cast<size_t>(FILES));
}

}  // namespace
}  // namespace corvane
