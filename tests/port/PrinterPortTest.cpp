// Opening, writing and closing the printer port on every kind, and what it refuses.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "port/DeviceName.h"
#include "port/DeviceTransports.h"
#include "port/PortWait.h"
#include "port/PrinterPort.h"
#include "port/SerialSettings.h"
#include "protocol/CommandWriter.h"
#include "support/PortPeers.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

// Exercises device naming, serial setup and the life of a PrinterPort from Open through Write to
// Close. Pseudo-terminals, a FIFO and a loopback TCP peer play the printer, and a device root
// passed to the port takes the place of /dev. A device name is first resolved and classified, the
// kind decides how the port is opened and which result codes it gives, and Close makes the device
// available again. The stall tests first fill the receiving side and then measure how long Write
// keeps trying.
TEST(DeviceName, ClassifiesByTheBeginningOfThePath) {
    struct Case {
        const char* name;
        PortType kind;
    };
    // clang-format off
    const Case cases[] = {
        {"/dev/ttyS0", PORT_COM},     {"/dev/ttyUSB0", PORT_COM},  {"/dev/ttyACM1", PORT_COM},
        {"/dev/rfcomm0", PORT_COM},   {"/dev/pts/3", PORT_COM},    {"/dev/lp0", PORT_LPT},
        {"/dev/parport0", PORT_LPT},  {"/dev/usb/lp0", PORT_USB},  {"/dev/usb/hiddev0", PORT_NONE},
        {"/dev/sda", PORT_NONE},      {"/dev/TTYS0", PORT_NONE},   {"/dev/", PORT_NONE},
        {"/dev", PORT_NONE},          {"/devx/ttyS0", PORT_NONE},  {"dev/ttyS0", PORT_NONE},
        {"COM1:", PORT_NONE},         {"", PORT_NONE},             {"/tmp/ttyS0", PORT_NONE},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ClassifyDeviceName(c.name), c.kind) << c.name;
    // The second argument replaces /dev as the root, so the same usb/lp1 counts only below the
    // root in use.
    EXPECT_EQ(ClassifyDeviceName("/tmp/root/usb/lp1", "/tmp/root"), PORT_USB);
    EXPECT_EQ(ClassifyDeviceName("/dev/usb/lp1", "/tmp/root"), PORT_NONE);

    // A pseudo-terminal is opened as the kind asked for; a real device keeps its own kind.
    EXPECT_EQ(DeviceKindFor("/dev/pts/3", PORT_LPT), PORT_LPT);
    EXPECT_EQ(DeviceKindFor("/dev/pts/3", PORT_USB), PORT_USB);
    EXPECT_EQ(DeviceKindFor("/dev/pts/3", PORT_COM), PORT_COM);
    // The kind asked for does not override a real device: ttyS0 requested as LPT is still COM.
    EXPECT_EQ(DeviceKindFor("/dev/ttyS0", PORT_LPT), PORT_COM);
    EXPECT_EQ(DeviceKindFor("/dev/lp0", PORT_USB), PORT_LPT);
    // Being called pts is not enough; the path must also lie below the root, here the default one.
    EXPECT_EQ(DeviceKindFor("/tmp/pts/3", PORT_LPT), PORT_NONE);
}

