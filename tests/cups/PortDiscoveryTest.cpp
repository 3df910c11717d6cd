// Port discovery: queue device URIs, the printers of a private scheduler, and fake sysfs and
// /dev trees for the serial, parallel and USB ports.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cups/QueueDiscovery.h"
#include "port/DevicePorts.h"
#include "support/PrivateCupsd.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Each row pairs a device URI with the port type and detail text it must give. Serial options may
// come in any order and be joined by + or &, but the detail keeps one order: device, baud, data
// bits, stop bits, parity, flow. Once there is any option, the missing ones get defaults:
// ?baud=38400&flow=hard&parity=mark says nothing of data or stop bits and still gives 8 and 1. A
// URI without options, such as serial:/dev/ttyS2, gives the bare device.
TEST(ClassifyPrinterPort, DeviceUris) {
    // clang-format off
    const struct {
        const char* uri;
        PortType type;
        const char* detail;
    } cases[] = {
        {"socket://192.168.0.50", PORT_NET, "192.168.0.50, 9100"},
        {"socket://192.168.0.50:9101", PORT_NET, "192.168.0.50, 9101"},
        {"socket://printer.example:6101/?contimeout=30", PORT_NET, "printer.example, 6101"},
        {"socket://[fe80::1]:9100", PORT_NET, "fe80::1, 9100"},
        {"socket://[fe80::1]", PORT_NET, "fe80::1, 9100"},
        {"serial:/dev/ttyS0?baud=9600+bits=8+parity=none+flow=dtrdsr", PORT_COM, "/dev/ttyS0, 9600, 8, 1, None, Hardware"},
        {"serial:/dev/ttyUSB1?baud=19200+bits=7+parity=even+flow=soft+stop=2", PORT_COM,
         "/dev/ttyUSB1, 19200, 7, 2, Even, Xon/Xoff"},
        {"serial:/dev/ttyS1?baud=38400&flow=hard&parity=mark", PORT_COM, "/dev/ttyS1, 38400, 8, 1, Mark, Hardware"},
        // An unknown stop-bits value drops its piece, an unknown parity leaves an empty one.
        {"serial:/dev/ttyS1?stop=3+parity=weird+flow=none", PORT_COM, "/dev/ttyS1, 9600, 8, , None"},
        {"serial:/dev/ttyS2", PORT_COM, "/dev/ttyS2"},
        {"parallel:/dev/lp0", PORT_LPT, "/dev/lp0"},
        {"usb://Maker/LP-300?serial=A1", PORT_USB, "usb://Maker/LP-300?serial=A1"},
        {"ipp://printer.local/ipp/print", PORT_NONE, "ipp://printer.local/ipp/print"},
        {"SOCKET://10.0.0.5:9100", PORT_NONE, "SOCKET://10.0.0.5:9100"},
        {"", PORT_NONE, ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        const PrinterPortClass port = ClassifyPrinterPort(c.uri);
        EXPECT_EQ(port.portType, c.type) << c.uri;
        EXPECT_EQ(port.detail, c.detail) << c.uri;
    }
}

// The model may stand under MDL or MODEL, at any place among the pairs, and a line break between
// pairs does not become part of a key. An ID without either key gives an empty string, as does an
// empty ID.
TEST(Ieee1284Model, ModelKeys) {
    EXPECT_EQ(Ieee1284Model("MFG:Maker;MDL:LP-300;CMD:ZPL;"), "LP-300");
    EXPECT_EQ(Ieee1284Model("CLASS:PRINTER;\nMODEL:LP-100 Plus;\nMANUFACTURER:Maker;\n"), "LP-100 Plus");
    EXPECT_EQ(Ieee1284Model("MFG:Maker;CMD:ZPL;"), "");
    EXPECT_EQ(Ieee1284Model(""), "");
}

// Gives each test its own temporary sys, dev and proc folders and hands their paths to the listing
// functions, so the result does not depend on the hardware of the machine. GoogleTest builds a new
// fixture object for each test, so no tree carries over to the next.
class FakeTree : public ::testing::Test {
protected:
    // Only names the three roots and creates none of them. MissingTreesGiveEmptyLists relies on
    // that.
    void SetUp() override {
        m_roots = {(m_root / "sys").string(), (m_root / "dev").string(), (m_root / "proc").string()};
    }

    // Creates the parent folders first, because an ofstream does not make them. These are regular
    // files even where a real system has device nodes, so the listing must not insist on a
    // character device.
    void File(const fs::path& relative, const std::string& content = {}) {
        fs::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative) << content;
    }
    void Folder(const fs::path& relative) { fs::create_directories(m_root / relative); }

    // Must stay declared before m_root: members are initialised in declaration order, and m_root
    // takes its value from this folder's path.
    const test::TempFolder m_temp{"corvane-tree"};
    const fs::path m_root = m_temp.Path();
    DiscoveryRoots m_roots;
};

