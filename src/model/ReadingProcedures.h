#pragma once
// The five procedures the value rules read their numbers with, and the check of free texts.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/ListingLine.h"

namespace corvane {

// Units a reading reports, and that the parser records per rule.
enum UnitCode : int32_t {
    UNIT_NONE = -1,
    UNIT_MM = 0,
    UNIT_INCH = 1,
    UNIT_VOLT = 10,
    UNIT_DOTS = 11,  // also 203 dpi for the head-check positions
    UNIT_300_DPI = 12,
};

// Checks the shape of a number text and brings it to exactly `decimals` (0, 1 or 2)
// decimals in place. A "-" only in first place, at most one ".", and that only after at
// least one character; whatever follows the kept decimals must be "0". An empty text is
// rejected: it would otherwise read as 0.
bool NormaliseDecimals(std::string& text, int decimals);

struct NumberReading {
    int32_t value = 0;    // all digits as one signed number
    int32_t divisor = 1;  // 10 to the power of the digits after the "."
};

// Digits, one optional "." and a "-" anywhere (which makes the number negative); anything
// else, an empty text, a text without digits or digits worth more than 32767 reject.
bool ReadNumber(std::string_view text, NumberReading& reading);

// `text` through NormaliseDecimals with `decimals`, then ReadNumber: the value of all its
// digits, that is the number times 10 to the power `decimals`.
bool ReadScaledNumber(std::string_view text, int decimals, int32_t& value);

struct UnitReading {
    int32_t value = 0;  // tenths (MM, V, DOTS) or hundredths (INCH)
    int32_t unitCode = UNIT_NONE;
};

// Field 1 by the unit in field 2: "MM" tenths of a millimetre, "INCH" hundredths of an
// inch, "V" and "DOTS" tenths. Any other unit, or none, rejects.
bool ReadLength(const ListingLine& line, UnitReading& reading);

// Field 1 in hundredths of a volt; field 2 must be "V".
bool ReadVolts(const ListingLine& line, UnitReading& reading);

// Digits and blanks (blanks skipped), at least one digit, fitting 32 bits unsigned.
bool ReadDigits(std::string_view text, uint32_t& value);

// At most `maxLength` bytes, each printable ASCII (32 to 126).
bool PassesTextCheck(std::string_view text, std::size_t maxLength);

}  // namespace corvane