// Stable names are links: the device they lead to is classified, not the link's text.
TEST(DeviceName, LinksAreFollowedToTheirDevice) {
    namespace fs = std::filesystem;
    const test::TempFolder temp("corvane-links");
    const std::string root = temp.Path();
    fs::create_directories(root + "/serial/by-id");
    fs::create_directories(root + "/usb");
    // Empty regular files are enough here, since these names are only classified and never opened
    // as devices.
    for (const char* device : {"ttyUSB0", "lp0", "usb/lp0"}) temp.File(device, "");
    const struct {
        const char* link;
        // A relative target counts from the folder holding the link: from serial/by-id,
        // ../../ttyUSB0 leads to ttyUSB0 directly below the root.
        const char* target;  // relative to the link's folder, as udev writes them
        PortType kind;
    } cases[] = {
        {"serial/by-id/usb-Maker_LP-300_0042-if00-port0", "../../ttyUSB0", PORT_COM},
        {"label-printer", "usb/lp0", PORT_USB},
        {"parallel-printer", "lp0", PORT_LPT},
        {"chained", "serial/by-id/usb-Maker_LP-300_0042-if00-port0", PORT_COM},
        {"ttyDangling", "missing", PORT_COM},  // leads nowhere: the name as given
        {"dangling", "missing", PORT_NONE},
    };
    for (const auto& c : cases) fs::create_symlink(c.target, root + "/" + c.link);
    for (const auto& c : cases) EXPECT_EQ(ClassifyDeviceName(root + "/" + c.link, root), c.kind) << c.link;

    // A link to a pseudo-terminal (the simulator's --link) stands in for any device kind.
    test::PtyPeer pty;
    const std::string ptyLink = root + "/sim-printer";
    // The new link points at the fully resolved terminal name, and its own name, sim-printer,
    // matches no device pattern. The kind can only come from following it.
    fs::create_symlink(ResolveDeviceName(pty.DevicePath(PORT_COM)), ptyLink);
    EXPECT_EQ(DeviceKindFor(ptyLink, PORT_LPT), PORT_LPT);
    EXPECT_EQ(DeviceKindFor(ptyLink, PORT_COM), PORT_COM);
    PrinterPort port;
    ASSERT_TRUE(port.Open(test::DeviceSettings(PORT_COM, ptyLink)));
    EXPECT_EQ(port.DeviceName(), ptyLink) << "the name chosen, not the device it leads to";
    uint32_t written = 0;
    EXPECT_EQ(port.Write("hello", 5, &written), PORT_OK);
    EXPECT_EQ(pty.ReceiveFor(200), "hello");
    port.Close(PORT_COM);
}

// Pins the result codes for misuse. Without an open port, Write and Read give PORT_INVALID_HANDLE;
// with one open, null pointers give PORT_BAD_ARGUMENTS. Devices and the network differ on an empty
// write.
TEST(PrinterPort, NothingOpenAndBadArguments) {
    PrinterPort port;
    std::array<char, RECEIVE_AREA_SIZE> area{};
    uint32_t count = 0;
    EXPECT_EQ(port.Write("x", 1, &count), PORT_INVALID_HANDLE);
    EXPECT_EQ(port.Read(area.data(), &count, SCOPE_ALL), PORT_INVALID_HANDLE);
    // Closing a port that was never opened must be harmless for either family of kinds.
    port.Close(PORT_COM);
    port.Close(PORT_NET);
    EXPECT_EQ(port.Kind(), PORT_NONE);

    test::PtyPeer pty;
    PrinterPort device(pty.DeviceRoot());
    ASSERT_TRUE(device.Open(test::DeviceSettings(PORT_LPT, pty.DevicePath(PORT_LPT))));
    EXPECT_EQ(device.Write(nullptr, 1, &count), PORT_BAD_ARGUMENTS);
    EXPECT_EQ(device.Write("x", 1, nullptr), PORT_BAD_ARGUMENTS);
    // A nonzero start value shows that the empty write really sets the count to 0 instead of
    // leaving it untouched.
    count = 7;
    EXPECT_EQ(device.Write("x", 0, &count), PORT_OK) << "an empty device write is no error";
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(device.Read(nullptr, &count, SCOPE_ALL), PORT_BAD_ARGUMENTS);
    EXPECT_EQ(device.Read(area.data(), nullptr, SCOPE_ALL), PORT_BAD_ARGUMENTS);
    EXPECT_FALSE(device.Open(test::DeviceSettings(PORT_LPT, pty.DevicePath(PORT_LPT)))) << "already open";
    device.Close(PORT_LPT);
    // A second Close must change nothing, so callers may close without tracking whether they
    // already did.
    device.Close(PORT_LPT);
    EXPECT_EQ(device.Kind(), PORT_NONE);
    EXPECT_EQ(device.DeviceName(), "");

    test::TcpPeer tcp;
    PrinterPort net;
    ASSERT_TRUE(net.Open(test::NetSettings("127.0.0.1", tcp.Port())));
    EXPECT_EQ(net.Write("x", 0, &count), PORT_BAD_ARGUMENTS) << "an empty send is an error";
    EXPECT_EQ(net.Write(nullptr, 1, &count), PORT_BAD_ARGUMENTS);
    net.Close(PORT_NET);
    net.Close(PORT_NET);
    EXPECT_EQ(net.Write("x", 1, &count), PORT_INVALID_HANDLE);
}

