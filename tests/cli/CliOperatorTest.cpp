/*
 * Checks what CliOperator writes to stderr for a message box with and without a reason, and that
 * showing one marks the operator as failed.
 */
#include <gtest/gtest.h>

#include "cli/CliOperator.h"

namespace corvane::cli {
namespace {

TEST(CliOperator, PrintsTheReasonAsASecondLineOnlyWhenThereIsOne) {
    const struct {
        std::string reason;
        // In the second case the escape byte must come out as the four printable characters \x1b.
        std::string printed;
    } cases[] = {
        {"", "code : 30\r\nOpen port error.\n"},
        {"connect: refused\x1b[2J", "code : 30\r\nOpen port error.\nconnect: refused\\x1b[2J\n"},
    };
    for (const auto& c : cases) {
        CliOperator person(true);
        MessageBoxRequest request;
        request.resource = 214;
        request.text = "code : 30\r\nOpen port error.";
        request.reason = c.reason;
        testing::internal::CaptureStderr();
        person.ShowMessageBox(request);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
        EXPECT_TRUE(person.Failed());
    }
}

}  // namespace
}  // namespace corvane::cli
