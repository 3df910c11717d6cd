/*
 * Holds the symbol-set codes in list order and finds a code's position by an exact comparison.
 */
#include "model/SymbolSets.h"

#include <algorithm>

namespace corvane {

// Positions follow this order, so inserting a code before "PM" would make
// DEFAULT_SYMBOL_SET_POSITION point at another one. The codes are not sorted throughout ("EU"
// follows "WT"), which rules out a binary search.
const std::array<std::string_view, SYMBOL_SET_COUNT> SYMBOL_SETS = {
    "CP", "CU", "DN", "DT", "E1", "E2", "E5", "E6", "E7", "E9", "EH", "ER", "FR", "GR", "H0", "H8", "IT",
    "LG", "M8", "MC", "MS", "P9", "PB", "PC", "PD", "PE", "PG", "PH", "PI", "PM", "PR", "PT", "PU", "PV",
    "PY", "R8", "R9", "SP", "SW", "SY", "TS", "UK", "US", "VI", "VM", "VU", "W1", "WD", "WE", "WL", "WO",
    "WR", "WT", "EU", "JS", "SJ", "UC", "KS", "ZA", "ZB", "ZC", "ZD", "ZE", "ZF", "ZG", "ZH", "ZI", "ZJ",
    "ZK", "ZL", "ZM", "ZN", "ZO", "ZP", "ZQ", "ZR", "ZS", "ZT", "ZU", "ZV", "ZW", "ZX", "ZY", "ZZ"};

std::optional<int> SymbolSetPosition(std::string_view code) {
    // 84 two-byte codes: a linear scan beats building a map.
    auto found = std::find(SYMBOL_SETS.begin(), SYMBOL_SETS.end(), code);
    // Unknown codes, including lower-case ones such as "cu", end here.
    if (found == SYMBOL_SETS.end()) return std::nullopt;
    return static_cast<int>(found - SYMBOL_SETS.begin());
}

}  // namespace corvane
