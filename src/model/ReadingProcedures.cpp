#include "model/ReadingProcedures.h"

namespace corvane {

namespace {

constexpr int32_t NUMBER_LIMIT = 32767;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ReadScaledNumber(std::string_view text, int decimals, int32_t& value) {
    std::string normal(text);
    NumberReading reading;
    if (!NormaliseDecimals(normal, decimals) || !ReadNumber(normal, reading)) return false;
    value = reading.value;
    return true;
}

bool NormaliseDecimals(std::string& text, int decimals) {
    // A sign alone is no value, like an empty one: padding it to "-.0" would accept it as 0.
    if (text.empty() || text == "-") return false;
    size_t point = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-') {
            if (i != 0) return false;
        } else if (text[i] == '.') {
            const size_t firstDigit = text[0] == '-' ? 1 : 0;
            if (point != std::string::npos || i == firstDigit) return false;
            point = i;
        }
    }
    if (point == std::string::npos) {
        if (decimals > 0) text.append(".").append(static_cast<size_t>(decimals), '0');
        return true;
    }
    if (decimals == 0) return false;
    const size_t after = text.size() - point - 1;
    const size_t kept = static_cast<size_t>(decimals);
    if (after < kept) {
        text.append(kept - after, '0');
        return true;
    }
    for (size_t i = point + 1 + kept; i < text.size(); ++i) {
        if (text[i] != '0') return false;
    }
    text.resize(point + 1 + kept);
    return true;
}

bool ReadNumber(std::string_view text, NumberReading& reading) {
    int32_t magnitude = 0;
    bool negative = false;
    bool seenPoint = false;
    bool seenDigit = false;
    int32_t decimals = 0;
    for (const char c : text) {
        if (IsDigit(c)) {
            magnitude = magnitude * 10 + (c - '0');
            if (magnitude > NUMBER_LIMIT) return false;
            seenDigit = true;
            if (seenPoint) ++decimals;
        } else if (c == '-') {
            negative = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return false;
        }
    }
    if (!seenDigit) return false;
    int32_t divisor = 1;
    // More decimals than a 16-bit number has digits cannot occur below the magnitude limit,
    // but leading zeros can: cap the divisor so that it never overflows.
    for (int32_t i = 0; i < decimals && divisor < 100000; ++i) divisor *= 10;
    reading.value = negative ? -magnitude : magnitude;
    reading.divisor = divisor;
    return true;
}

bool ReadLength(const ListingLine& line, UnitReading& reading) {
    struct LengthUnit {
        std::string_view word;
        int decimals;
        int32_t unitCode;
    };
    static constexpr LengthUnit UNITS[] = {
        {"MM", 1, UNIT_MM}, {"INCH", 2, UNIT_INCH}, {"V", 1, UNIT_VOLT}, {"DOTS", 1, UNIT_DOTS}};
    const std::string_view unit = line.UpperField(2);
    for (const LengthUnit& candidate : UNITS) {
        if (unit != candidate.word) continue;
        if (!ReadScaledNumber(line.UpperField(1), candidate.decimals, reading.value)) return false;
        reading.unitCode = candidate.unitCode;
        return true;
    }
    return false;
}

bool ReadVolts(const ListingLine& line, UnitReading& reading) {
    if (line.UpperField(2) != "V") return false;
    if (!ReadScaledNumber(line.UpperField(1), 2, reading.value)) return false;
    reading.unitCode = UNIT_VOLT;
    return true;
}

bool ReadDigits(std::string_view text, uint32_t& value) {
    uint64_t number = 0;
    bool seenDigit = false;
    for (const char c : text) {
        if (c == ' ') continue;
        if (!IsDigit(c)) return false;
        number = number * 10 + static_cast<uint64_t>(c - '0');
        if (number > UINT32_MAX) return false;
        seenDigit = true;
    }
    if (!seenDigit) return false;
    value = static_cast<uint32_t>(number);
    return true;
}

bool PassesTextCheck(std::string_view text, std::size_t maxLength) {
    if (text.size() > maxLength) return false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte > 126) return false;
    }
    return true;
}

}  // namespace corvane
