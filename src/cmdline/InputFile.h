#pragma once
// The files corvane-cli reads itself (listings, answers, --targets): whole, "-" for standard
// input, and never more than a settings file may hold.

#include <cstddef>
#include <string>

#include "cmdline/Usable.h"

namespace corvane::cmdline {

// As much as Import takes: a larger input is not one of ours (and /dev/zero never ends).
constexpr size_t MAX_INPUT_BYTES = 1024 * 1024;

// The bytes of `path` exactly as stored; a refusal naming `what` and the file when it cannot
// be read, is a folder, or holds more than MAX_INPUT_BYTES.
Usable<std::string> ReadInputFile(const std::string& path, const std::string& what);

}  // namespace corvane::cmdline
