// libcups is loaded only by what talks to CUPS: the other commands never map it, and a
// machine without it still reaches its printers while the CUPS commands name the library.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "protocol/WireConstants.h"
#include "support/ScopedVariable.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

using testing::SimulatedPrinter;

const std::string FRAME = std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t14\r\nEND\r\n";
const char* const MISSING_LIBRARY = "libcups-corvane-missing.so.2";

class CupsLoadingTest : public ::testing::Test {
protected:
    const TempFolder m_temp{"corvane-cups-loading"};
    const std::string m_file = m_temp.File("in.prn", FRAME);
    // A scheduler named but not there: every command that asks CUPS anything loads libcups.
    const ScopedVariable m_server{"CUPS_SERVER", "/nonexistent-corvane/cups.sock"};
};

TEST_F(CupsLoadingTest, OnlyTheCommandsThatTalkToCupsMapTheLibrary) {
    auto printer = SimulatedPrinter::StartTcp();
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    const std::string net = "127.0.0.1:" + std::to_string(printer->Port());
    // The dynamic loader names every object it maps, the ones dlopen maps included.
    const ScopedVariable loaderLog("LD_DEBUG", "files");
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        bool mapsLibcups;
    };
    // clang-format off
    const Case cases[] = {
        {"models",          {"models"},                                                  false},
        {"send over TCP",   {"send", m_file, "--net", net, "--yes"},                     false},
        {"receive over TCP", {"receive", "--scope", "information", "--net", net, "--yes"}, false},
        {"ports",           {"ports", "--sysfs-root", m_temp.Path(), "--dev-root", m_temp.Path()}, true},
        {"send to a queue", {"send", m_file, "--driver", "some_queue", "--yes"},         true},
    };
    // clang-format on
    for (const Case& c : cases) {
        const CliRun run = RunCorvaneCli(c.arguments);
        EXPECT_EQ(run.err.find("libcups.so.2") != std::string::npos, c.mapsLibcups) << c.what;
        EXPECT_NE(run.err.find("libc.so.6"), std::string::npos) << c.what << ": the loader said nothing";
    }
}

TEST_F(CupsLoadingTest, WithoutTheLibraryQueuesNameItAndTheDevicesStillWork) {
    auto printer = SimulatedPrinter::StartPty({"--record", m_temp.Path() + "/sent.bin"});
    ASSERT_TRUE(printer) << SimulatedPrinter::LastError();
    const ScopedVariable library("CORVANE_CUPS_LIBRARY", MISSING_LIBRARY);

    const CliRun spooled = RunCorvaneCli({"send", m_file, "--driver", "some_queue", "--yes"});
    EXPECT_EQ(spooled.exitCode, 1);
    EXPECT_NE(spooled.err.find("code : 30"), std::string::npos) << spooled.err;
    EXPECT_NE(spooled.err.find(MISSING_LIBRARY), std::string::npos) << spooled.err;

    const CliRun ports = RunCorvaneCli({"ports", "--sysfs-root", m_temp.Path(), "--dev-root", m_temp.Path()});
    EXPECT_EQ(ports.exitCode, 0) << ports.err;
    EXPECT_EQ(ports.out, "");
    EXPECT_NE(ports.err.find(MISSING_LIBRARY), std::string::npos) << ports.err;

    // The serial open would pause the queues on its device; without CUPS there are none.
    const CliRun serial = RunCorvaneCli({"send", m_file, "--serial", printer->DevicePath(), "--yes"});
    EXPECT_EQ(serial.exitCode, 0) << serial.err;
    ASSERT_TRUE(testing::WaitForFileSize(m_temp.Path() + "/sent.bin", FRAME.size()));
    EXPECT_EQ(ReadWholeFile(m_temp.Path() + "/sent.bin"), FRAME);
}

}  // namespace
}  // namespace corvane::test
