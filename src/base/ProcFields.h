#pragma once
// Figures the kernel gives in its "Name:  N kB" files (/proc/meminfo, /proc/self/status).

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

namespace corvane {

// The text of the field `name` in the /proc file at `path` ("Umask:\t0022" gives "0022");
// nothing when the file or the field cannot be read.
std::optional<std::string> ProcField(const char* path, const char* name);

// The fields `names` of the /proc file at `path`, read in one pass and added up, in bytes;
// nothing when the file or any of the fields cannot be read.
std::optional<size_t> ProcKilobytes(const char* path, std::initializer_list<const char*> names);

}  // namespace corvane
