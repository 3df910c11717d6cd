/*
 * Splits a printer address into host and port, and a targets text into trimmed, numbered lines.
 * TargetLines does not check the addresses it returns; that is left to ParseHostPort, which takes
 * one such line at a time.
 */
#include "port/HostPort.h"

#include "port/ConnectionSettings.h"

namespace corvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

HostPortParse ParseHostPort(std::string_view text) {
    const size_t colon = text.rfind(':');
    // Without a colon, npos makes substr take the whole text as the host, and the default port
    // stays.
    HostPort value{std::string(text.substr(0, colon)), std::string(DEFAULT_NET_PORT)};
    if (value.host.empty()) return {std::nullopt, HostPortFault::NoHost};
    for (const char c : value.host) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F)
            return {std::nullopt, HostPortFault::BlankInHost};
    }
    if (colon == std::string_view::npos) return {value, HostPortFault::None};
    const std::string_view port = text.substr(colon + 1);
    long number = 0;
    // The limit of five digits keeps the number at 99999 or less, so it cannot overflow; "65536"
    // passes here and fails the range check.
    bool digits = !port.empty() && port.size() <= 5;
    for (const char c : port) {
        digits = digits && c >= '0' && c <= '9';
        if (digits) number = number * 10 + (c - '0');
    }
    if (!digits || number < 1 || number > 65535) return {std::nullopt, HostPortFault::BadPort};
    value.port = std::string(port);
    return {value, HostPortFault::None};
}

std::vector<TargetLine> TargetLines(std::string_view bytes) {
    std::vector<TargetLine> lines;
    size_t start = 0;
    // The number also advances on skipped lines: "#a\n\np1" gives one entry, numbered 3.
    for (int number = 1; start < bytes.size(); ++number) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        lines.push_back({number, std::string(line)});
    }
    return lines;
}

}  // namespace corvane
