/*
 * Runs WriteFileAtomically on real files, comparing its result with 0 or an errno and then looking
 * at what stands at the name: bytes, mode, owner, inode and stray entries. A regular file is
 * expected to give way to a new inode unless it already is what would be written, while devices,
 * FIFOs and our own descriptors are written in place and links are followed depending on who made
 * them. Each test has its own temporary folder and a fixed umask, so modes and entry counts can be
 * compared exactly. Tests that need root or a second user skip themselves without one.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <future>
#include <iterator>

#include "base/AtomicFileWriter.h"
#include "support/FileSizeLimit.h"
#include "support/OtherUser.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class AtomicFileWriterTest : public ::testing::Test {
protected:
    // The umask belongs to the whole process, so it is pinned here and put back in TearDown. With
    // 022 a new file asked for as 0666 comes out as 0644, whatever the shell had set.
    void SetUp() override { m_oldMask = umask(022); }
    void TearDown() override { umask(m_oldMask); }
    static std::string Read(const fs::path& path) { return test::ReadWholeFile(path); }
    static void Write(const fs::path& path, const std::string& bytes) { test::WriteWholeFile(path, bytes); }
    // Keeps the low twelve bits, so set-id and sticky bits are compared as well as the
    // permissions. stat follows links, so for a link this is its target's mode.
    static mode_t Mode(const fs::path& path) {
        struct stat info {};
        stat(path.c_str(), &info);
        return info.st_mode & 07777;
    }
    // The iterator leaves out "." and "..", so a temporary file left behind shows up as one entry
    // too many.
    size_t EntriesInFolder() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(m_folder), {}));
    }

    // Must stay declared before m_folder, which is initialised from it.
    const test::TempFolder m_temp{"corvane-atomic"};
    const fs::path m_folder = m_temp.Path();
    mode_t m_oldMask = 0;
};

TEST_F(AtomicFileWriterTest, WritesBytesExactlyAndReplacesTheOldFile) {
    const fs::path target = m_folder / "a.prn";
    // Longer than the new bytes, so writing over the old file without cutting it would leave a
    // tail that the comparison catches.
    Write(target, "old contents that are longer than the new ones");
    // The length is passed because the text holds a NUL, where a plain C string would end. Twenty
    // bytes reach past that NUL to the E after it.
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
    // A new file would get 0644 here, so 0640 can only come from the file being replaced.
    ASSERT_EQ(WriteFileAtomically(kept, "new", FileAccess::Shared), 0);
    EXPECT_EQ(Mode(kept), 0640u);

    // A credential narrows a replaced file to its owner's bits and never widens them.
    // clang-format off
    const struct { mode_t before; mode_t after; } narrowed[] = {
        {0644, 0600}, {0640, 0600}, {0400, 0400}, {04755, 0700},
    };
    // clang-format on
    for (const auto& c : narrowed) {
        const fs::path file = m_folder / "credential.prn";
        Write(file, "old");
        chmod(file.c_str(), c.before);
        ASSERT_EQ(WriteFileAtomically(file, "psk", FileAccess::OwnerOnly), 0);
        // The expected mode is the old one masked with 0700: 04755 loses its set-id bit and the
        // others' bits and becomes 0700, while 0400 stays 0400 and gains no write bit.
        EXPECT_EQ(Mode(file), c.after) << std::oct << c.before;
    }
}

TEST_F(AtomicFileWriterTest, DevicesAndFifosAreWrittenInPlaceNeverReplaced) {
    int master = -1, slave = -1;
    char device[256];
    ASSERT_EQ(openpty(&master, &slave, device, nullptr, nullptr), 0);
    termios raw{};
    tcgetattr(slave, &raw);
    // Raw mode turns off the terminal's own processing, so the master receives the 13 bytes as
    // they were written. Our slave descriptor stays open so that the writer closing its own does
    // not hang up the terminal before the read.
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    ASSERT_EQ(WriteFileAtomically(device, "to the device", FileAccess::Shared), 0);
    char received[64] = {};
    EXPECT_EQ(read(master, received, sizeof received), 13);
    EXPECT_STREQ(received, "to the device");
    struct stat info {};
    ASSERT_EQ(stat(device, &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device is still a device";
    close(slave);
    close(master);

    const fs::path fifo = m_folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO to write blocks until someone reads, so the reader has to be running in
    // another thread before the write starts. Its read ends when the writer closes the FIFO.
    auto reader = std::async(std::launch::async, [&] { return Read(fifo); });
    ASSERT_EQ(WriteFileAtomically(fifo, "through the pipe", FileAccess::OwnerOnly), 0);
    EXPECT_EQ(reader.get(), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fifo));

    // A socket cannot be opened as a file: an error, and the socket stays.
    const fs::path socketPath = m_folder / "socket";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    // bind is what creates the socket's entry in the folder; nothing has to listen on it for this
    // test.
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_NE(WriteFileAtomically(socketPath, "x", FileAccess::Shared), 0);
    EXPECT_TRUE(fs::is_socket(socketPath));
    close(listener);
}

// "/dev/stdout", "/dev/fd/N", "/proc/self/fd/N" name a descriptor we hold: a pipe's link names
// no path ("pipe:[…]"), and a file behind it is written at its offset, appending where it
// was opened to append, never replaced.
TEST_F(AtomicFileWriterTest, OurOwnDescriptorsAreWrittenAsTheyStand) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const std::string writeEnd = std::to_string(pipeEnds[1]);
    fs::create_symlink("/dev/fd/" + writeEnd, m_folder / "to-the-pipe");
    // All three names lead to the same pipe end. Each round reads its five bytes back before the
    // next, so a name that wrote nothing cannot pass on the bytes of the one before.
    for (const std::string& name :
         {"/dev/fd/" + writeEnd, "/proc/self/fd/" + writeEnd, (m_folder / "to-the-pipe").string()}) {
        ASSERT_EQ(WriteFileAtomically(name, "piped", FileAccess::Shared), 0) << name;
        char received[16] = {};
        EXPECT_EQ(read(pipeEnds[0], received, sizeof received), 5) << name;
        EXPECT_STREQ(received, "piped") << name;
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);

    const fs::path log = m_folder / "log.txt";
    Write(log, "kept\n");
    const int appending = open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(appending, 0);
    struct stat before {};
    // The inode is noted before the write, since the right contents alone would not tell an
    // appended file from a replacement.
    fstat(appending, &before);
    ASSERT_EQ(WriteFileAtomically("/dev/fd/" + std::to_string(appending), "added\n", FileAccess::Shared), 0);
    EXPECT_EQ(Read(log), "kept\nadded\n");
    struct stat after {};
    stat(log.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a replacement";
    close(appending);

    // A descriptor number that is not open is reported as EBADF, not as the ENOENT of a missing
    // path.
    EXPECT_EQ(WriteFileAtomically("/dev/fd/987654", "x", FileAccess::Shared), EBADF);
}

TEST_F(AtomicFileWriterTest, FollowsASymbolicLinkAndKeepsIt) {
    const fs::path real = m_folder / "real.prn";
    const fs::path link = m_folder / "link.prn";
    Write(real, "old");
    fs::create_symlink(real, link);
    ASSERT_EQ(WriteFileAtomically(link, "new", FileAccess::Shared), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), "new");

    // A chain of relative links ending at a name not there yet creates that file.
    fs::create_directory(m_folder / "sub");
    // Each link is relative to the folder it lies in: "first" leads to sub/second, and
    // "../made.prn" read from sub is made.prn in the test's folder. Resolving the second one from
    // anywhere else would miss it.
    fs::create_symlink("sub/second", m_folder / "first");
    fs::create_symlink("../made.prn", m_folder / "sub" / "second");
    ASSERT_EQ(WriteFileAtomically(m_folder / "first", "made", FileAccess::Shared), 0);
    EXPECT_TRUE(fs::is_symlink(m_folder / "first"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "sub" / "second"));
    EXPECT_EQ(Read(m_folder / "made.prn"), "made");

    // A link to itself never reaches a file, so the following has to end with an error.
    fs::create_symlink("loop", m_folder / "loop");
    EXPECT_EQ(WriteFileAtomically(m_folder / "loop", "x", FileAccess::Shared), ELOOP);
}

// In a sticky world-writable folder a link is followed only when we or the folder's owner
// made it: someone else's link to a file of ours must not get that file replaced.
TEST_F(AtomicFileWriterTest, ALinkPlantedInAStickyFolderIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "planting a link as another user needs root";
    const fs::path sticky = m_folder / "tmp";
    fs::create_directory(sticky);
    // chmod sets the mode exactly; the umask would have taken the write bits for group and others
    // from the folder as created.
    chmod(sticky.c_str(), 01777);
    const fs::path victim = m_folder / "victim";
    Write(victim, "precious");
    const fs::path planted = sticky / "x.prn";
    fs::create_symlink(victim, planted);
    constexpr uid_t SOMEONE_ELSE = 65534;
    // lchown changes the owner of the link itself; chown would follow it and give the victim away
    // instead.
    ASSERT_EQ(lchown(planted.c_str(), SOMEONE_ELSE, SOMEONE_ELSE), 0);
    EXPECT_EQ(WriteFileAtomically(planted, "overwritten", FileAccess::Shared), EACCES);
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(planted));
    // The explanation depends on the path as well as the errno: the same EACCES for the victim,
    // which is no planted link, gives only the system's text.
    EXPECT_NE(WriteErrorText(planted, EACCES).find("a link someone else made in the shared folder"),
              std::string::npos);
    EXPECT_EQ(WriteErrorText(victim, EACCES), std::strerror(EACCES));

    // The folder's owner's link, and our own, are followed.
    ASSERT_EQ(chown(sticky.c_str(), SOMEONE_ELSE, SOMEONE_ELSE), 0);
    // Neither the link nor its target has changed since the refusal; only the folder's owner has,
    // and now it matches the link's.
    EXPECT_EQ(WriteFileAtomically(planted, "by the owner's link", FileAccess::Shared), 0);
    EXPECT_EQ(Read(victim), "by the owner's link");
    ASSERT_EQ(lchown(planted.c_str(), 0, 0), 0);
    ASSERT_EQ(chown(sticky.c_str(), 0, 0), 0);
    EXPECT_EQ(WriteFileAtomically(planted, "by my link", FileAccess::Shared), 0);
    EXPECT_EQ(Read(victim), "by my link");
}

// The kernel's protected_regular and protected_fifos rules, kept for root and whatever the
// system sets them to: what another user made in /tmp is not ours to open.
TEST_F(AtomicFileWriterTest, AFileOrFifoAnotherUserPlantedInAStickyFolderIsNeverWritten) {
    if (const std::string why = test::WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
    const fs::path sticky = m_folder / "tmp";
    fs::create_directory(sticky);
    chmod(sticky.c_str(), 01777);
    // The other user has to pass through this folder to reach the sticky one inside it.
    chmod(m_folder.c_str(), 0755);
    const fs::path fifo = sticky / "out.prn";
    const fs::path file = sticky / "backup.prn";
    // Both entries have to be made as the other user so that they belong to them. The file's chmod
    // to 0666 lifts the umask's limit, so plain permission bits would let us write it and the
    // refusal must come from the ownership rule.
    ASSERT_TRUE(test::AsOtherUser([&] {
        std::ofstream(file) << "planted";
        return mkfifo(fifo.c_str(), 0666) == 0 && chmod(file.c_str(), 0666) == 0;
    }));
    // With a reader already there, opening the FIFO to write would not block, so a writer that
    // wrongly went ahead would deliver its bytes instead of hanging the test.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    for (const fs::path& planted : {fifo, file}) {
        SCOPED_TRACE(planted);
        EXPECT_EQ(WriteFileAtomically(planted, "WLAN PSK\t:\tsecret", FileAccess::OwnerOnly), EACCES);
        EXPECT_NE(WriteErrorText(planted, EACCES).find("someone else made in the shared folder"),
                  std::string::npos);
    }
    char byte = 0;
    // Without a writer the read gives 0, or -1 on an error; 1 would mean that a byte of the secret
    // had got into the FIFO.
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);
    EXPECT_EQ(Read(file), "planted");
    // The folder's owner's file is written as before.
    ASSERT_EQ(chown(sticky.c_str(), test::OtherUserId(), test::OtherUserId()), 0);
    EXPECT_EQ(WriteFileAtomically(file, "by the owner's leave", FileAccess::Shared), 0);
    EXPECT_EQ(Read(file), "by the owner's leave");
}

TEST_F(AtomicFileWriterTest, AReplacedFileKeepsItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "files of another user need root";
    const fs::path file = m_folder / "theirs.prn";
    Write(file, "old");
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    // A replacement is a new file and would belong to root, who writes it, so the old owner and
    // group have to be carried over.
    ASSERT_EQ(WriteFileAtomically(file, "new", FileAccess::Shared), 0);
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

TEST_F(AtomicFileWriterTest, WritesIntoAFifoInPlaceOfReplacingIt) {
    // A FIFO stands in for a device such as /dev/null, which a rename would turn into a file.
    const fs::path fifo = m_folder / "out";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A non-blocking open for reading returns without waiting for a writer, so this test needs no
    // second thread.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(WriteFileAtomically(fifo, "through", FileAccess::Shared), 0);
    char got[16] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 7);
    close(reader);
    EXPECT_EQ(std::string(got), "through");
    EXPECT_TRUE(fs::is_fifo(fifo));
    // The one entry is the FIFO itself.
    EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(AtomicFileWriterTest, AFailedWriteLeavesTheOldFileAndNoLitter) {
    // A folder that is a plain file fails for every user, root included.
    const fs::path notAFolder = m_folder / "plain";
    Write(notAFolder, "I am a file");
    EXPECT_EQ(WriteFileAtomically(notAFolder / "a.prn", "x", FileAccess::Shared), ENOTDIR);
    EXPECT_EQ(Read(notAFolder), "I am a file");
    // The remaining refusals are for the name itself: an existing folder cannot be written as a
    // file, and an empty path names nothing.
    EXPECT_EQ(WriteFileAtomically(m_folder, "x", FileAccess::Shared), EISDIR);
    EXPECT_EQ(WriteFileAtomically("", "x", FileAccess::Shared), ENOENT);

    const fs::path target = m_folder / "kept.prn";
    Write(target, "previous");
    {
        // The old file is written before the folder is closed to new entries. The write then fails
        // because its folder cannot be changed, though the file's own mode would allow writing.
        test::ReadOnlyFolder readOnly(m_folder);
        if (!readOnly.Effective()) GTEST_SKIP() << "this file system lets root write into any folder";
        // EACCES from the mode bits, EPERM from the immutable flag.
        EXPECT_NE(WriteFileAtomically(target, "new", FileAccess::Shared), 0);
    }
    EXPECT_EQ(Read(target), "previous");
    // The two are "plain" and "kept.prn".
    EXPECT_EQ(EntriesInFolder(), 2u);
}

TEST_F(AtomicFileWriterTest, AWriteThatFailsHalfwayLeavesTheOldFile) {
    const fs::path target = m_folder / "kept.prn";
    Write(target, "previous");
    int result = 0;
    {
        // The limit lets four bytes through and stops the rest of the 22. The result is kept and
        // checked after the block, once the limit's scope has ended.
        const test::FileSizeLimit limit(4);
        result = WriteFileAtomically(target, "longer than four bytes", FileAccess::Shared);
    }
    EXPECT_EQ(result, EFBIG);
    EXPECT_EQ(Read(target), "previous");
    EXPECT_EQ(EntriesInFolder(), 1u);
}

// A file of ours that already is what its replacement would be stays the same file, its time
// made now; one that differs in any byte, its length, its mode or its links is replaced.
TEST_F(AtomicFileWriterTest, AFileThatAlreadyHoldsTheBytesStaysAndOnlyItsTimeMoves) {
    const std::string large(10000, 'x');
    std::string differentLate = large;
    // The difference lies at byte 9000 of 10000, so a comparison that looked only at the beginning
    // or the length would take the two for equal.
    differentLate[9000] = 'y';
    // The before fields describe the file as found, access and bytes are what the call is given,
    // and stays tells whether the inode must be the same afterwards.
    struct Case {
        const char* what;
        std::string before;
        mode_t modeBefore;
        FileAccess access;
        std::string bytes;
        bool stays;
        mode_t modeAfter;
    };
    const Case cases[] = {
        {"the same bytes", "A\tB\r\n", 0644, FileAccess::Shared, "A\tB\r\n", true, 0644},
        {"its own mode kept", "A\tB\r\n", 0640, FileAccess::Shared, "A\tB\r\n", true, 0640},
        {"a credential in its owner's mode", "psk", 0600, FileAccess::OwnerOnly, "psk", true, 0600},
        {"empty", "", 0644, FileAccess::Shared, "", true, 0644},
        {"past a read's chunk", large, 0644, FileAccess::Shared, large, true, 0644},
        {"a credential readable by others", "psk", 0644, FileAccess::OwnerOnly, "psk", false, 0600},
        {"set-id bits", "x", 04755, FileAccess::Shared, "x", false, 0755},
        {"one byte differs", "A\tB\r\n", 0644, FileAccess::Shared, "A\tC\r\n", false, 0644},
        {"a byte past a chunk differs", differentLate, 0644, FileAccess::Shared, large, false, 0644},
        {"longer", "A\tB\r\n!", 0644, FileAccess::Shared, "A\tB\r\n", false, 0644},
        {"shorter", "A\tB", 0644, FileAccess::Shared, "A\tB\r\n", false, 0644},
    };
    const fs::path target = m_folder / "unchanged.prn";
    const timespec longAgo[2] = {{978307200, 0}, {978307200, 0}};  // 2001-01-01
    for (const Case& c : cases) {
        // Starts every case from a new file, so neither the mode nor the inode of the case before
        // carries over.
        fs::remove(target);
        Write(target, c.before);
        ASSERT_EQ(chmod(target.c_str(), c.modeBefore), 0);
        // Has to come after Write, which would set the modification time to now again.
        ASSERT_EQ(utimensat(AT_FDCWD, target.c_str(), longAgo, 0), 0);
        struct stat before {};
        ASSERT_EQ(stat(target.c_str(), &before), 0);

        ASSERT_EQ(WriteFileAtomically(target, c.bytes, c.access), 0) << c.what;
        struct stat after {};
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_EQ(Read(target), c.bytes) << c.what;
        // The old file still exists while its replacement is being written, so the two cannot
        // share an inode number and comparing the numbers is enough.
        EXPECT_EQ(after.st_ino == before.st_ino, c.stays) << c.what;
        // The time must move in every case, also where no byte was written, so that the file shows
        // when it was last saved.
        EXPECT_GT(after.st_mtim.tv_sec, longAgo[1].tv_sec) << c.what;
        EXPECT_EQ(Mode(target), c.modeAfter) << c.what;
        EXPECT_EQ(EntriesInFolder(), 1u) << c.what;
    }

    // A second name for the file is another copy someone keeps: it keeps the old file.
    const fs::path kept = m_folder / "kept.prn";
    fs::create_hard_link(target, kept);
    struct stat before {};
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    // Writes back the bytes the file already holds, with its mode unchanged, so only the link
    // count of 2 can be the reason for replacing it.
    ASSERT_EQ(WriteFileAtomically(target, Read(target), FileAccess::Shared), 0);
    struct stat after {};
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(Read(kept), Read(target));
}

}  // namespace
}  // namespace corvane
