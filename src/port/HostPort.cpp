/*
 * Splits a typed printer target into host and port, checks both, and cuts a targets file into its
 * lines. ParseHostPort drives the first part: SplitHostPort separates the pieces, the host is
 * scanned for blanks, and PortOfText judges the port. SplitHostPort returns views into the
 * caller's text, which must outlive them, while ParseHostPort copies both parts into strings.
 */
#include "port/HostPort.h"

#include "port/ConnectionSettings.h"
#include "port/NetAddress.h"

namespace corvane {

namespace {

// The carriage return counts, so trimming also cleans lines that end in "\r\n".
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

HostPortSplit SplitHostPort(std::string_view text) {
    HostPortSplit split;
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        if (close == std::string_view::npos) return {{}, {}, HostPortFault::BadIpv6};
        split.host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (split.host.empty()) return {{}, {}, HostPortFault::NoHost};
        if (!IsIpv6Address(split.host) || (!rest.empty() && rest.front() != ':'))
            return {{}, {}, HostPortFault::BadIpv6};
        // "[::1]:" gives a port that is present but empty, which PortOfText refuses; without the
        // colon the port stays unset.
        if (!rest.empty()) split.port = rest.substr(1);
        return split;
    }
    const size_t colon = text.find(':');
    // "::1:9100" is therefore read whole as an address; a port after an IPv6 address needs the
    // brackets.
    if (colon != std::string_view::npos && text.find(':', colon + 1) != std::string_view::npos) {
        split.host = text;
        if (!IsIpv6Address(text)) split.fault = HostPortFault::BadIpv6;
        return split;
    }
    split.host = text.substr(0, colon);
    if (colon != std::string_view::npos) split.port = text.substr(colon + 1);
    if (split.host.empty()) split.fault = HostPortFault::NoHost;
    return split;
}

std::optional<int> PortOfText(std::string_view text) {
    int number = 0;
    bool digits = !text.empty() && text.size() <= 5;
    // At most five digits are added up, so the number cannot overflow before the range check.
    // "00080" passes as 80.
    for (const char c : text) {
        digits = digits && c >= '0' && c <= '9';
        if (digits) number = number * 10 + (c - '0');
    }
    if (!digits || number < 1 || number > 65535) return std::nullopt;
    return number;
}

std::string JoinHostPort(std::string_view host, std::string_view port) {
    const bool ipv6 = host.find(':') != std::string_view::npos;
    return (ipv6 ? "[" + std::string(host) + "]" : std::string(host)) + ":" + std::string(port);
}

HostPortParse ParseHostPort(std::string_view text) {
    const HostPortSplit split = SplitHostPort(text);
    // Comes before the split's own fault, so "a b:c:d" reports BlankInHost and not BadIpv6.
    for (const char c : split.host) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F)
            return {std::nullopt, HostPortFault::BlankInHost};
    }
    if (split.fault != HostPortFault::None) return {std::nullopt, split.fault};
    HostPort value{std::string(split.host), std::string(DEFAULT_NET_PORT)};
    if (!split.port) return {value, HostPortFault::None};
    if (!PortOfText(*split.port)) return {std::nullopt, HostPortFault::BadPort};
    value.port = std::string(*split.port);
    return {value, HostPortFault::None};
}

std::vector<TargetLine> TargetLines(std::string_view bytes) {
    // A byte-order mark some editors put first is no part of the first line.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::vector<TargetLine> lines;
    size_t start = 0;
    // The increment also runs for skipped lines, so numbers match the file.
    for (int number = 1; start < bytes.size(); ++number) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        // A line may end in a comment: "#" after a blank (a target never holds a blank).
        for (size_t hash = line.find('#'); hash != std::string_view::npos; hash = line.find('#', hash + 1)) {
            // hash is at least 1, as a line starting with "#" was skipped above. "host#1" stays
            // whole.
            if (IsBlank(line[hash - 1])) {
                line = line.substr(0, hash);
                break;
            }
        }
        while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
        lines.push_back({number, std::string(line)});
    }
    return lines;
}

}  // namespace corvane
