#pragma once
// Writes a whole file so that readers see either the old or the new contents: the bytes go
// to a temporary file in the target's folder, are flushed, and the temporary file is renamed
// over the target. A write that fails on the way leaves an existing file untouched.
// Settings files, the start-up preset and the connection profile all go through here.

#include <string>
#include <string_view>

namespace corvane {

enum class FileAccess {
    Shared,     // a new file gets 0666 less the umask; a replaced file keeps its mode
    OwnerOnly,  // readable by its owner only from the first byte: the file holds a credential
};

// Returns 0 on success, else the errno of the step that failed.
// - Only a regular file is ever replaced; a replaced file keeps its permission bits (without
//   set-id bits) and, where allowed, its owner and group. OwnerOnly never widens them.
// - A regular file of ours that already holds the bytes, under that one name and in the mode
//   its replacement would get, stays as it is, flushed, with its times set to now.
// - A symbolic link is written through to its target and stays a link. A link in a sticky
//   world-writable folder is followed only when the caller or the folder's owner owns it
//   (the kernel's rule for protected links), else EACCES; the same for a file or FIFO there
//   (protected regular files and FIFOs).
// - An existing target that is not a regular file (a device, a FIFO) is opened and written
//   in place; a folder gives EISDIR.
// - A descriptor of this process named by its link ("/dev/stdout", "/dev/fd/N") is written
//   as it stands, at its offset; it stays open.
int WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access);

// What may already be at the name WriteFileInFolder writes.
enum class ExistingEntry {
    AnyKind,      // as WriteFileAtomically: a device or FIFO is written in place
    RegularOnly,  // a regular file is replaced; anything else but nothing at all is EEXIST
};

// Writes `name` in the folder open as `folderFd`, the name looked up relative to it and never
// followed as a link (ELOOP). In a sticky world-writable folder (/tmp), a file or FIFO that
// neither the caller nor the folder's owner owns is never opened, replaced or written
// (EACCES), whatever fs.protected_regular and fs.protected_fifos say. Otherwise as
// WriteFileAtomically.
int WriteFileInFolder(int folderFd, const std::string& name, std::string_view bytes, FileAccess access,
                      ExistingEntry allowed);

// What a person is told when WriteFileAtomically(path, …) or WriteFileInFolder answered
// `error`: the system's text, or for a name it would not follow or write, why.
std::string WriteErrorText(const std::string& path, int error);

}  // namespace corvane
