#include "connection/DeviceName.h"

namespace corvane {

namespace {

struct DevicePrefix {
    std::string_view prefix;  // below the device root
    PortType kind;
};

// "usb/lp" before "lp" would not matter (the root differs), but keep the longer one first.
constexpr DevicePrefix DEVICE_PREFIXES[] = {
    {"usb/lp", PORT_USB},
    {"tty", PORT_COM},
    {"rfcomm", PORT_COM},
    {"pts/", PORT_COM},
    {"lp", PORT_LPT},
    {"parport", PORT_LPT},
};

}  // namespace

PortType ClassifyDeviceName(std::string_view name, std::string_view deviceRoot) {
    if (name.size() <= deviceRoot.size() || name.substr(0, deviceRoot.size()) != deviceRoot) return PORT_NONE;
    std::string_view rest = name.substr(deviceRoot.size());
    if (rest.empty() || rest.front() != '/') return PORT_NONE;
    rest.remove_prefix(1);
    for (const DevicePrefix& entry : DEVICE_PREFIXES) {
        if (rest.substr(0, entry.prefix.size()) == entry.prefix) return entry.kind;
    }
    return PORT_NONE;
}

}  // namespace corvane