TEST(PrinterPort, OpenRefusesWhatItCannotOpen) {
    test::PtyPeer pty;
    PrinterPort port(pty.DeviceRoot());
    for (const PortType type : {PORT_NONE, PORT_PRT, PortType{9}}) {
        // The path is the peer's own COM device, so the refusal has to come from the type. Close
        // is then called with that same odd type and must cope with it.
        EXPECT_FALSE(port.Open(test::DeviceSettings(type, pty.DevicePath(PORT_COM)))) << type;
        port.Close(type);
    }
    // A name that is no device of any kind, and a device path that does not exist.
    EXPECT_FALSE(port.Open(test::DeviceSettings(PORT_COM, pty.DeviceRoot() + "/sda")));
    // This name has the form of a USB printer, so unlike sda it is not turned down for its kind;
    // the open fails because the device is missing.
    EXPECT_FALSE(port.Open(test::DeviceSettings(PORT_USB, pty.DeviceRoot() + "/usb/lp7")));
    EXPECT_EQ(port.Kind(), PORT_NONE);
    EXPECT_EQ(port.DeviceName(), pty.DeviceRoot() + "/usb/lp7") << "the name is kept after a failed open";
    port.Close(PORT_USB);
}

// An open port holds its device exclusively, even against another PrinterPort in the same process.
// The last Open uses the object that was refused before, which shows both that the first Close
// released the device and that a failed open leaves the port usable.
TEST(PrinterPort, SecondOpenOfAHeldDeviceFails) {
    test::PtyPeer pty;
    for (const PortType kind : {PORT_COM, PORT_LPT, PORT_USB}) {
        PrinterPort first(pty.DeviceRoot());
        PrinterPort second(pty.DeviceRoot());
        ASSERT_TRUE(first.Open(test::DeviceSettings(kind, pty.DevicePath(kind))));
        EXPECT_FALSE(second.Open(test::DeviceSettings(kind, pty.DevicePath(kind)))) << kind;
        second.Close(kind);
        first.Close(kind);
        EXPECT_TRUE(second.Open(test::DeviceSettings(kind, pty.DevicePath(kind))))
            << "free again after Close";
        second.Close(kind);
    }
}

