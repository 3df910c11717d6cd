#include "port/DeviceName.h"

#include <optional>

namespace corvane {

namespace {

struct DevicePrefix {
    std::string_view prefix;  // below the device root
    PortType kind;
};

constexpr std::string_view PSEUDO_TERMINAL_PREFIX = "pts/";

// "usb/lp" before "lp" would not matter (the root differs), but keep the longer one first.
// clang-format off
constexpr DevicePrefix DEVICE_PREFIXES[] = {
    {"usb/lp", PORT_USB},
    {"tty", PORT_COM},
    {"rfcomm", PORT_COM},
    {PSEUDO_TERMINAL_PREFIX, PORT_COM},
    {"lp", PORT_LPT},
    {"parport", PORT_LPT},
};
// clang-format on

// The name below the device root, or nothing when it is not below it.
std::optional<std::string_view> BelowRoot(std::string_view name, std::string_view deviceRoot) {
    if (name.size() <= deviceRoot.size() || name.substr(0, deviceRoot.size()) != deviceRoot)
        return std::nullopt;
    std::string_view rest = name.substr(deviceRoot.size());
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    rest.remove_prefix(1);
    return rest;
}

}  // namespace

PortType ClassifyDeviceName(std::string_view name, std::string_view deviceRoot) {
    const auto rest = BelowRoot(name, deviceRoot);
    if (!rest) return PORT_NONE;
    for (const DevicePrefix& entry : DEVICE_PREFIXES) {
        if (rest->substr(0, entry.prefix.size()) == entry.prefix) return entry.kind;
    }
    return PORT_NONE;
}

PortType DeviceKindFor(std::string_view name, PortType requested, std::string_view deviceRoot) {
    const auto rest = BelowRoot(name, deviceRoot);
    const bool deviceKind = requested == PORT_COM || requested == PORT_LPT || requested == PORT_USB;
    if (rest && deviceKind && rest->starts_with(PSEUDO_TERMINAL_PREFIX)) return requested;
    return ClassifyDeviceName(name, deviceRoot);
}

}  // namespace corvane
