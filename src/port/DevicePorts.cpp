#include "port/DevicePorts.h"

#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>

#include "base/BoundedRead.h"
#include "base/TextHelpers.h"
#include "port/DeviceName.h"
#include "port/ListOrder.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {
// sysfs and procfs attributes are small; anything longer is not what we look for.
constexpr size_t ATTRIBUTE_LIMIT = 4096;

std::string ReadAttribute(const fs::path& path) {
    std::string text = ReadFileAtMost(path.c_str(), ATTRIBUTE_LIMIT).value_or(std::string());
    if (text.size() > ATTRIBUTE_LIMIT) text.resize(ATTRIBUTE_LIMIT);
    return text;
}

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// "lp0" -> "0"; anything that is not the prefix followed by digits gives nothing.
std::optional<std::string> NumberAfter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return std::string(digits);
}

std::vector<std::string> EntryNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    SortLikeList(names);
    return names;
}

// The lpN device files under `folder`, each with the model `modelOf` finds for its number.
template <typename ModelOf>
std::vector<DevicePort> PrinterDevices(const fs::path& folder, ModelOf modelOf) {
    std::vector<DevicePort> ports;
    for (const std::string& name : EntryNames(folder)) {
        const std::optional<std::string> number = NumberAfter(name, "lp");
        std::error_code error;
        if (!number || fs::is_directory(folder / name, error)) continue;
        ports.push_back({(folder / name).string(), modelOf(*number)});
    }
    return ports;
}

// The stable names of the serial devices: each device file the links in /dev/serial/by-id/
// lead to, with the first link (in list order) that leads there.
std::map<std::string, std::string> StableSerialNames(const fs::path& dev) {
    const fs::path byId = dev / "serial" / "by-id";
    std::map<std::string, std::string> names;
    for (const std::string& name : EntryNames(byId)) {
        const std::string link = (byId / name).string();
        const std::string device = ResolveDeviceName(link);
        if (device != link) names.emplace(device, link);
    }
    return names;
}
}  // namespace

std::string Ieee1284Model(const std::string& deviceId) {
    for (const std::string& line : SplitText(deviceId, "\n")) {
        for (const std::string& field : SplitText(line, ";")) {
            const size_t colon = field.find(':');
            if (colon == std::string::npos) continue;
            const std::string key = Trimmed(std::string_view(field).substr(0, colon));
            if (key == "MDL" || key == "MODEL") return Trimmed(std::string_view(field).substr(colon + 1));
        }
    }
    return {};
}

std::vector<std::string> ListSerialPorts(const DiscoveryRoots& roots) {
    const fs::path ttyClass = fs::path(roots.sysfs) / "class" / "tty";
    const std::map<std::string, std::string> stableNames = StableSerialNames(roots.dev);
    std::vector<std::string> ports;
    for (const std::string& name : EntryNames(ttyClass)) {
        const fs::path entry = ttyClass / name;
        std::error_code error;
        // Virtual terminals, pseudo-terminals and the console have no device behind them.
        if (!fs::exists(entry / "device", error)) continue;
        // The 8250 driver registers every slot; a slot without a UART reports type 0.
        if (fs::exists(entry / "type", error) && Trimmed(ReadAttribute(entry / "type")) == "0") continue;
        const std::string device = (fs::path(roots.dev) / name).string();
        // A by-id name survives re-plugging and says which adapter it is; ttyUSB0 does not.
        const auto stable = stableNames.find(ResolveDeviceName(device));
        ports.push_back(stable == stableNames.end() ? device : stable->second);
    }
    SortLikeList(ports);
    return ports;
}

std::vector<DevicePort> ListLptPorts(const DiscoveryRoots& roots) {
    const fs::path parport = fs::path(roots.proc) / "sys" / "dev" / "parport";
    return PrinterDevices(fs::path(roots.dev), [&](const std::string& number) {
        return Ieee1284Model(ReadAttribute(parport / ("parport" + number) / "autoprobe"));
    });
}

std::vector<DevicePort> ListUsbPorts(const DiscoveryRoots& roots) {
    const fs::path usbmisc = fs::path(roots.sysfs) / "class" / "usbmisc";
    return PrinterDevices(fs::path(roots.dev) / "usb", [&](const std::string& number) {
        return Ieee1284Model(ReadAttribute(usbmisc / ("lp" + number) / "device" / "ieee1284_id"));
    });
}

}  // namespace corvane