TEST(SerialSettings, TermiosForEachChoice) {
    struct Case {
        uint32_t baud;
        uint8_t dataBits, stopBits, parity;
        const char* flow;
        bool accepted;
        // Flags that must be on and flags that must be off after the build. Mark parity is PARENB,
        // PARODD and CMSPAR together, Space the same without PARODD, and INPCK goes with any
        // parity. CSTOPB with 5 data bits means 1.5 stop bits. The flow texts "x" and "" switch on
        // neither kind of flow control.
        tcflag_t cflagSet, cflagClear, iflagSet, iflagClear;
        speed_t speed;
    };
    // clang-format off
    const Case cases[] = {
        {9600, 8, 0, 0, "N", true, CS8, CSTOPB | PARENB | CRTSCTS, 0, IXON | IXOFF | INPCK, B9600},
        {115200, 7, 2, 2, "X", true, CS7 | CSTOPB | PARENB, PARODD | CRTSCTS, IXON | IXOFF | INPCK, 0, B115200},
        {19200, 8, 0, 1, "H", true, CS8 | PARENB | PARODD | CRTSCTS, CSTOPB, INPCK, IXON | IXOFF, B19200},
        {4800, 5, 1, 3, "x", true, CS5 | CSTOPB | PARENB | PARODD | CMSPAR, CRTSCTS, INPCK, IXON | IXOFF, B4800},
        {2400, 6, 0, 4, "", true, CS6 | PARENB | CMSPAR, PARODD | CRTSCTS, INPCK, IXON | IXOFF, B2400},
        {9600, 8, 1, 0, "N", false, 0, 0, 0, 0, 0},   // 1.5 stop bits exist only with 5 data bits
        {9600, 5, 2, 0, "N", false, 0, 0, 0, 0, 0},   // and 2 stop bits never with 5
        {12345, 8, 0, 0, "N", false, 0, 0, 0, 0, 0},  // no such baud rate
        {0, 8, 0, 0, "N", false, 0, 0, 0, 0, 0},
        {9600, 9, 0, 0, "N", false, 0, 0, 0, 0, 0},
        {9600, 8, 0, 5, "N", false, 0, 0, 0, 0, 0},
        {9600, 8, 3, 0, "N", false, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        ConnectionSettings settings;
        settings.baudRate = c.baud;
        settings.dataBits = c.dataBits;
        settings.stopBits = c.stopBits;
        settings.parity = c.parity;
        settings.flowControl = c.flow;
        const std::string label = std::to_string(c.baud) + " " + std::to_string(c.dataBits) + " " +
                                  std::to_string(c.stopBits) + " " + std::to_string(c.parity) + " " + c.flow;
        // Start from a cooked terminal with every flag the choices touch switched on.
        termios t{};
        t.c_iflag = IXON | IXOFF | IXANY | INPCK | ICRNL;
        t.c_oflag = OPOST | ONLCR;
        t.c_lflag = ICANON | ECHO | ISIG;
        t.c_cflag = CS8 | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS;
        // Because the flags start switched on, a flag found clear afterwards was cleared by the
        // build and not merely absent.
        ASSERT_EQ(BuildSerialTermios(t, settings), c.accepted) << label;
        // For refused rows only the return value counts; their flag and speed columns are not
        // looked at.
        if (!c.accepted) continue;
        // The character size is a field of several bits, so it is compared as a whole. On Linux
        // CS8 contains the bits of CS6 and CS7, and CS5 is zero, so testing only for set bits
        // would accept 8 data bits where 7 were asked for.
        EXPECT_EQ(t.c_cflag & CSIZE, c.cflagSet & CSIZE) << label;
        EXPECT_EQ(t.c_cflag & c.cflagSet, c.cflagSet) << label;
        EXPECT_EQ(t.c_cflag & c.cflagClear, 0u) << label;
        EXPECT_EQ(t.c_iflag & c.iflagSet, c.iflagSet) << label;
        EXPECT_EQ(t.c_iflag & c.iflagClear, 0u) << label;
        EXPECT_EQ(t.c_iflag & (ICRNL | IXANY), 0u) << label;
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u) << label << ": raw";
        EXPECT_EQ(t.c_oflag & OPOST, 0u) << label;
        // CLOCAL makes the line ignore the modem control signals, and CREAD enables the receiver;
        // both are required whatever the settings.
        EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t{CLOCAL | CREAD}) << label;
        EXPECT_EQ(cfgetospeed(&t), c.speed) << label;
        EXPECT_EQ(cfgetispeed(&t), c.speed) << label;
        // With VMIN at 0 a read may return without data instead of blocking until a first byte
        // comes.
        EXPECT_EQ(t.c_cc[VMIN], 0) << label;
    }
}

