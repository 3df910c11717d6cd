#pragma once
// The pieces of the status line that are not words: where a transfer went, counts, the time,
// a file as the person calls it.

#include <cstdint>
#include <string>

#include "port/ConnectionSettings.h"

namespace corvane {

// "192.168.0.50:9100", "/dev/ttyUSB0", a print queue's name: where a connection leads.
std::string TargetText(const ConnectionSettings& connection);

// "2,899": thousands grouped, as both interface languages write them.
std::string GroupedNumber(uint64_t number);

// The local time of day, "20:41:07".
std::string ClockTime();

// A path under the home folder as "~/labels/site.prn"; any other path as it is.
std::string ShownPath(const std::string& path, const std::string& home);

}  // namespace corvane
