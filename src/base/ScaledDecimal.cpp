#include "base/ScaledDecimal.h"

#include <bit>
#include <cassert>

namespace corvane {

namespace {

constexpr uint32_t POWERS_OF_TEN[] = {1, 10, 100, 1000};

// Where the double nearest to magnitude / divisor lies against the exact quotient: above (1),
// on it (0) or below (-1). The double is mantissa * 2^exponent, so its comparison is exact in
// integers: mantissa * divisor against magnitude * 2^-exponent (the quotient is below 2^32,
// so the exponent is negative, and the product below 2^95).
int NearestDoubleAgainstQuotient(uint32_t magnitude, uint32_t divisor) {
    const auto bits = std::bit_cast<uint64_t>(static_cast<double>(magnitude) / divisor);
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);
    const unsigned __int128 binary = static_cast<unsigned __int128>(mantissa) * divisor;
    const unsigned __int128 decimal = static_cast<unsigned __int128>(magnitude) << shift;
    return binary > decimal ? 1 : binary < decimal ? -1 : 0;
}

}  // namespace

void WriteScaledDecimal(std::string& text, int32_t number, int scale, int decimals) {
    assert(scale <= 3 && decimals >= 1 && (decimals == scale || decimals == scale - 1));
    const uint32_t magnitude =
        number < 0 ? 0u - static_cast<uint32_t>(number) : static_cast<uint32_t>(number);
    uint32_t kept = magnitude;
    if (decimals < scale) {
        const uint32_t dropped = kept % 10;
        kept /= 10;
        if (dropped > 5) {
            ++kept;
        } else if (dropped == 5) {
            const int side = NearestDoubleAgainstQuotient(magnitude, POWERS_OF_TEN[scale]);
            if (side > 0 || (side == 0 && kept % 2 == 1)) ++kept;
        }
    }
    char buffer[16];
    char* end = buffer + sizeof buffer;
    char* begin = end;
    for (int k = 0; k < decimals; ++k) {
        *--begin = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    *--begin = '.';
    do {
        *--begin = static_cast<char>('0' + kept % 10);
        kept /= 10;
    } while (kept > 0);
    if (number < 0) *--begin = '-';
    text.assign(begin, end);
}

}  // namespace corvane
