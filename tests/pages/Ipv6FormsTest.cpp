#include <gtest/gtest.h>

#include "pages/Ipv6Forms.h"

namespace corvane::test {

// Every textual form the system's own reader takes, each to its sixteen bytes and back to the
// same address; anything else is no address at all.
TEST(Ipv6Forms, TypedAddressesReadAsTheSystemReadsThemAndComeBackTheSame) {
    struct Case {
        const char* typed;
        const char* bytes;  // null: not an address
        const char* shown;  // the box after the check
    };
    // clang-format off
    const Case cases[] = {
        {"::1", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "0000:0000:0000:0000:0000:0000:0000:0001"},
        {"::", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "0000:0000:0000:0000:0000:0000:0000:0000"},
        {"FE80::1", "254,128,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "fe80:0000:0000:0000:0000:0000:0000:0001"},
        {"fe80::1", "254,128,0,0,0,0,0,0,0,0,0,0,0,0,0,1", "fe80:0000:0000:0000:0000:0000:0000:0001"},
        {"2001:db8::8:800:200C:417A", "32,1,13,184,0,0,0,0,0,8,8,0,32,12,65,122",
         "2001:0db8:0000:0000:0008:0800:200c:417a"},
        {"2001:0DB8:85A3:0000:0000:8A2E:0370:7334", "32,1,13,184,133,163,0,0,0,0,138,46,3,112,115,52",
         "2001:0db8:85a3:0000:0000:8a2e:0370:7334"},
        {"1:2:3:4:5:6:7:8", "0,1,0,2,0,3,0,4,0,5,0,6,0,7,0,8", "0001:0002:0003:0004:0005:0006:0007:0008"},
        {"::ffff:192.0.2.1", "0,0,0,0,0,0,0,0,0,0,255,255,192,0,2,1", "0000:0000:0000:0000:0000:ffff:c000:0201"},
        {"1:2:3:4:5:6:7:8:9", nullptr, nullptr},
        {"g::1", nullptr, nullptr},
        {"12345::1", nullptr, nullptr},
        {"1::2::3", nullptr, nullptr},
        {"1:2:3:4:5:6:7", nullptr, nullptr},
        {"0:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15", nullptr, nullptr},  // no byte form in disguise
        {"::ffff:192.0.2.256", nullptr, nullptr},
        {" ::1", nullptr, nullptr},
        {"::1 ", nullptr, nullptr},
        {"fe80::1%eth0", nullptr, nullptr},
        {"192.0.2.1", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<std::string> bytes = GroupFormToByteForm(c.typed);
        if (c.bytes == nullptr) {
            EXPECT_FALSE(bytes) << *bytes;
            continue;
        }
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, c.bytes);
        const std::string shown = ByteFormToGroupForm(*bytes);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(GroupFormToByteForm(shown), bytes) << "the shown form reads back as the same address";
    }
    EXPECT_FALSE(GroupFormToByteForm(std::string_view("::1\0junk", 8))) << "a zero byte ends no address";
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

}  // namespace corvane::test
