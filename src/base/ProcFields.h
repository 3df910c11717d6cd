#pragma once
// Figures the kernel gives in its "Name:  N kB" files (/proc/meminfo, /proc/self/status).

#include <cstddef>
#include <optional>

namespace corvane {

// The field `name` of the /proc file at `path`, in bytes; nothing when the file or the field
// cannot be read.
std::optional<size_t> ProcKilobytes(const char* path, const char* name);

}  // namespace corvane
