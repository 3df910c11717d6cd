#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/ScaledDecimal.h"

namespace corvane::test {

// The texts printf("%.*f") gives for the double quotient. A dropped 5 follows the double: 0.005
// and 0.025 lie above their ties, 0.015 and 1.015 below, 0.125 and 0.375 on them (to even).
TEST(ScaledDecimal, WritesTheDigitsOfTheDoubleQuotient) {
    struct Case {
        int32_t number;
        int scale;
        int decimals;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1, 1, "0.0"},           {7, 1, 1, "0.7"},            {-7, 1, 1, "-0.7"},
        {-10, 1, 1, "-1.0"},        {INT32_MAX, 1, 1, "214748364.7"}, {INT32_MIN, 1, 1, "-214748364.8"},
        {5, 2, 2, "0.05"},          {-1, 2, 2, "-0.01"},         {123456, 2, 2, "1234.56"},
        {INT32_MIN, 2, 2, "-21474836.48"},
        {0, 3, 2, "0.00"},          {-4, 3, 2, "-0.00"},         {994, 3, 2, "0.99"},
        {996, 3, 2, "1.00"},        {5, 3, 2, "0.01"},           {-5, 3, 2, "-0.01"},
        {15, 3, 2, "0.01"},         {25, 3, 2, "0.03"},          {125, 3, 2, "0.12"},
        {375, 3, 2, "0.38"},        {-625, 3, 2, "-0.62"},       {1005, 3, 2, "1.00"},
        {1015, 3, 2, "1.01"},       {999995, 3, 2, "1000.00"},   {2147483645, 3, 2, "2147483.65"},
        {INT32_MAX, 3, 2, "2147483.65"}, {INT32_MIN, 3, 2, "-2147483.65"},
    };
    // clang-format on
    std::string text = "a longer text whose buffer is reused";
    for (const Case& c : cases) {
        WriteScaledDecimal(text, c.number, c.scale, c.decimals);
        EXPECT_EQ(text, c.text) << c.number << " / 10^" << c.scale;
    }
}

}  // namespace corvane::test
