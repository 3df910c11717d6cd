#pragma once
// The item names a listing line can begin with, the enumerations' and the value rules'
// together, found with one hash look-up per line and without an upper-case copy.

#include <cstdint>
#include <string_view>

namespace corvane {

enum class ListingNameKind : uint8_t { Enumeration, ValueRule };

struct ListingName {
    std::string_view name;  // upper case, as in its table
    ListingNameKind kind;
    int16_t index;  // position in LISTING_ENUMERATIONS or VALUE_RULES
};

// The enumeration or value rule whose name equals `field` ignoring ASCII case; nullptr when
// none does. No name is in both tables.
const ListingName* FindListingName(std::string_view field);

}  // namespace corvane
