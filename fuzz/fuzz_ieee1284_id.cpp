// An IEEE 1284 device ID is whatever the printer reports: the model read from it is one
// trimmed field, never more than the ID held.

#include <cstddef>
#include <cstdint>
#include <string>

#include "port/DevicePorts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string id(reinterpret_cast<const char*>(data), size);
    const std::string model = corvane::Ieee1284Model(id);
    if (model.size() > id.size() || model.find_first_of(";\n") != std::string::npos) __builtin_trap();
    if (!model.empty()) {
        for (const char edge : {model.front(), model.back()}) {
            if (edge == ' ' || edge == '\t' || edge == '\r') __builtin_trap();
        }
        if (id.find(model) == std::string::npos) __builtin_trap();
    }
    return 0;
}
