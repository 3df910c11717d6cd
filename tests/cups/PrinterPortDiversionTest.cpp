// The printer port pauses the CUPS queues on the device it holds: COM for as long as it is
// open, LPT only while it opens. Against a private scheduler and a pseudo-terminal.

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "cups/CupsQueues.h"
#include "cups/PrinterDiversion.h"
#include "port/PrinterPort.h"
#include "support/PortPeers.h"
#include "support/PrivateCupsd.h"

namespace corvane {
namespace {

bool Stopped(const std::string& name) {
    for (const CupsQueue& queue : ListCupsQueues()) {
        if (queue.name == name) return queue.stopped;
    }
    ADD_FAILURE() << "no queue " << name;
    return false;
}

TEST(PrinterPortDiversion, ComQueuesPausedWhileOpenLptQueuesOnlyDuringTheOpen) {
    std::string whyNot;
    auto cupsd = test::PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    test::PtyPeer pty;
    const std::string com = pty.DevicePath(PORT_COM);
    const std::string lpt = pty.DevicePath(PORT_LPT);
    // The parallel port a device of its own: both links lead to one terminal otherwise.
    int lptMaster = -1;
    int lptTerminal = -1;
    char lptName[256];
    ASSERT_EQ(openpty(&lptMaster, &lptTerminal, lptName, nullptr, nullptr), 0);
    std::filesystem::remove(lpt);
    std::filesystem::create_symlink(lptName, lpt);
    ASSERT_TRUE(cupsd->AddQueue("on_com", "serial:" + com + "?baud=9600"));
    ASSERT_TRUE(cupsd->AddQueue("on_lpt", "parallel:" + lpt));
    ASSERT_TRUE(cupsd->AddQueue("locked_on_com", "serial:" + com, {"-o", "printer-op-policy=locked"}));

    CupsQueueDiversion diversion;
    PrinterPort port(pty.DeviceRoot(), &diversion);
    ASSERT_TRUE(port.Open(test::DeviceSettings(PORT_COM, com)));
    EXPECT_TRUE(Stopped("on_com"));
    EXPECT_FALSE(Stopped("on_lpt"));
    EXPECT_FALSE(Stopped("locked_on_com"));  // refused: the port opened all the same
    EXPECT_EQ(port.DivertedPrinters(), std::vector<std::string>{"on_com"});
    port.Close(PORT_COM);
    EXPECT_FALSE(Stopped("on_com"));

    ASSERT_TRUE(port.Open(test::DeviceSettings(PORT_LPT, lpt)));
    EXPECT_EQ(port.DivertedPrinters(), std::vector<std::string>{"on_lpt"});
    EXPECT_FALSE(Stopped("on_lpt"));  // resumed before Open returned
    port.Close(PORT_LPT);

    // A failed COM open resumes at once.
    ASSERT_TRUE(cupsd->AddQueue("on_missing", "serial:" + pty.DeviceRoot() + "/ttyS9"));
    EXPECT_FALSE(port.Open(test::DeviceSettings(PORT_COM, pty.DeviceRoot() + "/ttyS9")));
    EXPECT_EQ(port.DivertedPrinters(), std::vector<std::string>{"on_missing"});
    EXPECT_FALSE(Stopped("on_missing"));
    port.Close(PORT_COM);
    close(lptTerminal);
    close(lptMaster);
}

}  // namespace
}  // namespace corvane
