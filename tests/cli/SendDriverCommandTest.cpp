// corvane-cli send --driver: the settings file's command reaches the printer behind a raw
// CUPS queue byte for byte; a missing queue is code 30, a refusing one code 31.

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "support/PrivateCupsd.h"

namespace corvane {
namespace {

const std::string SETTINGS_FILE = std::string(CORVANE_TEST_DATA_DIR) + "/listings/lp500-all.prn";

TEST(SendDriverCommand, ThroughARawQueue) {
    std::string whyNot;
    auto cupsd = test::PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    test::RecordingPrinter printer;
    ASSERT_TRUE(cupsd->AddQueue("label_raw", printer.Uri()));
    ASSERT_TRUE(cupsd->AddQueue("refusing", printer.Uri()));
    ASSERT_EQ(test::RunProgram({"cupsreject", "refusing"}), 0);

    // What Send writes is what Export writes for the same ticked rows. The listing holds
    // "LCD STANDBY", an item no model offers for setting.
    const test::CliRun exported =
        test::RunCorvaneCli({"check", SETTINGS_FILE, "--model", "10", "--yes", "--skip-unavailable"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    ASSERT_GT(exported.out.size(), 11u);

    const test::CliRun sent = test::RunCorvaneCli(
        {"send", SETTINGS_FILE, "--model", "10", "--yes", "--skip-unavailable", "--driver", "label_raw"});
    EXPECT_EQ(sent.exitCode, 0) << sent.err;
    const auto jobs = printer.WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0] == exported.out)
        << "received " << jobs[0].size() << " of " << exported.out.size() << " bytes";

    const test::CliRun missing = test::RunCorvaneCli(
        {"send", SETTINGS_FILE, "--model", "10", "--yes", "--skip-unavailable", "--driver", "gone"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("code : 30"), std::string::npos) << missing.err;

    const test::CliRun refused = test::RunCorvaneCli(
        {"send", SETTINGS_FILE, "--model", "10", "--yes", "--skip-unavailable", "--driver", "refusing"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("code : 31"), std::string::npos) << refused.err;
    EXPECT_EQ(printer.WaitForJobs(2, std::chrono::milliseconds(300)).size(), 1u);
}

}  // namespace
}  // namespace corvane
