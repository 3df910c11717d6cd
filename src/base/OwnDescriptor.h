#pragma once
// Names that stand for a descriptor this process holds: "/dev/fd/N", "/proc/self/fd/N" and
// what links there ("/dev/stdout" is a link to "/proc/self/fd/1"). Reopening one by name fails for a pipe or socket behind it
// ("pipe:[…]" is no path) or for a file its opener may not open again, and starts a file
// again at its beginning: readers and writers use the descriptor itself.

#include <optional>
#include <string>

namespace corvane {

// The descriptor number `path` names, when its last part is a number in a folder that is
// this process's (or this thread's) descriptor folder. A link at `path` itself is not read.
std::optional<int> OwnDescriptorNamed(const std::string& path);

}  // namespace corvane
