/*
 * Tells whether a path names a descriptor entry of this process by checking its last part as text
 * and its folder as a resolved path.
 */
#include "base/OwnDescriptor.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace corvane {

std::optional<int> OwnDescriptorNamed(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string number = path.substr(slash + 1);
    // Nine digits at most keep std::stoi below within int.
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    char resolved[PATH_MAX];
    // Resolving the folder turns /dev/fd into /proc/PID/fd for the comparison.
    if (realpath(slash == 0 ? "/" : path.substr(0, slash).c_str(), resolved) == nullptr) return std::nullopt;
    const std::string folder = resolved;
    const std::string process = "/proc/" + std::to_string(getpid());
    if (folder != process + "/fd" && folder != process + "/task/" + std::to_string(gettid()) + "/fd")
        return std::nullopt;
    return std::stoi(number);
}

}  // namespace corvane
