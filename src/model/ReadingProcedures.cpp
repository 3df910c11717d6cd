#include "model/ReadingProcedures.h"

#include <optional>

#include "base/TextHelpers.h"

namespace corvane {

namespace {

constexpr int32_t NUMBER_LIMIT = 32767;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where NormaliseDecimals cuts a text and how many zeros it appends (after a "." of its own
// when addPoint), or nothing when it rejects the text.
struct DecimalsShape {
    std::size_t kept = 0;
    std::size_t zeros = 0;
    bool addPoint = false;
};

std::optional<DecimalsShape> ShapeDecimals(std::string_view text, int decimals) {
    // A sign alone is no value, like an empty one: padding it to "-.0" would accept it as 0.
    if (text.empty() || text == "-") return std::nullopt;
    size_t point = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-') {
            if (i != 0) return std::nullopt;
        } else if (text[i] == '.') {
            const size_t firstDigit = text[0] == '-' ? 1 : 0;
            if (point != std::string_view::npos || i == firstDigit) return std::nullopt;
            point = i;
        }
    }
    const size_t wanted = static_cast<size_t>(decimals);
    if (point == std::string_view::npos) return DecimalsShape{text.size(), wanted, decimals > 0};
    if (decimals == 0) return std::nullopt;
    const size_t after = text.size() - point - 1;
    if (after < wanted) return DecimalsShape{text.size(), wanted - after, false};
    for (size_t i = point + 1 + wanted; i < text.size(); ++i) {
        if (text[i] != '0') return std::nullopt;
    }
    return DecimalsShape{point + 1 + wanted, 0, false};
}

}  // namespace

bool NormaliseDecimals(std::string& text, int decimals) {
    const auto shape = ShapeDecimals(text, decimals);
    if (!shape) return false;
    text.resize(shape->kept);
    if (shape->addPoint) text.push_back('.');
    text.append(shape->zeros, '0');
    return true;
}

bool ReadScaledNumber(std::string_view text, int decimals, int32_t& value) {
    // ReadNumber over the normal form without building it: the kept part, then each
    // appended zero, to which the limit applies as well. A kept part without digits is
    // always one the shape rejects ("-", ".", "-.").
    const auto shape = ShapeDecimals(text, decimals);
    NumberReading reading;
    if (!shape || !ReadNumber(text.substr(0, shape->kept), reading)) return false;
    int32_t scaled = reading.value;
    for (size_t i = 0; i < shape->zeros; ++i) {
        scaled *= 10;
        if (scaled > NUMBER_LIMIT || scaled < -NUMBER_LIMIT) return false;
    }
    value = scaled;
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
    const std::string_view unit = line.Field(2);
    for (const LengthUnit& candidate : UNITS) {
        if (!EqualIgnoringAsciiCase(unit, candidate.word)) continue;
        if (!ReadScaledNumber(line.Field(1), candidate.decimals, reading.value)) return false;
        reading.unitCode = candidate.unitCode;
        return true;
    }
    return false;
}

bool ReadVolts(const ListingLine& line, UnitReading& reading) {
    if (!EqualIgnoringAsciiCase(line.Field(2), "V")) return false;
    if (!ReadScaledNumber(line.Field(1), 2, reading.value)) return false;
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
