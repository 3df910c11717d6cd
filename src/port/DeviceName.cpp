#include "port/DeviceName.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace corvane {

namespace {

namespace fs = std::filesystem;

struct DevicePrefix {
    std::string_view prefix;  // below the device root
    PortType kind;
};

constexpr std::string_view PSEUDO_TERMINAL_PREFIX = "pts/";
// The kernel gives up on a chain of links after 40.
constexpr int MAX_LINK_HOPS = 40;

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

PortType KindOfPrefix(std::string_view rest) {
    for (const DevicePrefix& entry : DEVICE_PREFIXES) {
        if (rest.substr(0, entry.prefix.size()) == entry.prefix) return entry.kind;
    }
    return PORT_NONE;
}

// Every name on the way from `name` to the device file, that file first and the name as given
// last: a test's device tree links ROOT/ttyS0 to a pseudo-terminal outside it, and a link's
// own text ("serial/by-id/...") names no kind.
std::vector<std::string> LinkChain(std::string_view name) {
    std::vector<std::string> chain{std::string(name)};
    fs::path step(name);
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(step, error)) break;
        fs::path target = fs::read_symlink(step, error);
        if (error) break;
        if (target.is_relative()) target = step.parent_path() / target;
        step = target.lexically_normal();
        chain.push_back(step.string());
    }
    const std::string device = ResolveDeviceName(name);
    if (device != chain.front() && device != chain.back()) chain.push_back(device);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// The names of the chain below the device root (as given, or with its links followed), in
// the chain's order.
std::vector<std::string> NamesBelowRoot(std::string_view name, std::string_view deviceRoot) {
    const std::string resolvedRoot = ResolveDeviceName(deviceRoot);
    std::vector<std::string> rests;
    for (const std::string& step : LinkChain(name)) {
        for (const std::string_view root : {deviceRoot, std::string_view(resolvedRoot)}) {
            if (const auto rest = BelowRoot(step, root)) {
                rests.emplace_back(*rest);
                break;
            }
        }
    }
    return rests;
}

}  // namespace

std::string ResolveDeviceName(std::string_view name) {
    std::error_code error;
    const fs::path device = fs::canonical(fs::path(name), error);
    return error ? std::string(name) : device.string();
}

bool NameTheSameDevice(const std::string& left, const std::string& right) {
    if (left.empty() || right.empty()) return false;
    if (left == right) return true;
    // A device is its number, whatever node or link names it (std::filesystem::equivalent
    // gives up on device files); other files are their inode.
    struct stat a {
    }, b{};
    if (stat(left.c_str(), &a) != 0 || stat(right.c_str(), &b) != 0) return false;
    const bool devices = S_ISCHR(a.st_mode) || S_ISBLK(a.st_mode);
    if (devices) return (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && a.st_rdev == b.st_rdev;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

PortType ClassifyDeviceName(std::string_view name, std::string_view deviceRoot) {
    for (const std::string& rest : NamesBelowRoot(name, deviceRoot)) {
        if (const PortType kind = KindOfPrefix(rest); kind != PORT_NONE) return kind;
    }
    return PORT_NONE;
}

PortType DeviceKindFor(std::string_view name, PortType requested, std::string_view deviceRoot) {
    const bool deviceKind = requested == PORT_COM || requested == PORT_LPT || requested == PORT_USB;
    for (const std::string& rest : NamesBelowRoot(name, deviceRoot)) {
        if (deviceKind && rest.starts_with(PSEUDO_TERMINAL_PREFIX)) return requested;
    }
    return ClassifyDeviceName(name, deviceRoot);
}

}  // namespace corvane
