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
    OwnerOnly,  // 0600 from the first byte: the file holds a credential
};

// Returns 0 on success, else the errno of the step that failed. A symbolic link as target is
// followed, so the file it points to is replaced and the link stays. A target that exists and
// is not a regular file (a device, a FIFO) is written in place, never replaced.
int WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access);

}  // namespace corvane
