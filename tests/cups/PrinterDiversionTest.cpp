// Pausing the queues on a device while we hold it, against a private scheduler.

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "cups/CupsQueues.h"
#include "cups/PrinterDiversion.h"
#include "support/PrivateCupsd.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

// Asks the scheduler afresh on each call, so a map taken before a pause or resume has to be taken
// again. A name missing from the map reads as false through operator[], the same as a running
// queue.
std::map<std::string, bool> StoppedByName() {
    std::map<std::string, bool> stopped;
    for (const CupsQueue& queue : ListCupsQueues()) stopped[queue.name] = queue.stopped;
    return stopped;
}

TEST(DeviceUriNamesDevice, ExactDeviceOfSerialAndParallelUris) {
    EXPECT_TRUE(DeviceUriNamesDevice("serial:/dev/ttyS0?baud=9600", "/dev/ttyS0"));
    EXPECT_TRUE(DeviceUriNamesDevice("serial:/dev/ttyS0", "/dev/ttyS0"));
    EXPECT_TRUE(DeviceUriNamesDevice("parallel:/dev/lp0", "/dev/lp0"));
    // The whole path has to match. In this line and the next the URI's path begins with the device
    // asked for and goes on by one character, so a prefix comparison would pause a queue on
    // another port.
    EXPECT_FALSE(DeviceUriNamesDevice("serial:/dev/ttyS01", "/dev/ttyS0"));
    EXPECT_FALSE(DeviceUriNamesDevice("serial:/dev/ttyS0", "/dev/ttyS"));
    // Here dev is the host of a network URI; only the scheme tells it from a device path.
    EXPECT_FALSE(DeviceUriNamesDevice("socket://dev/ttyS0", "/dev/ttyS0"));
    // Both sides are empty and equal as text, yet name no device.
    EXPECT_FALSE(DeviceUriNamesDevice("parallel:", ""));

    // A link to the device names it too; another file does not.
    const test::TempFolder temp("corvane-divert");
    const std::filesystem::path folder = temp.Path();
    std::ofstream(folder / "ttyUSB0");
    std::ofstream(folder / "ttyUSB1");
    std::filesystem::create_symlink(folder / "ttyUSB0", folder / "usb-Maker_LP-300-if00");
    const std::string device = (folder / "ttyUSB0").string();
    EXPECT_TRUE(
        DeviceUriNamesDevice("serial:" + (folder / "usb-Maker_LP-300-if00").string() + "?baud=9600", device));
    EXPECT_FALSE(DeviceUriNamesDevice("serial:" + (folder / "ttyUSB1").string(), device));
    // Neither path exists, so no file can show them to be the same, and the names differ by the
    // final x.
    EXPECT_FALSE(
        DeviceUriNamesDevice("serial:" + (folder / "missing").string(), (folder / "missing").string() + "x"));
}

TEST(PrinterDiversion, PausesTheQueuesOnTheDeviceAndResumesThem) {
    std::string whyNot;
    auto cupsd = test::PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    const std::string device = "/dev/ttyCorvane0";
    ASSERT_TRUE(cupsd->AddQueue("on_device", "serial:" + device + "?baud=9600+bits=8"));
    ASSERT_TRUE(cupsd->AddQueue("on_device_too", "serial:" + device));
    ASSERT_TRUE(cupsd->AddQueue("already_paused", "serial:" + device));
    // The policy makes the scheduler refuse the pause, which must not stop the other queues from
    // being paused.
    ASSERT_TRUE(cupsd->AddQueue("locked", "serial:" + device, {"-o", "printer-op-policy=locked"}));
    ASSERT_TRUE(cupsd->AddQueue("elsewhere", "serial:/dev/ttyCorvane1"));
    // The device here is /dev/ttyCorvane01, one character longer than the one being held.
    ASSERT_TRUE(cupsd->AddQueue("similar", "serial:" + device + "1"));
    ASSERT_EQ(test::RunProgram({"cupsdisable", "already_paused"}), 0);

    const std::vector<std::string> diverted = DivertPrinterPorts(device);
    // The refused queue is passed over; the one someone else paused is not ours to resume.
    EXPECT_EQ(diverted, (std::vector<std::string>{"on_device", "on_device_too"}));
    auto stopped = StoppedByName();
    EXPECT_TRUE(stopped["on_device"]);
    EXPECT_TRUE(stopped["on_device_too"]);
    EXPECT_FALSE(stopped["locked"]);
    EXPECT_FALSE(stopped["elsewhere"]);
    EXPECT_FALSE(stopped["similar"]);

    // Takes just the names DivertPrinterPorts returned. That keeps already_paused stopped: it is
    // on the same device but was never in the list.
    RestorePrinterPorts(diverted);
    stopped = StoppedByName();
    EXPECT_FALSE(stopped["on_device"]);
    EXPECT_FALSE(stopped["on_device_too"]);
    EXPECT_TRUE(stopped["already_paused"]);
}

// The queue names the terminal; the operator names a stable link to it, as udev makes them
// in /dev/serial/by-id/.
TEST(PrinterDiversion, ALinkToTheQueuesTerminalFindsTheQueue) {
    std::string whyNot;
    auto cupsd = test::PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    int master = -1;
    int terminal = -1;
    char name[256];
    // A pseudo-terminal gives a real terminal device without serial hardware. Both ends stay open
    // until the last lines, because its name goes away once the master is closed.
    ASSERT_EQ(openpty(&master, &terminal, name, nullptr, nullptr), 0);
    const test::TempFolder byId("corvane-by-id");
    const std::string link = byId.Path() + "/usb-Maker_LP-300_0001-if00-port0";
    std::filesystem::create_symlink(name, link);
    // The link is on the asking side here; in the URI test above it was in the queue's URI.
    EXPECT_TRUE(DeviceUriNamesDevice(std::string("serial:") + name + "?baud=9600", link));
    ASSERT_TRUE(cupsd->AddQueue("on_terminal", std::string("serial:") + name));

    const std::vector<std::string> diverted = DivertPrinterPorts(link);
    EXPECT_EQ(diverted, (std::vector<std::string>{"on_terminal"}));
    EXPECT_TRUE(StoppedByName()["on_terminal"]);
    RestorePrinterPorts(diverted);
    EXPECT_FALSE(StoppedByName()["on_terminal"]);
    close(terminal);
    close(master);
}

TEST(PrinterDiversion, NoSchedulerMeansNothingToDivert) {
    // This setting outlasts the test, so the last line passes null to give libcups its default
    // server back.
    cupsSetServer("/nonexistent-corvane/cups.sock");
    EXPECT_TRUE(DivertPrinterPorts("/dev/ttyS0").empty());
    RestorePrinterPorts({"some_queue"});
    cupsSetServer(nullptr);
}

}  // namespace
}  // namespace corvane