// A pseudo-terminal has no DTR line and ignores the baud rate: neither fails the open.
TEST(SerialSettings, PseudoTerminalOpensAsComInRawMode) {
    test::PtyPeer pty;
    PrinterPort port(pty.DeviceRoot());
    ConnectionSettings settings = test::DeviceSettings(PORT_COM, pty.DevicePath(PORT_COM));
    settings.flowControl = "X";
    termios cooked{};
    ASSERT_EQ(tcgetattr(pty.TerminalFd(), &cooked), 0);
    // Line editing and echo are switched on beforehand, so finding them off after Open proves that
    // Open did it.
    cooked.c_lflag |= ICANON | ECHO;
    ASSERT_EQ(tcsetattr(pty.TerminalFd(), TCSANOW, &cooked), 0);
    ASSERT_TRUE(port.Open(settings));
    termios t{};
    // The attributes belong to the terminal and not to one descriptor, so the peer's descriptor
    // shows what the port has set.
    ASSERT_EQ(tcgetattr(pty.TerminalFd(), &t), 0);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), tcflag_t{IXON | IXOFF});
    port.Close(PORT_COM);
    // The termios table above refuses 9 data bits too. Here the refusal comes with a device
    // involved, so the failed open must also give up its hold, or the Open that follows would fail
    // as it does for a second port.
    settings.dataBits = 9;
    EXPECT_FALSE(port.Open(settings)) << "a refused setting fails the open";
    port.Close(PORT_COM);
    EXPECT_EQ(port.Kind(), PORT_NONE);
    EXPECT_TRUE(port.Open(test::DeviceSettings(PORT_COM, pty.DevicePath(PORT_COM))))
        << "and releases the device";
    port.Close(PORT_COM);
}

TEST(PrinterPort, WriteDeliversEveryByteOnEveryKind) {
    std::string payload;
    // The repeating alphabet makes lost, doubled or swapped bytes visible in the comparison, which
    // a single repeated letter would not.
    for (int i = 0; i < 10000; ++i) payload += static_cast<char>('A' + i % 26);
    for (const PortType kind : {PORT_COM, PORT_LPT, PORT_USB, PORT_NET}) {
        std::unique_ptr<test::PtyPeer> pty;
        std::unique_ptr<test::TcpPeer> tcp;
        // Declared after the peers and therefore destroyed before them, so the port never outlives
        // the printer it is connected to.
        std::unique_ptr<PrinterPort> port;
        test::PeerLink* peer;
        if (kind == PORT_NET) {
            tcp = std::make_unique<test::TcpPeer>();
            port = std::make_unique<PrinterPort>();
            ASSERT_TRUE(port->Open(test::NetSettings("localhost", tcp->Port())));
            ASSERT_TRUE(tcp->Accept());
            peer = tcp.get();
        } else {
            pty = std::make_unique<test::PtyPeer>();
            port = std::make_unique<PrinterPort>(pty->DeviceRoot());
            ASSERT_TRUE(port->Open(test::DeviceSettings(kind, pty->DevicePath(kind))));
            peer = pty.get();
        }
        std::string received;
        // The printer side is read while Write runs. Without a reader, a payload larger than the
        // buffers in between would stall the write until it gave up.
        std::thread reader([&] { received = peer->ReceiveFor(500); });
        uint32_t written = 0;
        EXPECT_EQ(port->Write(payload.data(), static_cast<uint32_t>(payload.size()), &written), PORT_OK)
            << kind;
        EXPECT_EQ(written, payload.size()) << kind;
        // The reader thread fills received, so it must have ended before the text is compared.
        reader.join();
        port->Close(kind);
        EXPECT_EQ(received, payload) << kind;
    }
}

// Close must not throw away what the device took but the printer has not read yet.
TEST(PrinterPort, CloseKeepsBytesThePrinterHasNotReadYet) {
    const std::string frame = "~!!\r\nPRINT SPEED\t:\t4\r\nEND\r\n";
    for (const PortType kind : {PORT_COM, PORT_LPT, PORT_USB}) {
        test::PtyPeer pty;
        PrinterPort port(pty.DeviceRoot());
        ASSERT_TRUE(port.Open(test::DeviceSettings(kind, pty.DevicePath(kind))));
        uint32_t written = 0;
        // Nobody is reading yet: the frame is short enough to wait in the terminal's buffer, so
        // Write can finish and Close comes before the first read.
        ASSERT_EQ(port.Write(frame.data(), static_cast<uint32_t>(frame.size()), &written), PORT_OK);
        port.Close(kind);
        EXPECT_EQ(pty.ReceiveFor(100), frame) << kind;
    }
}

