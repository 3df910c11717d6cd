#pragma once
// Figures the kernel gives in its "Name:  N kB" files (/proc/meminfo, /proc/self/status).

#include <cstddef>
#include <optional>
#include <string>

namespace corvane {

// The text of the field `name` in the /proc file at `path` ("Umask:\t0022" gives "0022");
// nothing when the file or the field cannot be read.
std::optional<std::string> ProcField(const char* path, const char* name);

// The field `name` of the /proc file at `path`, in bytes; nothing when the file or the field
// cannot be read.
std::optional<size_t> ProcKilobytes(const char* path, const char* name);

}  // namespace corvane
