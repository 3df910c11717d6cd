#include "base/FolderWriteGroup.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

#include "base/FileReplacement.h"
#include "base/ProcFields.h"

namespace corvane {

struct FolderWriteGroup::Pending {
    const std::string& name;
    std::string_view bytes;
    mode_t mode;
    const struct stat* existing;
    TemporaryFile file;
    int result = 0;
    bool done = false;
    bool unchanged = false;  // the file at the name already holds the bytes: it stays

    void Fail(int folderFd, int error) {
        DiscardTemporary(folderFd, file);
        result = error;
    }
};

namespace {

// Whether a flush of the folder's whole file system makes each file in it durable, as the
// file's own flush would. A FUSE or network file system may flush nothing for it.
bool SharedFlushCovers(int folderFd) {
    struct statfs system {};
    if (fstatfs(folderFd, &system) != 0) return false;
    switch (static_cast<unsigned long>(system.f_type)) {
        case EXT4_SUPER_MAGIC:  // ext2, ext3 and ext4
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC: return true;
        default: return false;
    }
}

// Data the system has still to write to its disks, all file systems together; as much as
// there can be when it cannot be read.
size_t UnwrittenBytes() { return ProcKilobytes("/proc/meminfo", {"Dirty", "Writeback"}).value_or(SIZE_MAX); }

// Beyond this much unwritten data elsewhere, one flush of the whole file system would wait
// for it all: each file is then written as a single write is. Below it (what a build may
// leave behind), the first group's flush writes it out once, which costs less than
// a thousand flushes of a file each writing the folder.
constexpr size_t MOST_UNWRITTEN_FOR_SHARED_FLUSH = 128u << 20;

}  // namespace

FolderWriteGroup::FolderWriteGroup(int folderFd)
    : m_folderFd(folderFd), m_shared(SharedFlushCovers(folderFd)) {}

bool FolderWriteGroup::MuchUnwritten() {
    // Looked at again at most every few milliseconds: a thousand writers would read it in turn.
    const int64_t now = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::microseconds(1);
    if (now - m_unwrittenLookedAt.load(std::memory_order_relaxed) >= 5000) {
        m_unwrittenLookedAt.store(now, std::memory_order_relaxed);
        m_muchUnwritten.store(UnwrittenBytes() > MOST_UNWRITTEN_FOR_SHARED_FLUSH, std::memory_order_relaxed);
    }
    return m_muchUnwritten.load(std::memory_order_relaxed);
}

int FolderWriteGroup::WriteAlone(const std::string& name, std::string_view bytes, FileAccess access) {
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_aloneFreed.wait(lock, [this] { return m_aloneFree > 0; });
        --m_aloneFree;
    }
    const int result = WriteFileInFolder(m_folderFd, name, bytes, access, ExistingEntry::RegularOnly);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_aloneFree;
    }
    m_aloneFreed.notify_one();
    return result;
}

int FolderWriteGroup::Write(const std::string& name, std::string_view bytes, FileAccess access) {
    if (!m_shared || MuchUnwritten()) return WriteAlone(name, bytes, access);
    struct stat existing {};
    if (const int error = LookAtEntry(m_folderFd, name, existing); error != 0) return error;
    const bool replaces = existing.st_mode != 0;
    if (replaces && !S_ISREG(existing.st_mode)) return EEXIST;
    const struct stat* replaced = replaces ? &existing : nullptr;
    Pending pending{name, bytes, ReplacementMode(access, replaced), replaced, {}};
    if (replaces) pending.file.fd = OpenUnchanged(m_folderFd, name, existing, bytes, pending.mode);
    pending.unchanged = pending.file.fd >= 0;
    if (!pending.unchanged) {
        if (const int error =
                WriteUnflushed(m_folderFd, name, bytes, pending.mode, replaced, true, pending.file);
            error != 0)
            return error;
    }
    // The replaced file is held (never opened for reading or writing) until this write is done:
    // its last reference then goes here, not inside the rename, where freeing its blocks would
    // hold the folder's lock for every other writer.
    const int replacedHeld = replaces && !pending.unchanged
                                 ? openat(m_folderFd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)
                                 : -1;

    std::unique_lock<std::mutex> lock(m_mutex);
    m_waiting.push_back(&pending);
    while (!pending.done) {
        if (m_busy) {
            // That group may have been taken before this file was written: wait, then look again.
            m_done.wait(lock);
            continue;
        }
        m_busy = true;
        std::vector<Pending*> group;
        group.swap(m_waiting);
        lock.unlock();
        MakeDurable(group);
        lock.lock();
        for (Pending* member : group) member->done = true;
        m_busy = false;
        m_done.notify_all();
    }
    lock.unlock();
    if (replacedHeld >= 0) close(replacedHeld);
    return pending.result;
}

void FolderWriteGroup::MakeDurable(const std::vector<Pending*>& group) const {
    for (Pending* member : group) {
        Pending& p = *member;
        if (p.unchanged) continue;
        if (const int error = NameTemporary(m_folderFd, p.name, p.bytes, p.mode, p.existing, p.file);
            error != 0)
            p.result = error;
    }
    // One flush of the file system writes every file's bytes and inode and the folder with
    // their names, in place of a flush of each file that would write the folder each time.
    const int flushError = syncfs(m_folderFd) == 0 ? 0 : errno;
    for (Pending* member : group) {
        Pending& p = *member;
        if (p.result != 0) continue;
        if (flushError != 0) {
            p.Fail(m_folderFd, flushError);
            continue;
        }
        // Any error in writing this file's bytes since it was opened, whichever flush met it.
        if (sync_file_range(
                p.file.fd, 0, 0,
                SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER) != 0) {
            p.Fail(m_folderFd, errno);
            continue;
        }
        const int closed = close(p.file.fd);
        p.file.fd = -1;
        if (closed != 0) p.Fail(m_folderFd, errno);
    }
    // Only files on disk are renamed over their targets.
    for (Pending* member : group) {
        Pending& p = *member;
        if (p.result != 0 || p.unchanged) continue;
        if (renameat(m_folderFd, p.file.name.c_str(), m_folderFd, p.name.c_str()) != 0)
            p.Fail(m_folderFd, errno);
    }
    // The renames made durable; as for a single write, a failure here endangers neither file.
    fsync(m_folderFd);
}

}  // namespace corvane