// Fills what stands in for the printer's buffer byte by byte until it takes nothing more.
void FillUntilFull(int fd) {
    // Non-blocking, so that a full buffer makes write fail at once instead of hanging the test.
    // The flag is not taken back on return.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    Stopwatch sinceProgress;
    // One refused byte does not prove the buffer is full, as the system may still be moving data
    // along and make room. Only 300 ms without any accepted byte ends the loop, and each accepted
    // byte starts that time again.
    while (!sinceProgress.MoreThan(300)) {
        if (write(fd, "f", 1) == 1) {
            sinceProgress.Restart();
        } else {
            PauseMs(20);
        }
    }
}

// Writes 1 MiB (1 << 20 = 1048576 bytes) into a printer that has stopped taking data, checks the
// result code, and returns the time spent in milliseconds. The count goes back through written, so
// the caller can check it too.
int64_t StallMs(PrinterPort& port, int32_t expected, uint32_t& written) {
    const std::string payload(1 << 20, 'z');
    Stopwatch clock;
    EXPECT_EQ(port.Write(payload.data(), static_cast<uint32_t>(payload.size()), &written), expected);
    EXPECT_LT(written, payload.size());
    return clock.ElapsedMicroseconds() / 1000;
}

// A printer that takes nothing more: the write gives up a little after 5 s.
TEST(PrinterPortStall, ComWriteGivesUpWithBusy) {
    test::PtyPeer pty;
    PrinterPort port(pty.DeviceRoot());
    ConnectionSettings settings = test::DeviceSettings(PORT_COM, pty.DevicePath(PORT_COM));
    ASSERT_TRUE(port.Open(settings));
    // Filled only after Open, through the peer's own descriptor, so the port's first byte already
    // meets a full terminal.
    FillUntilFull(pty.TerminalFd());
    // Starts at 99 so that the 0 expected below must have been stored by Write.
    uint32_t written = 99;
    const int64_t elapsedMs = StallMs(port, PORT_BUSY, written);
    // The lower bound shows that the port waits its full 5 s for a slow printer; the upper one
    // leaves 600 ms for polling and scheduling.
    EXPECT_GE(elapsedMs, 5000);
    EXPECT_LT(elapsedMs, 5600);
    EXPECT_EQ(written, 0u);
    Stopwatch closing;
    // The limit is 500000 microseconds, half a second: unsent data must not make Close wait as
    // long as the write did.
    port.Close(PORT_COM);
    EXPECT_LT(closing.ElapsedMicroseconds(), 500000) << "closing a stuck port does not wait";
}

// A USB printer whose buffer is full: a FIFO nobody reads stands in for the device file.
TEST(PrinterPortStall, UsbChunkGivesUpWithTimeout) {
    const test::TempFolder folder("corvane-port");
    std::filesystem::create_directories(folder.Path() + "/usb");
    const std::string path = folder.Path() + "/usb/lp0";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // The reading end has to come first, because a non-blocking open for writing fails on a FIFO
    // without a reader. It never reads, but must stay open to the end: it keeps the bytes in the
    // FIFO, and writing to a FIFO without readers is a broken pipe, not a stall.
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int filler = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    FillUntilFull(filler);
    // The filler's bytes stay in the FIFO after this close because the reader still holds it open,
    // so the port finds it full.
    close(filler);
    PrinterPort port(folder.Path());
    ASSERT_TRUE(port.Open(test::DeviceSettings(PORT_USB, path)));
    uint32_t written = 0;
    // The same stall ends in PORT_TIMEOUT on USB, where COM reports PORT_BUSY, so callers cannot
    // rely on one code for both.
    const int64_t elapsedMs = StallMs(port, PORT_TIMEOUT, written);
    EXPECT_GE(elapsedMs, 5000);
    EXPECT_LT(elapsedMs, 5600);
    EXPECT_EQ(written, 0u);
    port.Close(PORT_USB);
    close(reader);
}

}  // namespace
}  // namespace corvane
