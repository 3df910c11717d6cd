// corvane-cli ports: what discovery sees, as text and as JSON.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliRunner.h"
#include "app/ConnectionChoice.h"
#include "support/PrivateCupsd.h"
#include "support/ScopedVariable.h"
#include "support/SilentScheduler.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Runs the ports command against a throwaway device tree and checks its text lines, JSON and exit
// code. SetUp builds the tree and the root options, and Run puts those options behind the command,
// so the port lists come from the tree while the printers come from the CUPS scheduler the test
// has arranged. That scheduler is a private one with two queues, a socket path that does not
// exist, or one that accepts no conversation. A test that needs more ports adds them to the tree
// before it calls Run.
class PortsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // ttyUSB0 gets a device entry and tty1 does not, and the listings expect ttyUSB0 alone. No
        // dev/ttyUSB0 node is made, so its line has to come from the sysfs side.
        fs::create_directories(m_root / "sys/class/tty/ttyUSB0/device");
        fs::create_directories(m_root / "sys/class/tty/tty1");
        fs::create_directories(m_root / "dev/usb");
        fs::create_directories(m_root / "sys/class/usbmisc/lp0/device");
        // The stream creates an empty file and closes it at once. The folders must exist by now,
        // as an ofstream does not create them and would fail without a word.
        std::ofstream(m_root / "dev/lp0");
        std::ofstream(m_root / "dev/usb/lp0");
        // The MDL part is what the listing shows as the model, LP-300. dev/lp0 has no such record,
        // so its model is expected empty.
        std::ofstream(m_root / "sys/class/usbmisc/lp0/device/ieee1284_id") << "MFG:Maker;MDL:LP-300;";
        // The proc folder is named here but not created in the tree, so the command has to cope
        // without it.
        m_arguments = {"--sysfs-root", (m_root / "sys").string(), "--dev-root", (m_root / "dev").string(),
                       "--proc-root",  (m_root / "proc").string()};
    }

    test::CliRun Run(bool json) {
        std::vector<std::string> arguments = {"ports"};
        if (json) arguments.push_back("--json");
        arguments.insert(arguments.end(), m_arguments.begin(), m_arguments.end());
        return test::RunCorvaneCli(arguments);
    }

    // Must stay above m_root: members are initialised in the order of declaration, and m_root
    // takes its path from this one.
    const test::TempFolder m_temp{"corvane-ports"};
    const fs::path m_root = m_temp.Path();
    std::vector<std::string> m_arguments;
};

TEST_F(PortsCommand, PrintersAndPortsAsTextAndJson) {
    std::string whyNot;
    auto cupsd = test::PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    // The address carries no port; the listing is expected to fill in 9100.
    ASSERT_TRUE(cupsd->AddQueue("net_printer", "socket://10.0.0.5"));
    // The options after the question mark come back as the detail column. Stop bits are not among
    // them, yet the detail shows 1 between the 8 data bits and the parity.
    ASSERT_TRUE(
        cupsd->AddQueue("com_printer", "serial:/dev/ttyUSB0?baud=19200+bits=8+parity=none+flow=hard"));
    ASSERT_EQ(test::RunProgram({"lpadmin", "-d", "net_printer"}), 0);
    const std::string dev = (m_root / "dev").string();

    const test::CliRun text = Run(false);
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // The queues were added net first but are listed by name, com first. The last column marks the
    // default queue with 1. An lpt line keeps its final tab even when the model is empty, while a
    // serial line has no model column.
    EXPECT_EQ(text.out,
              "printer\tcom_printer\tCOM\t/dev/ttyUSB0, 19200, 8, 1, None, Hardware\t0\n"
              "printer\tnet_printer\tNET\t10.0.0.5, 9100\t1\n"
              "serial\t" +
                  dev +
                  "/ttyUSB0\n"
                  "lpt\t" +
                  dev +
                  "/lp0\t\n"
                  "usb\t" +
                  dev + "/usb/lp0\tLP-300\n");

    const test::CliRun json = Run(true);
    EXPECT_EQ(json.exitCode, 0) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["defaultPrinter"], "net_printer");
    ASSERT_EQ(parsed["printers"].size(), 2u);
    EXPECT_EQ(parsed["printers"][1], (nlohmann::json{{"name", "net_printer"},
                                                     {"portType", 5},
                                                     {"portTypeName", "NET"},
                                                     {"detail", "10.0.0.5, 9100"},
                                                     {"default", true}}));
    // The braces build a JSON array with one element, not a bare string, so this also fixes the
    // number of ports.
    EXPECT_EQ(parsed["serial"], (nlohmann::json{dev + "/ttyUSB0"}));
    EXPECT_EQ(parsed["lpt"], (nlohmann::json{{{"device", dev + "/lp0"}, {"model", ""}}}));
    EXPECT_EQ(parsed["usb"], (nlohmann::json{{{"device", dev + "/usb/lp0"}, {"model", "LP-300"}}}));
}

