/*
 * Checks how a network, given as text or as the machine's own address and prefix length, becomes a
 * first host and a number of hosts. Addresses are 32-bit numbers with the first octet highest, so
 * neighbouring hosts differ by one.
 */
#include <gtest/gtest.h>

#include "discovery/NetworkRange.h"

namespace corvane {
namespace {

constexpr uint32_t Address(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    return a << 24 | b << 16 | c << 8 | d;
}

TEST(NetworkRange, NamedNetworksGiveTheirHostsUpToASlash16) {
    struct Case {
        const char* text;
        uint32_t first;  // 0 with count 0: refused
        uint32_t count;
    };
    const Case cases[] = {
        {"192.168.0.0/24", Address(192, 168, 0, 1), 254},
        {"192.168.0.77/24", Address(192, 168, 0, 1), 254},
        {"10.77.0.0/16", Address(10, 77, 0, 1), 65534},
        {"10.0.0.8/30", Address(10, 0, 0, 9), 2},
        {"10.0.0.8/31", Address(10, 0, 0, 8), 2},
        {"10.0.0.8/32", Address(10, 0, 0, 8), 1},
        {"10.0.0.0/15", 0, 0},
        {"10.0.0.0/33", 0, 0},
        {"10.0.0.0/-1", 0, 0},
        {"10.0.0/24", 0, 0},
        {"010.0.0.0/24", 0, 0},
        {"10.0.0.0", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const NetworkParse parsed = ParseIpv4Network(c.text);
        if (c.count == 0) {
            EXPECT_FALSE(parsed.range);
            EXPECT_FALSE(parsed.error.empty());
            continue;
        }
        ASSERT_TRUE(parsed.range) << parsed.error;
        EXPECT_EQ(parsed.range->first, c.first);
        EXPECT_EQ(parsed.range->count, c.count);
    }
}

TEST(NetworkRange, TheMachinesOwnNetworkIsCutToTheSlash22AroundItsAddress) {
    const Ipv4Range large = OwnNetworkRange(Address(10, 1, 5, 7), 16);
    EXPECT_EQ(large.first, Address(10, 1, 4, 1));
    EXPECT_EQ(large.count, 1022u);
    const Ipv4Range small = OwnNetworkRange(Address(192, 168, 3, 9), 24);
    EXPECT_EQ(small.first, Address(192, 168, 3, 1));
    EXPECT_EQ(small.count, 254u);
    EXPECT_EQ(DottedAddress(Address(10, 77, 0, 200)), "10.77.0.200");
}

}  // namespace
}  // namespace corvane
