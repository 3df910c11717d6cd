// Discovery reads sysfs, /dev and /proc, which drivers and udev rules fill: any tree of
// folders, attribute files and links (by-id links that lead anywhere within it, or nowhere)
// gives lists of device paths under the tree's /dev, and nothing else.
//
// The input describes the tree, one entry a line: "d PATH" a folder, "f PATH CONTENT" a file,
// "l PATH TARGET" a symbolic link. Paths stay inside the tree; a link whose target would
// leave it is not made (a link to a FIFO or a terminal outside could block the reader, which
// the real /sys and /dev never hold where discovery looks).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "port/DevicePorts.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t ENTRY_LIMIT = 64;

// A fresh tree per input, gone again afterwards: a bounded run leaves nothing behind.
fs::path g_root;

const fs::path& Root() { return g_root; }

// `relative` as a path inside the tree, or nothing when it would leave it.
bool Inside(const fs::path& base, const std::string& relative, fs::path& out) {
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string::npos) return false;
    out = (base / relative).lexically_normal();
    const std::string text = out.string();
    const std::string root = Root().string() + "/";
    return text.compare(0, root.size(), root) == 0;
}

void Build(std::string_view input) {
    std::error_code error;
    size_t entries = 0;
    size_t start = 0;
    while (start < input.size() && entries < ENTRY_LIMIT) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        ++entries;
        if (line.size() < 3 || line[1] != ' ') continue;
        const std::string_view rest = line.substr(2);
        const size_t blank = rest.find(' ');
        const std::string first(rest.substr(0, blank));
        const std::string second(blank == std::string_view::npos ? std::string_view{}
                                                                 : rest.substr(blank + 1));
        fs::path path;
        if (!Inside(Root(), first, path)) continue;
        fs::create_directories(path.parent_path(), error);
        switch (line[0]) {
            case 'd': fs::create_directories(path, error); break;
            case 'f': std::ofstream(path, std::ios::binary) << second; break;
            case 'l': {
                fs::path target;
                if (!second.empty() && second.front() != '/' && Inside(path.parent_path(), second, target))
                    fs::create_symlink(second, path, error);
                break;
            }
            default: break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string pattern = (fs::temp_directory_path() / "corvane-fuzz-tree-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 0;
    g_root = pattern;
    Build(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string root = Root().string();
    const corvane::DiscoveryRoots roots{root + "/sys", root + "/dev", root + "/proc"};
    for (const std::string& port : corvane::ListSerialPorts(roots)) {
        if (port.compare(0, roots.dev.size() + 1, roots.dev + "/") != 0) __builtin_trap();
    }
    for (const auto& list : {corvane::ListLptPorts(roots), corvane::ListUsbPorts(roots)}) {
        for (const corvane::DevicePort& port : list) {
            if (port.device.compare(0, roots.dev.size() + 1, roots.dev + "/") != 0) __builtin_trap();
            if (port.model.find_first_of(";\n") != std::string::npos) __builtin_trap();
        }
    }
    std::error_code error;
    fs::remove_all(Root(), error);
    return 0;
}
