#include <gtest/gtest.h>

#include "pages/Ipv6Forms.h"

namespace corvane::test {

TEST(Ipv6Forms, GroupFormToByteFormReadsTwoCharactersAtATime) {
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        {"FE80:0000:0000:0000:0000:0000:0000:0001", "254,128,0,0,0,0,0,0,0,0,0,0,0,0,0,1"},
        {"fe80:0:0:0:0:0:0:1", "254,128,0,0,0,0,0,0,0,0,0,0,0,0,1,0"},  // short groups are not padded
        {"1", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},                          // missing groups are empty
        {"", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"fe80::1", "254,128,0,0,1,0,0,0,0,0,0,0,0,0,0,0"},                // "::" is not expanded
        {"1:2:3:4:5:6:7:8:9999", "1,0,2,0,3,0,4,0,5,0,6,0,7,0,8,0"},      // after an eighth colon: ignored
        {"zz12:g1ab:1g2h: 1ab:0x12", "0,18,0,171,1,2,0,171,0,18,0,0,0,0,0,0"},  // leading hex digits only
        {"ABCDEF:12", "171,205,18,0,0,0,0,0,0,0,0,0,0,0,0,0"},              // characters after the fourth are dropped
    };
    // clang-format on
    for (const auto& [groups, bytes] : cases) EXPECT_EQ(GroupFormToByteForm(groups), bytes) << groups;
}

TEST(Ipv6Forms, ByteFormToGroupFormKeepsLowEightBits) {
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        {"254,128,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "fe80:0000:0000:0000:0000:0000:0000:0001"},
        {"", "0000:0000:0000:0000:0000:0000:0000:0000"},
        {"1,2", "0102:0000:0000:0000:0000:0000:0000:0000"},  // missing parts are empty
        {"256,257,-1,x,12abc, 7,+3", "0001:ff00:0c07:0300:0000:0000:0000:0000"},  // atoi, low 8 bits
        {"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,255", "0000:0000:0000:0000:0000:0000:0000:0001"},  // extra parts ignored
    };
    // clang-format on
    for (const auto& [bytes, groups] : cases) EXPECT_EQ(ByteFormToGroupForm(bytes), groups) << bytes;
}

TEST(Ipv6Forms, FullGroupsSurviveTheRoundTripExceptForLetterCase) {
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        {"FE80:0000:0000:0000:0000:0000:0000:0001", "fe80:0000:0000:0000:0000:0000:0000:0001"},
        {"2001:0DB8:85A3:0000:0000:8A2E:0370:7334", "2001:0db8:85a3:0000:0000:8a2e:0370:7334"},
        {"2001:db8::1", "2001:db08:0000:0100:0000:0000:0000:0000"},  // shortened forms do not survive
    };
    // clang-format on
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(ByteFormToGroupForm(GroupFormToByteForm(typed)), shown);
}

}  // namespace corvane::test
