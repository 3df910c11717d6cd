/*
 * Tells which catalogue entries take free text, by searching the value rules, and why a given text
 * could not come back unchanged from its listing line. The two functions share no state: the
 * second never learns which entry a text is for, so a caller asks the first when that matters. A
 * refused text gets one reason, the first that applies.
 */
#include "model/CarriedText.h"

#include <algorithm>

#include "model/ValueRules.h"

namespace corvane {

bool TakesFreeText(int entry) {
    // One matching rule is enough, so an entry with several rules counts as free text if any of
    // them reads text. An entry without a rule gives false.
    return std::any_of(VALUE_RULES.begin(), VALUE_RULES.end(), [entry](const ValueRule& rule) {
        const bool text = rule.reading == RuleReading::Text || rule.reading == RuleReading::UpperText ||
                          rule.reading == RuleReading::UncheckedText;
        return text && rule.target.entry == entry;
    });
}

// The reasons are string literals, so the returned view stays valid after `text` is gone.
std::optional<std::string_view> UncarriedTextReason(std::string_view text) {
    // Without the cast, bytes of UTF-8 text such as 0xE3 would be negative where char is signed,
    // and would pass for control characters.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; };
    if (std::any_of(text.begin(), text.end(), isControl))
        return "a control character (a tab, a line end) would break its line";
    // Must come before front() and back(), which are undefined on an empty view. An empty text is
    // accepted.
    if (text.empty()) return std::nullopt;
    if (text.front() == ' ') return "a blank at its start is not kept on its line";
    // Only the first character matters here: ":abc" is refused, "ab:c" is carried.
    if (text.front() == ',' || text.front() == ':')
        return "\",\" or \":\" at its start is read as a separator on its line";
    if (text.back() == ' ') return "a blank at its end is not kept on its line";
    return std::nullopt;
}

}  // namespace corvane
