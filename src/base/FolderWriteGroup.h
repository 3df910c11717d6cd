#pragma once
// Writes many files into one folder at once, each as safely as WriteFileInFolder writes one, with
// their flushes shared. On a file system without a journal, the flush of a file newly named in a
// folder writes the folder too, so a thousand files flushed one by one queue on their folder.
// The writers that arrive while a group is being made durable form the next group, which one of
// them takes through its steps: it names the group's files, flushes the file system once, checks
// each file's flush, renames each over its target, and flushes the folder. A file that already
// holds its bytes stays where it is and shares only the flush. So every file is on
// disk, bytes and inode, before it is renamed, and a write returns only once its rename is too.
// On a file system where that one flush may not reach each file (FUSE, network), and while the
// system has much other data still to write, which that flush would wait for, each file is
// written exactly as WriteFileInFolder writes it, a few at a time.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/AtomicFileWriter.h"

namespace corvane {

class FolderWriteGroup {
public:
    // `folderFd` stays open while the group is used.
    explicit FolderWriteGroup(int folderFd);
    FolderWriteGroup(const FolderWriteGroup&) = delete;
    FolderWriteGroup& operator=(const FolderWriteGroup&) = delete;

    // As WriteFileInFolder(folderFd, name, bytes, access, ExistingEntry::RegularOnly), from any
    // thread: 0 once the file is on disk under its name, else the errno of the step that failed
    // for this file, which leaves what was at the name as it was and nothing else behind.
    int Write(const std::string& name, std::string_view bytes, FileAccess access);

private:
    struct Pending;
    void MakeDurable(const std::vector<Pending*>& group) const;
    bool MuchUnwritten();
    int WriteAlone(const std::string& name, std::string_view bytes, FileAccess access);

    const int m_folderFd;
    const bool m_shared;  // else each file is written and flushed on its own
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::vector<Pending*> m_waiting;  // written, not yet taken into a group
    bool m_busy = false;              // a group is being made durable
    std::condition_variable m_aloneFreed;
    unsigned m_aloneFree = 16;  // files that may be written each by itself at once
    std::atomic<int64_t> m_unwrittenLookedAt{INT64_MIN / 2};  // µs of the steady clock
    std::atomic<bool> m_muchUnwritten{false};
};

}  // namespace corvane
