#pragma once
// The steps of replacing one regular file in a folder, for the writers of base/ that share the
// flushes of many files (see FolderWriteGroup): each step as WriteFileInFolder takes it.

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "base/AtomicFileWriter.h"

namespace corvane {

// The file that will be renamed over the target, open for writing.
struct TemporaryFile {
    int fd = -1;
    std::string name;  // its temporary name in the folder; empty while it has none
    bool unnamed = false;
};

// What is at `name` in the folder: 0 with `existing` set (all zero when nothing is there), or
// the errno WriteFileInFolder gives for a name, a folder, a link or someone else's entry in a
// shared folder.
int LookAtEntry(int folderFd, const std::string& name, struct stat& existing);

// The permission bits of the file that replaces `existing` (nullptr: a new file).
mode_t ReplacementMode(FileAccess access, const struct stat* existing);

// The regular file found at `name` as `existing`, when it already is what replacing it by
// `bytes` in `mode` would make: ours, under this one name, in that mode, holding those very
// bytes. It is then left in place, its times set to now as a new file's would be: an unchanged
// backup costs no new file, and the file system no freed one. Answers it open for reading, else -1.
int OpenUnchanged(int folderFd, const std::string& name, const struct stat& existing, std::string_view bytes,
                  mode_t mode);

// Writes the bytes to a new file with the mode set and the replaced file's owner kept, not yet
// flushed: unnamed where the folder allows it (with `unnamedFirst`), else under a temporary
// name. 0 or an errno, with nothing left in the folder on an error.
int WriteUnflushed(int folderFd, const std::string& base, std::string_view bytes, mode_t mode,
                   const struct stat* existing, bool unnamedFirst, TemporaryFile& file);

// Gives an unnamed file its temporary name in the folder (a named one is left as it is). Where
// it cannot be named, it is written again under a temporary name. 0 or an errno, with nothing
// left in the folder on an error.
int NameTemporary(int folderFd, const std::string& base, std::string_view bytes, mode_t mode,
                  const struct stat* existing, TemporaryFile& file);

// Closes the file and removes its temporary name, if it has one.
void DiscardTemporary(int folderFd, TemporaryFile& file);

}  // namespace corvane
