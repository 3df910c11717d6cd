#pragma once
// Reading a descriptor to its end without ever holding more than a limit: settings files,
// input files and the paused-queue record all refuse or cut what is longer.

#include <cstddef>
#include <optional>
#include <string>

namespace corvane {

// Reads `fd` to its end, but no more than `limit` + 1 bytes: a longer input shows as a result
// longer than `limit`, and a pipe or device is never read further. Nothing, with errno set,
// when a read fails.
std::optional<std::string> ReadAtMost(int fd, size_t limit);

// The file at `path` read as ReadAtMost does: for the kernel's small files in /proc and /sys,
// without a stream (whose locale alone costs a short command more than its work).
std::optional<std::string> ReadFileAtMost(const char* path, size_t limit);

}  // namespace corvane