// A tty counts when its sysfs folder has a device entry, which the virtual terminal, console and
// ptmx lack. A type of 0 rules it out again, but a missing type file does not: ttyUSB0 and ttyACM0
// have none and are listed.
TEST_F(FakeTree, SerialPortsAreTheTtysWithHardwareBehindThem) {
    Folder("sys/class/tty/ttyS0/device");
    File("sys/class/tty/ttyS0/type", "4\n");
    Folder("sys/class/tty/ttyS1/device");
    File("sys/class/tty/ttyS1/type", "0\n");  // an 8250 slot without a UART
    Folder("sys/class/tty/ttyUSB0/device");
    Folder("sys/class/tty/ttyACM0/device");
    Folder("sys/class/tty/tty1");  // a virtual terminal
    Folder("sys/class/tty/console");
    Folder("sys/class/tty/ptmx");
    // The names come back sorted, not in the order they were created. No dev folder exists in this
    // test, so a port is listed even when its node is absent.
    EXPECT_EQ(ListSerialPorts(m_roots),
              (std::vector<std::string>{m_roots.dev + "/ttyACM0", m_roots.dev + "/ttyS0",
                                        m_roots.dev + "/ttyUSB0"}));
}

// A serial port is listed under the by-id link that leads to it, the first one of several.
TEST_F(FakeTree, SerialPortsGoByTheirStableNames) {
    // Unlike in the test above, the nodes must exist here, since a link can be matched to its port
    // only if its target resolves.
    for (const char* tty : {"ttyS0", "ttyUSB0", "ttyUSB1", "ttyACM0"}) {
        Folder(fs::path("sys/class/tty") / tty / "device");
        File(fs::path("dev") / tty);
    }
    Folder("dev/serial/by-id");
    Folder("dev/serial/by-path");
    const fs::path byId = m_root / "dev/serial/by-id";
    // The target is relative to the by-id folder, so ../../ttyUSB0 leads to dev/ttyUSB0. This link
    // and the next lead to the same port, and the one that sorts first, if00, gives the name.
    fs::create_symlink("../../ttyUSB0", byId / "usb-Maker_LP-300_0042-if00-port0");
    fs::create_symlink("../../ttyUSB0", byId / "usb-Maker_LP-300_0042-if01-port0");
    fs::create_symlink("../../ttyACM0", byId / "usb-Other_Modem-if00");
    // A dangling link adds no port of its own.
    fs::create_symlink("../../ttyGone", byId / "usb-Unplugged-if00");
    // Links under by-path are not used as names, so ttyUSB1 keeps its plain device path.
    fs::create_symlink("../../ttyUSB1", m_root / "dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0");
    // The order is that of the final names, not of the ttys: serial/by-id/... sorts before ttyS0,
    // which puts the renamed ttyUSB0 ahead of it.
    EXPECT_EQ(ListSerialPorts(m_roots),
              (std::vector<std::string>{(byId / "usb-Maker_LP-300_0042-if00-port0").string(),
                                        (byId / "usb-Other_Modem-if00").string(), m_roots.dev + "/ttyS0",
                                        m_roots.dev + "/ttyUSB1"}));
}

