// The fleet's thread stacks: each one whole and writable, a fault below it rather than a write
// into its neighbour, and none past what was reserved.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "cli/FleetStacks.h"

namespace corvane::cli {
namespace {

constexpr size_t STACK = 64 * 1024;

TEST(FleetStacksTest, StacksAreWholeApartAndGuardedBelow) {
    FleetStacks stacks(3, STACK);
    char* first = static_cast<char*>(stacks.Stack(0));
    char* last = static_cast<char*>(stacks.Stack(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(stacks.Size(), STACK);
    std::memset(first, 1, STACK);
    std::memset(last, 2, STACK);
    EXPECT_EQ(first[STACK - 1], 1);
    EXPECT_EQ(last[0], 2);
    EXPECT_EQ(stacks.Stack(3), nullptr);

    // One byte past the bottom of the last stack: the process faults, the stack below is untouched.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        *static_cast<volatile char*>(last - 1) = 3;
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the guard page took a write";
}

TEST(FleetStacksTest, NoRoomGivesNoStack) {
    FleetStacks none(0, STACK);
    EXPECT_EQ(none.Stack(0), nullptr);
}

}  // namespace
}  // namespace corvane::cli
