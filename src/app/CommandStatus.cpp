/*
 * Formats values for a status line: a connection's target, a grouped count, the local time and a
 * path shortened against the home folder.
 */
#include "app/CommandStatus.h"

#include <ctime>

namespace corvane {

std::string TargetText(const ConnectionSettings& connection) {
    if (connection.portType == PORT_NET) return connection.portName + ":" + connection.portNumber;
    return connection.portName;
}

std::string GroupedNumber(uint64_t number) {
    std::string digits = std::to_string(number);
    // Works from the right, so earlier insertions never shift later ones: 1234567 becomes
    // 1234,567, then 1,234,567.
    for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

std::string ClockTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

std::string ShownPath(const std::string& path, const std::string& home) {
    if (home.empty() || home == "/") return path;
    // The closing slash keeps /home/ann2 from matching the home folder /home/ann.
    const std::string folder = home.back() == '/' ? home : home + "/";
    return path.starts_with(folder) ? "~/" + path.substr(folder.size()) : path;
}

}  // namespace corvane
