#pragma once
// The words of the printer's listing for the 67 items that take a word from a fixed set, and
// the codes the printer uses for them. Table order is the parser's search order and the index
// of its found/invalid states.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace corvane {

struct EnumerationChoice {
    std::string_view word;
    uint8_t code;
};

struct ListingEnumeration {
    std::string_view name;
    std::span<const EnumerationChoice> choices;
};

constexpr int ENUMERATION_COUNT = 67;
extern const std::array<ListingEnumeration, ENUMERATION_COUNT> LISTING_ENUMERATIONS;

// Table position of the enumeration whose item name equals `name` exactly; -1 when none.
int FindListingEnumeration(std::string_view name);

// Code of the choice whose word equals `word` ignoring ASCII case; nothing when none does.
std::optional<uint8_t> ListingCode(const ListingEnumeration& enumeration, std::string_view word);

}  // namespace corvane
