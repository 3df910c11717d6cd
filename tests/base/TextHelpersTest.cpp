#include <gtest/gtest.h>

#include "base/TextHelpers.h"

namespace corvane::test {

TEST(TextHelpers, SplitTextKeepsInnerEmptyPiecesButNoTrailingOne) {
    struct Case {
        std::string text;
        std::string separator;
        std::vector<std::string> pieces;
    };
    // clang-format off
    const Case cases[] = {
        {"a.b.c", ".", {"a", "b", "c"}},
        {"a..b", ".", {"a", "", "b"}},
        {"a.b.", ".", {"a", "b"}},
        {".a", ".", {"", "a"}},
        {"abc", ".", {"abc"}},
        {"", ".", {""}},
        {".", ".", {""}},
        {"..", ".", {"", ""}},
        {"a\t:\tb\t:\t", "\t:\t", {"a", "b"}},
        {"abc", "", {"abc"}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(SplitText(c.text, c.separator), c.pieces) << c.text;
}

TEST(TextHelpers, IsDottedIPv4) {
    // clang-format off
    const std::pair<std::string, bool> cases[] = {
        {"192.168.0.1", true}, {"0.0.0.0", true},     {"255.255.255.255", true},
        {"256.1.1.1", false},  {"1.2.3", false},      {"1.2.3.4.", true /* trailing separator adds no piece */},
        {"1.2.3.4.5", false},  {"1..3.4", false},     {"1.2.3.-4", false},
        {"a.b.c.d", false},    {"", false},           {" 1.2.3.4", false},
        {"0001.2.3.4", true},  {"00000000255.1.1.1", true}, {"0256.1.1.1", false},
        {"99999999999999999999.1.1.1", false}, {"printer.local", false},
    };
    // clang-format on
    for (const auto& [text, expected] : cases) EXPECT_EQ(IsDottedIPv4(text), expected) << text;
}

TEST(TextHelpers, ReadLeadingIntegerReadsLikeAtoi) {
    // clang-format off
    const std::pair<std::string, int32_t> cases[] = {
        {"42", 42},   {"  -7x", -7}, {"+3", 3},  {"", 0},         {"x1", 0},
        {"12.5", 12}, {"0x10", 0},   {"\t9", 9}, {"99999999999", 2147483647}, {"-99999999999", -2147483648},
    };
    // clang-format on
    for (const auto& [text, expected] : cases) EXPECT_EQ(ReadLeadingInteger(text), expected) << text;
}

TEST(TextHelpers, DottedToAddressReadsPartsLikeAtoiWithoutRangeCheck) {
    // clang-format off
    const std::pair<std::string, uint32_t> cases[] = {
        {"192.168.0.1", 0xC0A80001U},
        {"10.0.0", 0x0A000000U},        // a missing part counts 0
        {"", 0U},
        {"1.2.3.4.5", 0x01020304U},     // parts after the fourth are ignored
        {"1.2.4.256", 0x01020500U},     // no range check: 256 spills into the third byte
        {"-1.0.0.0", 0xFF000000U},      // packed modulo 2^32
        {"0.0.0.-1", 0xFFFFFFFFU},
        {"192,168,0,1", 0xC0000000U},   // the comma form reads as one part
        {" 7.x.3.4", 0x07000304U},
    };
    // clang-format on
    for (const auto& [text, expected] : cases) EXPECT_EQ(DottedToAddress(text), expected) << text;
}

}  // namespace corvane::test