// Only lp followed by a number counts, and it must not be a folder, so lpx, the folder lp2 and
// hiddev0 are left out. A port without ID data is still listed, with an empty model.
TEST_F(FakeTree, ParallelAndUsbPrinterDevicesWithTheirModels) {
    File("dev/lp0");
    File("dev/lp1");
    File("dev/lpx");
    Folder("dev/lp2");
    // The parallel model is found by number: parport0 describes lp0. There is no parport1, so lp1
    // has no model.
    File("proc/sys/dev/parport/parport0/autoprobe", "CLASS:PRINTER;\nMODEL:LP-200;\nMANUFACTURER:Maker;\n");
    File("dev/usb/lp0");
    File("dev/usb/lp3");
    File("dev/usb/hiddev0");
    // For USB the ID comes from the sysfs entry with the same name as the node, here lp3.
    File("sys/class/usbmisc/lp3/device/ieee1284_id", "MFG:Maker;CMD:ZPL;MDL:LP-500Z;CLS:PRINTER;");

    const auto lpt = ListLptPorts(m_roots);
    ASSERT_EQ(lpt.size(), 2u);
    EXPECT_EQ(lpt[0].device, m_roots.dev + "/lp0");
    EXPECT_EQ(lpt[0].model, "LP-200");
    EXPECT_EQ(lpt[1].device, m_roots.dev + "/lp1");
    EXPECT_EQ(lpt[1].model, "");

    const auto usb = ListUsbPorts(m_roots);
    ASSERT_EQ(usb.size(), 2u);
    EXPECT_EQ(usb[0].device, m_roots.dev + "/usb/lp0");
    EXPECT_EQ(usb[0].model, "");
    EXPECT_EQ(usb[1].device, m_roots.dev + "/usb/lp3");
    EXPECT_EQ(usb[1].model, "LP-500Z");
}

// Nothing is created here, so even the root folders are absent; that must give empty lists and not
// an exception.
TEST_F(FakeTree, MissingTreesGiveEmptyLists) {
    EXPECT_TRUE(ListSerialPorts(m_roots).empty());
    EXPECT_TRUE(ListLptPorts(m_roots).empty());
    EXPECT_TRUE(ListUsbPorts(m_roots).empty());
}

// A server name that starts with a slash is a socket path to libcups, and this one does not exist,
// so the connection fails at once.
TEST(ListPrinters, SchedulerNotRunningGivesAnEmptyList) {
    cupsSetServer("/nonexistent-corvane/cups.sock");
    const PrinterList list = ListPrinters();
    EXPECT_TRUE(list.printers.empty());
    EXPECT_EQ(list.defaultPrinter, "");
    // The server setting outlives the test; null restores the default for later tests. The checks
    // above are EXPECT, which do not return early, so this line is reached even when one fails.
    cupsSetServer(nullptr);
}

// The queues are added out of order and in mixed case to show that sorting ignores case. By byte
// value, Beta_com and Orvante_usb would come before alpha_lpt.
TEST(ListPrinters, QueuesOfTheSchedulerSortedWithTheirPortsAndTheDefault) {
    std::string whyNot;
    auto cupsd = test::PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    ASSERT_TRUE(cupsd->AddQueue("zeta_net", "socket://10.0.0.5:9101"));
    ASSERT_TRUE(cupsd->AddQueue("Beta_com", "serial:/dev/ttyS3?baud=19200+bits=7+parity=odd+flow=soft"));
    ASSERT_TRUE(cupsd->AddQueue("alpha_lpt", "parallel:/dev/lp0"));
    ASSERT_TRUE(cupsd->AddQueue("Orvante_usb", "usb://Maker/LP-300"));
    ASSERT_EQ(test::RunProgram({"lpadmin", "-d", "Beta_com"}), 0);

    const PrinterList list = ListPrinters();
    // An ASSERT, because the indexed checks below would read past the end of a shorter list.
    ASSERT_EQ(list.printers.size(), 4u);
    EXPECT_EQ(list.printers[0].name, "alpha_lpt");
    EXPECT_EQ(list.printers[0].portType, PORT_LPT);
    EXPECT_EQ(list.printers[0].detail, "/dev/lp0");
    EXPECT_EQ(list.printers[1].name, "Beta_com");
    EXPECT_EQ(list.printers[1].portType, PORT_COM);
    // The URI gives no stop bits, so the 1 is the default.
    EXPECT_EQ(list.printers[1].detail, "/dev/ttyS3, 19200, 7, 1, Odd, Xon/Xoff");
    EXPECT_TRUE(list.printers[1].isDefault);
    EXPECT_EQ(list.printers[2].name, "Orvante_usb");
    EXPECT_EQ(list.printers[2].portType, PORT_USB);
    EXPECT_EQ(list.printers[3].name, "zeta_net");
    EXPECT_EQ(list.printers[3].detail, "10.0.0.5, 9101");
    EXPECT_FALSE(list.printers[3].isDefault);
    EXPECT_EQ(list.defaultPrinter, "Beta_com");
}

}  // namespace
}  // namespace corvane
