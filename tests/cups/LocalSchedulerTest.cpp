// Whether a CUPS scheduler could be running here: "no" only where libcups would find none.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cups/LocalScheduler.h"
#include "support/PortPeers.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

using test::ScopedVariable;

TEST(LocalScheduler, EveryPlaceLibcupsWouldLookAnswersMaybe) {
    if (access("/run/cups/cups.sock", F_OK) == 0 || access("/etc/cups/client.conf", F_OK) == 0)
        GTEST_SKIP() << "this machine has a scheduler socket or a client.conf";
    const test::TempFolder home("corvane-scheduler");
    const ScopedVariable homeVariable("HOME", home.Path());
    const ScopedVariable server("CUPS_SERVER", std::nullopt);
    const ScopedVariable serverRoot("CUPS_SERVERROOT", std::nullopt);
    const ScopedVariable port("IPP_PORT", std::to_string(test::UnusedTcpPort()));
    EXPECT_FALSE(LocalSchedulerMayBeRunning());

    {
        // Something on the IPP port of localhost may be the scheduler.
        test::TcpPeer listener;
        const ScopedVariable listening("IPP_PORT", std::to_string(listener.Port()));
        EXPECT_TRUE(LocalSchedulerMayBeRunning());
    }
    {
        const ScopedVariable named("CUPS_SERVER", "/somewhere/cups.sock");
        EXPECT_TRUE(LocalSchedulerMayBeRunning());
    }
    std::filesystem::create_directory(home.Path() + "/.cups");
    home.File(".cups/client.conf", "ServerName printhost\n");
    EXPECT_TRUE(LocalSchedulerMayBeRunning());
}

}  // namespace
}  // namespace corvane
