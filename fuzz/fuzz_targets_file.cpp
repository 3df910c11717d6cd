// A --targets file is whatever the user points at: its lines come out trimmed, numbered and
// without comments, and every line either gives a host and a port 1-65535 or a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "port/HostPort.h"

namespace {

void CheckHostPort(std::string_view text) {
    const corvane::HostPortParse parsed = corvane::ParseHostPort(text);
    if (parsed.value.has_value() != (parsed.fault == corvane::HostPortFault::None)) __builtin_trap();
    if (!parsed.value) return;
    const corvane::HostPort& value = *parsed.value;
    if (value.host.empty() || value.port.empty() || value.port.size() > 5) __builtin_trap();
    const long port = std::stol(value.port);
    if (port < 1 || port > 65535) __builtin_trap();
    for (const char c : value.host) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) __builtin_trap();
    }
    // The host is the text's start, or what follows its opening bracket ("[::1]:9100").
    const size_t hostStart = text.starts_with('[') ? 1 : 0;
    if (text.substr(hostStart, value.host.size()) != value.host) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckHostPort(bytes);
    int previous = 0;
    for (const corvane::TargetLine& line : corvane::TargetLines(bytes)) {
        if (line.number <= previous || line.text.empty() || line.text.front() == '#') __builtin_trap();
        if (line.text.find('\n') != std::string::npos) __builtin_trap();
        for (const char edge : {line.text.front(), line.text.back()}) {
            if (edge == ' ' || edge == '\t' || edge == '\r') __builtin_trap();
        }
        previous = line.number;
        CheckHostPort(line.text);
    }
    return 0;
}
