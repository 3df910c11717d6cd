// The spool transport against a private CUPS scheduler with raw queues.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include "cups/SpoolTransport.h"
#include "protocol/WireConstants.h"
#include "support/PrivateCupsd.h"

namespace corvane {
namespace {

// Gives each test its own scheduler and a recording printer for its queues to send to. A skip in
// SetUp keeps GoogleTest from running the test body, so the tests use m_cupsd without checking it
// for null.
class SpoolTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        m_cupsd = test::PrivateCupsd::Start(whyNot);
        if (!m_cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    }

    // Titles and formats of the jobs the scheduler has seen on `queue`.
    std::vector<std::string> JobTitles(const std::string& queue) {
        cups_job_t* jobs = nullptr;
        // The 0 asks for the jobs of all users, and CUPS_WHICHJOBS_ALL includes finished ones,
        // since a job may be done before the test looks. On error the count is -1, the loop does
        // not run and the list is empty.
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
        std::vector<std::string> titles;
        for (int i = 0; i < count; ++i) titles.push_back(std::string(jobs[i].title) + "|" + jobs[i].format);
        cupsFreeJobs(count, jobs);
        return titles;
    }

    std::unique_ptr<test::PrivateCupsd> m_cupsd;
    test::RecordingPrinter m_printer;
};

TEST_F(SpoolTransportTest, RawJobArrivesByteExactAsOneDocument) {
    ASSERT_TRUE(m_cupsd->AddQueue("label_raw", m_printer.Uri()));
    // The frame's control bytes, a NUL, bytes above 0x7F and a body larger than one buffer.
    std::string data(COMMAND_PREFIX.begin(), COMMAND_PREFIX.end());
    data += std::string("PRINT SPEED\t:\t4\r\n\0\xB5\xFF", 19);
    // As 7 and 256 have no common factor, i * 7 runs through all 256 byte values before it
    // repeats, and 3000 bytes make more than eleven rounds. A transport that altered any single
    // byte value would be caught.
    for (int i = 0; i < 3000; ++i) data += static_cast<char>(i * 7);
    data += "END\r\n";

    // Starts with a value that no outcome below expects, so the check proves that SpoolWrite sets
    // it. The other tests do the same with 7 and 9.
    size_t written = 12345;
    EXPECT_EQ(SpoolWrite("label_raw", data.data(), data.size(), written), SPOOL_OK);
    EXPECT_EQ(written, data.size());
    // SpoolWrite returns once the scheduler has the job; the printer gets it later, so the test
    // has to wait for it.
    const auto jobs = m_printer.WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    // Compared with == inside EXPECT_TRUE so that a failure prints two sizes and not thousands of
    // binary bytes.
    EXPECT_TRUE(jobs[0] == data) << "received " << jobs[0].size() << " of " << data.size() << " bytes";
    const auto titles = JobTitles("label_raw");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "My Document|application/vnd.cups-raw");
}

// None of these names may fall back to the existing label_raw, not even the instance form or the
// one with a path in front. The empty job list at the end shows that nothing reached it.
TEST_F(SpoolTransportTest, MissingQueueIsAnOpenFailureAndCreatesNoJob) {
    ASSERT_TRUE(m_cupsd->AddQueue("label_raw", m_printer.Uri()));
    size_t written = 7;
    for (const char* name : {"no_such_queue", "", "label_raw/instance", "label raw", "../label_raw"}) {
        EXPECT_EQ(SpoolWrite(name, "x", 1, written), SPOOL_OPEN_FAILED) << name;
        EXPECT_EQ(written, 0u);
    }
    EXPECT_TRUE(JobTitles("label_raw").empty());
}

// The queue exists but will not print now, which is reported apart from a queue that cannot be
// opened. The two cases differ: cupsreject makes the scheduler refuse new jobs, while cupsdisable
// alone leaves it accepting them, so a stopped queue does not fail by a plain refusal.
TEST_F(SpoolTransportTest, RefusingOrStoppedQueueIsATransferFailure) {
    ASSERT_TRUE(m_cupsd->AddQueue("refusing", m_printer.Uri()));
    ASSERT_TRUE(m_cupsd->AddQueue("stopped", m_printer.Uri()));
    ASSERT_EQ(test::RunProgram({"cupsreject", "refusing"}), 0);
    ASSERT_EQ(test::RunProgram({"cupsdisable", "stopped"}), 0);
    size_t written = 7;
    EXPECT_EQ(SpoolWrite("refusing", "abc", 3, written), SPOOL_TRANSFER_FAILED);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(SpoolWrite("stopped", "abc", 3, written), SPOOL_TRANSFER_FAILED);
    EXPECT_EQ(written, 0u);
}

TEST_F(SpoolTransportTest, QueueWhosePrinterIsDownStillTakesTheJob) {
    // Nothing listens on the port: the scheduler keeps the job and retries, which is success.
    // clang-format off
    const int port = [] {
        // The printer is destroyed when the lambda returns, which leaves a port number that was
        // valid a moment ago and has no listener any more.
        test::RecordingPrinter gone;
        return gone.Port();
    }();
    // clang-format on
    ASSERT_TRUE(m_cupsd->AddQueue("down", "socket://127.0.0.1:" + std::to_string(port)));
    size_t written = 0;
    EXPECT_EQ(SpoolWrite("down", "abc", 3, written), SPOOL_OK);
    EXPECT_EQ(written, 3u);
}

// Does not use the fixture, so it also runs on machines where CUPS cannot be started.
TEST(SpoolTransportWithoutScheduler, NoSchedulerIsAnOpenFailure) {
    cupsSetServer("/nonexistent-corvane/cups.sock");
    size_t written = 9;
    EXPECT_EQ(SpoolWrite("label_raw", "abc", 3, written), SPOOL_OPEN_FAILED);
    EXPECT_EQ(written, 0u);
    cupsSetServer(nullptr);
}

}  // namespace
}  // namespace corvane
