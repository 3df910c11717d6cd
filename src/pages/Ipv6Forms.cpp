/*
 * Converts between the IPv6 text an operator types and the sixteen decimal bytes a printer command
 * carries. Both directions work in network byte order, so no machine-dependent swapping occurs.
 * Typed text can be refused, whereas byte text always yields eight groups.
 */
#include "pages/Ipv6Forms.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdio>

#include "base/TextHelpers.h"

namespace corvane {

namespace {

constexpr size_t BYTE_COUNT = 16;

}  // namespace

std::optional<std::string> GroupFormToByteForm(std::string_view text) {
    // The longest textual form, an IPv4-mapped one written out in full, is 45 characters.
    constexpr size_t LONGEST_FORM = 45;
    if (text.size() > LONGEST_FORM || text.find('\0') != std::string_view::npos) return std::nullopt;
    // inet_pton needs a terminated string, which a view does not promise; an embedded null would
    // hide whatever follows it.
    const std::string terminated(text);
    in6_addr address{};
    if (inet_pton(AF_INET6, terminated.c_str(), &address) != 1) return std::nullopt;
    std::string bytes;
    for (size_t k = 0; k < BYTE_COUNT; ++k) {
        if (k > 0) bytes += ',';
        bytes += std::to_string(address.s6_addr[k]);
    }
    return bytes;
}

std::string ByteFormToGroupForm(std::string_view text) {
    const std::vector<std::string> parts = SplitText(text, ",");
    std::string groups;
    for (size_t k = 0; k < BYTE_COUNT; ++k) {
        // The mask keeps each byte to two hex digits, which digits[3] holds with its terminator:
        // "256" gives 00, "-1" gives ff.
        const unsigned byte =
            k < parts.size() ? static_cast<unsigned>(ReadLeadingInteger(parts[k])) & 0xFFU : 0U;
        if (k > 0 && k % 2 == 0) groups += ':';
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        groups += digits;
    }
    return groups;
}

}  // namespace corvane
