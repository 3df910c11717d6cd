// Target URIs come from command lines and playbooks: any text gives a target that satisfies
// what the transports expect, or a refusal with a reason.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "port/NetAddress.h"
#include "port/TargetUri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const corvane::TargetUriParse parsed = corvane::ParseTargetUri(text);
    if (!parsed.target) {
        if (parsed.error.empty()) __builtin_trap();
        return 0;
    }
    const corvane::TargetUri& target = *parsed.target;
    if (target.portName.empty() || !corvane::HasTargetScheme(text)) __builtin_trap();
    if (target.portType == corvane::PORT_NET) {
        const int port = std::stoi(target.portNumber);
        if (port < 1 || port > 65535) __builtin_trap();
        // A colon in the host only as an IPv6 address has it.
        if (target.portName.find(':') != std::string::npos && !corvane::IsIpv6Address(target.portName))
            __builtin_trap();
    } else if (!target.portNumber.empty()) {
        __builtin_trap();
    }
    if (target.portType != corvane::PORT_COM && !target.comSet.empty()) __builtin_trap();
    return 0;
}
