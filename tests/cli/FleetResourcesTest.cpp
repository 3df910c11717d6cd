// A send to many printers when the system is short of threads or descriptors: fewer printers
// at a time, never an abort, never a reachable printer reported as unreachable.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "protocol/WireConstants.h"
#include "support/SimulatedPrinter.h"

namespace corvane::test {
namespace {

using testing::SimulatedPrinter;

const std::string FILE_BYTES = std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t14\r\nEND\r\n";

// `count` sends, spread over two printers, from standard input with `jobs` at a time.
std::vector<std::string> SendArguments(const SimulatedPrinter& first, const SimulatedPrinter& second,
                                       int count, int jobs) {
    std::vector<std::string> arguments = {"send", "-", "--yes", "--jobs", std::to_string(jobs)};
    for (int i = 0; i < count; ++i) {
        const SimulatedPrinter& printer = i % 2 == 0 ? first : second;
        arguments.insert(arguments.end(), {"--net", "127.0.0.1:" + std::to_string(printer.Port())});
    }
    return arguments;
}

std::string AllOk(const SimulatedPrinter& first, const SimulatedPrinter& second, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        const SimulatedPrinter& printer = i % 2 == 0 ? first : second;
        lines += "127.0.0.1:" + std::to_string(printer.Port()) + "\tok\n";
    }
    return lines;
}

class FleetResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_first = SimulatedPrinter::StartTcp();
        m_second = SimulatedPrinter::StartTcp();
        ASSERT_TRUE(m_first && m_second) << SimulatedPrinter::LastError();
    }
    std::unique_ptr<SimulatedPrinter> m_first;
    std::unique_ptr<SimulatedPrinter> m_second;
};

TEST_F(FleetResourcesTest, NoThreadToSpareMeansFewerWorkersNotAnAbort) {
    if (geteuid() != 0) GTEST_SKIP() << "the thread limit binds only a user without root's powers";
    const CliRun run = RunCorvaneCli(SendArguments(*m_first, *m_second, 6, 6), FILE_BYTES, [] {
        // As an unprivileged user whose process limit is already reached: no thread starts.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(125);
        const rlimit one{1, 1};
        setrlimit(RLIMIT_NPROC, &one);
    });
    ASSERT_NE(run.exitCode, 125) << "could not become nobody";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, AllOk(*m_first, *m_second, 6));
}

TEST_F(FleetResourcesTest, FewDescriptorsMeanFewerWorkersNotUnreachablePrinters) {
    for (const rlim_t spare : {6, 12}) {
        const CliRun run = RunCorvaneCli(SendArguments(*m_first, *m_second, 60, 60), FILE_BYTES, [=] {
            // Room for `spare` more than the program starts with, soft and hard alike: nothing
            // to raise.
            rlim_t open = 0;
            for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
                ++open;
            const rlimit few{open + spare, open + spare};
            setrlimit(RLIMIT_NOFILE, &few);
        });
        EXPECT_EQ(run.exitCode, 0) << spare << run.err;
        EXPECT_EQ(run.out, AllOk(*m_first, *m_second, 60)) << spare;
    }
}

// Next to no descriptor to spare: whatever cannot open fails its printer's line, nothing aborts.
TEST_F(FleetResourcesTest, NextToNoDescriptorsNothingAborts) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own checks need descriptors as well";
#endif
    for (const int spare : {1, 2, 3}) {
        const CliRun scarce = RunCorvaneCli(SendArguments(*m_first, *m_second, 4, 4), FILE_BYTES, [spare] {
            // Below the lowest free number every descriptor is taken.
            const int lowestFree = dup(STDIN_FILENO);
            close(lowestFree);
            const rlimit few{static_cast<rlim_t>(lowestFree + spare),
                             static_cast<rlim_t>(lowestFree + spare)};
            setrlimit(RLIMIT_NOFILE, &few);
        });
        EXPECT_TRUE(scarce.exitCode == 0 || scarce.exitCode == 1)
            << spare << " " << scarce.exitCode << scarce.err;
        size_t lines = 0;
        for (const char c : scarce.out) lines += c == '\n';
        EXPECT_EQ(lines, 4u) << spare << scarce.out << scarce.err;
    }
}

}  // namespace
}  // namespace corvane::test
