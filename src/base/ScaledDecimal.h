#pragma once
// Decimal text of a whole number scaled down by a power of ten, from the integer alone.

#include <cstdint>
#include <string>

namespace corvane {

// Writes over `text` (reusing its buffer) what printf("%.*f", decimals, number / 10.0^scale)
// writes: the very digits of the double quotient, for scale 1 to 3 and 1 or 2 decimals, as
// many as the scale or one fewer. A dropped last digit rounds as the double does: a dropped 5
// is a tie in decimal only, and the quotient's binary value lies above it, below it, or on it
// (then to even).
void WriteScaledDecimal(std::string& text, int32_t number, int scale, int decimals);

}  // namespace corvane