// Names whose order a plain byte sort or a number sort would get differently, and a by-id link
// that takes its device's place: the lines come in the order of the window's lists.
TEST_F(PortsCommand, ListsThePortsInTheWindowsOrder) {
    for (const char* tty : {"ttyS10", "ttyS2", "ttyACM0", "ttyUSB1"}) {
        // A tty needs its device folder to count as a port, as tty1 in SetUp shows.
        fs::create_directories(m_root / "sys/class/tty" / tty / "device");
        std::ofstream(m_root / "dev" / tty);
    }
    fs::create_directories(m_root / "dev/serial/by-id");
    // The target is relative to the link's own folder: two steps up from dev/serial/by-id is dev,
    // which gives dev/ttyUSB1.
    fs::create_symlink("../../ttyUSB1", m_root / "dev/serial/by-id/usb-Maker_Adapter-if00-port0");
    for (const char* lp : {"lp10", "lp2"}) std::ofstream(m_root / "dev" / lp);
    for (const char* lp : {"lp1", "lp10", "lp9"}) std::ofstream(m_root / "dev/usb" / lp);

    ConnectionChoice window;
    // The window's own list code reads the same tree here, and its result is the reference for the
    // command's output.
    window.FillPortLists({(m_root / "sys").string(), (m_root / "dev").string(), (m_root / "proc").string()});
    // Five are ttyUSB0 from SetUp and the four added here, with ttyUSB1 counted once although it
    // also has a link. Fixing the sizes first keeps two empty lists from passing as equal below.
    ASSERT_EQ(window.Lists().Entries(PORT_COM).size(), 5u);
    ASSERT_EQ(window.Lists().Entries(PORT_LPT).size(), 3u);
    ASSERT_EQ(window.Lists().Entries(PORT_USB).size(), 4u);

    ::setenv("CUPS_SERVER", "/nonexistent-corvane/cups.sock", 1);
    const test::CliRun text = Run(false);
    ::unsetenv("CUPS_SERVER");
    EXPECT_EQ(text.exitCode, 0) << text.err;
    std::map<std::string, std::vector<std::string>> listed;
    std::istringstream lines(text.out);
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        const size_t end = line.find('\t', tab + 1);
        // Takes the second column. In "lpt", tab, path, tab the count is the distance between the
        // tabs less one; a serial line has no second tab, so npos takes the rest of the line.
        listed[line.substr(0, tab)].push_back(
            line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1));
    }
    // Vectors compare element by element, so a right set in a wrong order fails.
    EXPECT_EQ(listed["serial"], window.Lists().Entries(PORT_COM));
    EXPECT_EQ(listed["lpt"], window.Lists().Entries(PORT_LPT));
    EXPECT_EQ(listed["usb"], window.Lists().Entries(PORT_USB));
}

TEST_F(PortsCommand, NoSchedulerStillListsThePorts) {
    ::setenv("CUPS_SERVER", "/nonexistent-corvane/cups.sock", 1);
    const test::CliRun json = Run(true);
    ::unsetenv("CUPS_SERVER");
    EXPECT_EQ(json.exitCode, 0) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_TRUE(parsed["printers"].empty());
    // The key is present with an empty text, so a reader of the JSON need not test for it.
    EXPECT_EQ(parsed["defaultPrinter"], "");
    EXPECT_EQ(parsed["serial"].size(), 1u);
}

// A scheduler that never answers costs the listing its time limit, not minutes.
TEST_F(PortsCommand, ASilentSchedulerIsGivenUpWithinItsLimit) {
    const test::SilentScheduler silent;
    ASSERT_TRUE(silent.Listening());
    const test::ScopedVariable server("CUPS_SERVER", silent.Path());
    // The clock starts after the silent scheduler is up, so the five seconds cover just the
    // command. A steady clock does not jump when the system time is changed.
    const auto start = std::chrono::steady_clock::now();
    const test::CliRun json = Run(true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(json.exitCode, 0) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_TRUE(parsed["printers"].empty());
    EXPECT_EQ(parsed["serial"].size(), 1u);
}

}  // namespace
}  // namespace corvane
