#include "model/ListingNames.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "base/TextHelpers.h"
#include "model/ListingEnumerations.h"
#include "model/ValueRules.h"

namespace corvane {

namespace {

constexpr size_t NAME_COUNT = ENUMERATION_COUNT + VALUE_RULE_COUNT;

// Eight bytes at once in ASCII upper case: each byte from 'a' to 'z' loses 0x20, bytes above
// 127 stay.
constexpr uint64_t UpperAscii8(uint64_t bytes) {
    constexpr uint64_t ONES = 0x0101010101010101ULL;
    constexpr uint64_t HIGH = 0x8080808080808080ULL;
    const uint64_t low7 = bytes & ~HIGH;
    const uint64_t atLeastA = low7 + ONES * (0x80 - 'a');
    const uint64_t aboveZ = low7 + ONES * (0x80 - 'z' - 1);
    const uint64_t lower = (atLeastA ^ aboveZ) & ~bytes & HIGH;
    return bytes - (lower >> 2);
}

// Up to eight bytes from `text`, the first one highest, zeros past its end.
uint64_t LoadBigEndian8(const char* text, size_t size) {
    if (size >= 8) {
        uint64_t word = 0;
        std::memcpy(&word, text, 8);
        return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
    }
    uint64_t word = 0;
    for (size_t i = 0; i < 8; ++i) word = word << 8 | (i < size ? static_cast<unsigned char>(text[i]) : 0U);
    return word;
}

// The first eight bytes in ASCII upper case as one number: a name shorter than that is
// compared whole by comparing its key and its length.
uint64_t PrefixKey(std::string_view text) { return UpperAscii8(LoadBigEndian8(text.data(), text.size())); }

// Whether `field` in upper case is `name`, eight bytes at a time; the first eight are known
// to match already, and the last eight are read where they end, over bytes already compared.
bool RestMatches(std::string_view name, std::string_view field) {
    if (name.size() != field.size()) return false;
    for (size_t i = 8; i < name.size(); i += 8) {
        const size_t at = std::min(i, name.size() - 8);
        if (UpperAscii8(LoadBigEndian8(field.data() + at, 8)) != LoadBigEndian8(name.data() + at, 8))
            return false;
    }
    return true;
}

// A hash table over the names, built once on the first search (the two tables it indexes are
// defined elsewhere, so not at compile time): open addressing with more than three slots per
// name, so that a search mostly looks at one slot.
constexpr size_t SLOT_COUNT = 512;
constexpr int16_t EMPTY_SLOT = -1;

size_t SlotOf(uint64_t key, size_t size) {
    return static_cast<size_t>(((key ^ size) * 0x9E3779B97F4A7C15ULL) >> 55) & (SLOT_COUNT - 1);
}

struct NameTable {
    std::array<ListingName, NAME_COUNT> names{};
    std::array<uint64_t, NAME_COUNT> keys{};
    std::array<int16_t, SLOT_COUNT> slots{};
};

const NameTable& Table() {
    static const NameTable table = [] {
        NameTable built;
        size_t n = 0;
        for (size_t e = 0; e < LISTING_ENUMERATIONS.size(); ++e)
            built.names[n++] = {LISTING_ENUMERATIONS[e].name, ListingNameKind::Enumeration,
                                static_cast<int16_t>(e)};
        for (size_t r = 0; r < VALUE_RULES.size(); ++r)
            built.names[n++] = {VALUE_RULES[r].name, ListingNameKind::ValueRule, static_cast<int16_t>(r)};
        built.slots.fill(EMPTY_SLOT);
        for (size_t k = 0; k < NAME_COUNT; ++k) {
            built.keys[k] = PrefixKey(built.names[k].name);
            size_t slot = SlotOf(built.keys[k], built.names[k].name.size());
            while (built.slots[slot] != EMPTY_SLOT) slot = (slot + 1) & (SLOT_COUNT - 1);
            built.slots[slot] = static_cast<int16_t>(k);
        }
        return built;
    }();
    return table;
}

}  // namespace

const ListingName* FindListingName(std::string_view field) {
    const NameTable& table = Table();
    const uint64_t key = PrefixKey(field);
    for (size_t slot = SlotOf(key, field.size());; slot = (slot + 1) & (SLOT_COUNT - 1)) {
        const int16_t k = table.slots[slot];
        if (k == EMPTY_SLOT) return nullptr;
        const ListingName& candidate = table.names[static_cast<size_t>(k)];
        if (table.keys[static_cast<size_t>(k)] == key && RestMatches(candidate.name, field))
            return &candidate;
    }
}

}  // namespace corvane
