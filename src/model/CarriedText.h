#pragma once
// Free texts (host name, SSID, keys, EAP names, serial number) travel whole on their listing
// line, from the first character after the name's separators to the line's end. A few texts
// cannot come back from such a line as they went: those are refused where a value is given,
// never trimmed or cut on the way.

#include <optional>
#include <string_view>

namespace corvane {

// Whether catalogue entry `entry` takes a free text.
bool TakesFreeText(int entry);

// Why `text` cannot be a free text's value, or nothing when a line carries it whole.
std::optional<std::string_view> UncarriedTextReason(std::string_view text);

}  // namespace corvane
