#pragma once
// The two forms of an IPv6 address on the Standard page (IPv6 Address and IPv6 Gateway):
// the operator types an IPv6 address in any of its textual forms, the printer's command
// carries sixteen decimal bytes joined by ",".

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// "fe80::1", "FE80:0000:…:0001", "::ffff:192.0.2.1" -> "254,128,0,…,0,1", read as the
// system reads an IPv6 address (inet_pton). Nothing when the text is not an IPv6 address.
std::optional<std::string> GroupFormToByteForm(std::string_view text);

// What an IPv6 address box takes, for a refusal.
constexpr std::string_view IPV6_FORMS_TEXT =
    "an IPv6 address (fe80::1, 2001:db8:0:0:0:0:0:1, ::ffff:192.0.2.1)";

// "254,128,0,…,1" -> "fe80:0000:…:0001". Each of the 16 ","-separated parts (missing ones
// empty) is read like atoi and keeps its low 8 bits; lower-case hexadecimal.
std::string ByteFormToGroupForm(std::string_view text);

}  // namespace corvane
