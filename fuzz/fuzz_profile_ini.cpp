// The connection profile as read from disk: any bytes at all, in either encoding. Reading
// stays within bounds, and writing one key keeps the value of every other key.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "profile/IniFile.h"

namespace {
constexpr std::string_view SECTION = "CorvaneSet";
constexpr std::string_view KEYS[] = {"PORT_TYPE", "PORT_NAME",      "COM_SET",      "PORT_NUMBER",
                                     "FILE_NAME", "DEFAULT_FOLDER", "PRINTER_MODEL"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    corvane::IniFile file = corvane::IniFile::FromBytes({reinterpret_cast<const char*>(data), size});
    std::optional<std::string> before[std::size(KEYS)];
    for (size_t i = 0; i < std::size(KEYS); ++i) {
        before[i] = file.Get(SECTION, KEYS[i]);
        // At most VALUE_LIMIT UTF-16 units, each at most 3 bytes of UTF-8 (4 for a pair).
        if (before[i] && before[i]->size() > 3 * corvane::IniFile::VALUE_LIMIT) __builtin_trap();
    }
    if (!file.Set(SECTION, "PORT_NAME", " /dev/ttyS0 ")) __builtin_trap();
    const corvane::IniFile again = corvane::IniFile::FromBytes(file.ToBytes());
    if (again.Get(SECTION, "PORT_NAME") != std::optional<std::string>(" /dev/ttyS0 ")) __builtin_trap();
    for (size_t i = 0; i < std::size(KEYS); ++i) {
        if (KEYS[i] != "PORT_NAME" && again.Get(SECTION, KEYS[i]) != before[i]) __builtin_trap();
    }
    return 0;
}
