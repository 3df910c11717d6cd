#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iterator>

#include "base/AtomicFileWriter.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class AtomicFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override { m_oldMask = umask(022); }
    void TearDown() override { umask(m_oldMask); }
    static std::string Read(const fs::path& path) { return test::ReadWholeFile(path); }
    static void Write(const fs::path& path, const std::string& bytes) { test::WriteWholeFile(path, bytes); }
    static mode_t Mode(const fs::path& path) {
        struct stat info {};
        stat(path.c_str(), &info);
        return info.st_mode & 07777;
    }
    size_t EntriesInFolder() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(m_folder), {}));
    }

    const test::TempFolder m_temp{"corvane-atomic"};
    const fs::path m_folder = m_temp.path();
    mode_t m_oldMask = 0;
};

TEST_F(AtomicFileWriterTest, WritesBytesExactlyAndReplacesTheOldFile) {
    const fs::path target = m_folder / "a.prn";
    Write(target, "old contents that are longer than the new ones");
    const std::string bytes("~!!\r\n\x02\x1b~A\r\nA\t:\tB\r\n\0END\r\n", 20);
    ASSERT_EQ(WriteFileAtomically(target, bytes, FileAccess::Shared), 0);
    EXPECT_EQ(Read(target), bytes);
    EXPECT_EQ(EntriesInFolder(), 1u) << "no temporary file is left behind";
}

TEST_F(AtomicFileWriterTest, PermissionsFollowTheAccessAndTheReplacedFile) {
    const fs::path fresh = m_folder / "fresh.prn";
    ASSERT_EQ(WriteFileAtomically(fresh, "x", FileAccess::Shared), 0);
    EXPECT_EQ(Mode(fresh), 0644u);

    const fs::path secret = m_folder / "secret.prn";
    Write(secret, "old");
    chmod(secret.c_str(), 0644);
    ASSERT_EQ(WriteFileAtomically(secret, "psk", FileAccess::OwnerOnly), 0);
    EXPECT_EQ(Mode(secret), 0600u);

    const fs::path kept = m_folder / "kept.prn";
    Write(kept, "old");
    chmod(kept.c_str(), 0640);
    ASSERT_EQ(WriteFileAtomically(kept, "new", FileAccess::Shared), 0);
    EXPECT_EQ(Mode(kept), 0640u);
}

TEST_F(AtomicFileWriterTest, FollowsASymbolicLinkAndKeepsIt) {
    const fs::path real = m_folder / "real.prn";
    const fs::path link = m_folder / "link.prn";
    Write(real, "old");
    fs::create_symlink(real, link);
    ASSERT_EQ(WriteFileAtomically(link, "new", FileAccess::Shared), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), "new");
}

TEST_F(AtomicFileWriterTest, WritesIntoAFifoInPlaceOfReplacingIt) {
    // A FIFO stands in for a device such as /dev/null, which a rename would turn into a file.
    const fs::path fifo = m_folder / "out";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(WriteFileAtomically(fifo, "through", FileAccess::Shared), 0);
    char got[16] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 7);
    close(reader);
    EXPECT_EQ(std::string(got), "through");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileWriterTest, AFailedWriteLeavesTheOldFileAndNoLitter) {
    // A folder that is a plain file fails for every user, root included.
    const fs::path notAFolder = m_folder / "plain";
    Write(notAFolder, "I am a file");
    EXPECT_EQ(WriteFileAtomically(notAFolder / "a.prn", "x", FileAccess::Shared), ENOTDIR);
    EXPECT_EQ(Read(notAFolder), "I am a file");
    EXPECT_EQ(WriteFileAtomically(m_folder, "x", FileAccess::Shared), EISDIR);
    EXPECT_EQ(WriteFileAtomically("", "x", FileAccess::Shared), ENOENT);

    const fs::path target = m_folder / "kept.prn";
    Write(target, "previous");
    {
        test::ReadOnlyFolder readOnly(m_folder);
        if (!readOnly.effective()) GTEST_SKIP() << "this file system lets root write into any folder";
        // EACCES from the mode bits, EPERM from the immutable flag.
        EXPECT_NE(WriteFileAtomically(target, "new", FileAccess::Shared), 0);
    }
    EXPECT_EQ(Read(target), "previous");
    EXPECT_EQ(EntriesInFolder(), 2u);
}

TEST_F(AtomicFileWriterTest, AWriteThatFailsHalfwayLeavesTheOldFile) {
    // A file size limit makes write() fail part way, for root as well.
    const fs::path target = m_folder / "kept.prn";
    Write(target, "previous");
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit small = oldLimit;
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = WriteFileAtomically(target, "longer than four bytes", FileAccess::Shared);
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(result, EFBIG);
    EXPECT_EQ(Read(target), "previous");
    EXPECT_EQ(EntriesInFolder(), 1u);
}

}  // namespace
}  // namespace corvane
