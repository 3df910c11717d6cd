// Cancelling a transfer from another thread: every wait of the port ends at once, the port is
// closed, and nothing is left open. Meanwhile the port counts what it has written and read.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "port/CancelToken.h"
#include "port/PortWait.h"
#include "port/PrinterPort.h"
#include "port/ReachabilityProbe.h"
#include "port/TransferProgress.h"
#include "protocol/WireConstants.h"
#include "support/PortPeers.h"

namespace corvane {
namespace {

constexpr int CANCEL_AFTER_MS = 200;
constexpr int64_t CANCEL_REACTION_LIMIT_US = 100 * 1000;

std::set<std::string> OpenDescriptors() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        names.insert(entry.path().filename().string());
    return names;
}

// Runs `operation` while another thread cancels `token` CANCEL_AFTER_MS after the start;
// answers how long the operation went on after the cancel, in microseconds.
int64_t RunCancelledAfterDelay(CancelToken& token, const std::function<void()>& operation) {
    Stopwatch sinceCancel;
    std::thread canceller([&] {
        PauseMs(CANCEL_AFTER_MS);
        sinceCancel.Restart();
        token.Cancel();
    });
    operation();
    const int64_t lateUs = sinceCancel.ElapsedMicroseconds();
    canceller.join();
    return lateUs;
}

// A listener on loopback whose accept queue is full: a further connect stays unanswered.
class FullBacklogListener {
public:
    FullBacklogListener() {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(m_listener, 0), 0);
        EXPECT_EQ(getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
        m_port = ntohs(address.sin_port);
        // Two connections nobody accepts fill a queue of length 0 (the kernel allows one more).
        for (int i = 0; i < 2; ++i) {
            const int filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
            m_fillers.push_back(filler);
        }
        PauseMs(50);
    }
    ~FullBacklogListener() {
        for (const int fd : m_fillers) close(fd);
        close(m_listener);
    }
    uint16_t Port() const { return m_port; }

private:
    int m_listener = -1;
    uint16_t m_port = 0;
    std::vector<int> m_fillers;
};

TEST(CancelToken, DescriptorBecomesReadableOnceCancelled) {
    CancelToken token;
    ASSERT_GE(token.Descriptor(), 0);
    EXPECT_FALSE(token.IsCancelled());
    EXPECT_EQ(WaitReadyOrCancelled(-1, 0, 10, &token), WaitOutcome::TimedOut);
    std::thread([&] { token.Cancel(); }).join();
    token.Cancel();
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_EQ(WaitReadyOrCancelled(-1, 0, 10000, &token), WaitOutcome::Cancelled);
    EXPECT_TRUE(PauseMs(10000, &token));
}

TEST(PrinterPortCancel, ConnectThatNeverCompletesFailsTheOpen) {
    FullBacklogListener listener;
    CancelToken token;
    PrinterPort port;
    port.SetCancelToken(&token);
    port.SetReachabilityProbe(false);  // the connect is the wait under test
    const std::set<std::string> before = OpenDescriptors();
    bool opened = true;
    const int64_t lateUs = RunCancelledAfterDelay(
        token, [&] { opened = port.Open(test::NetSettings("127.0.0.1", listener.Port())); });
    EXPECT_FALSE(opened);
    EXPECT_LT(lateUs, CANCEL_REACTION_LIMIT_US);
    EXPECT_EQ(port.Kind(), PORT_NONE);
    port.Close(PORT_NET);
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_FALSE(port.Open(test::NetSettings("127.0.0.1", listener.Port()))) << "the token stays cancelled";
}

// A port of one kind opened onto an in-test printer, the operation to cancel, and the result
// it answers.
struct CancelCase {
    const char* name;
    PortType kind;
    bool write;  // a write of `payload` bytes, else a read
    size_t payload;
    // What the printer does meanwhile (a pseudo-terminal's buffer or a socket's fills up when
    // it never reads).
    std::function<void(test::PeerLink&)> printer;
};

TEST(PrinterPortCancel, EveryWaitOfWriteAndReadEndsAtOnce) {
    const auto silent = [](test::PeerLink&) {};
    // One byte every 50 ms keeps a COM read going past its limit.
    const auto drip = [](test::PeerLink& peer) {
        std::vector<test::PeerStep> steps;
        for (int i = 0; i < 20; ++i) steps.push_back({50, "x", false});
        peer.Play(steps);
    };
    // clang-format off
    const CancelCase cases[] = {
        {"network read, no answer",            PORT_NET, false, 0,        silent},
        {"network send, printer never reads",  PORT_NET, true,  32 << 20, silent},
        {"serial read, slow answer",           PORT_COM, false, 0,        drip},
        {"serial write, printer never reads",  PORT_COM, true,  1 << 20,  silent},
        {"parallel read, no answer",           PORT_LPT, false, 0,        silent},
        {"usb read, no answer",                PORT_USB, false, 0,        silent},
        {"usb write, printer never reads",     PORT_USB, true,  1 << 20,  silent},
    };
    // clang-format on
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        CancelToken token;
        TransferProgress progress;
        std::unique_ptr<test::PtyPeer> pty;
        std::unique_ptr<test::TcpPeer> tcp;
        std::unique_ptr<PrinterPort> port;
        test::PeerLink* peer;
        std::set<std::string> before;
        if (c.kind == PORT_NET) {
            tcp = std::make_unique<test::TcpPeer>();
            // The thread keeps its probe socket for its later probes: opened before the count.
            in_addr loopback{htonl(INADDR_LOOPBACK)};
            ProbeReachable(Ipv4Address(loopback), tcp->Port());
            before = OpenDescriptors();
            port = std::make_unique<PrinterPort>();
            port->SetCancelToken(&token);
            port->SetProgress(&progress);
            ASSERT_TRUE(port->Open(test::NetSettings("127.0.0.1", tcp->Port())));
            ASSERT_TRUE(tcp->Accept());
            peer = tcp.get();
        } else {
            pty = std::make_unique<test::PtyPeer>();
            before = OpenDescriptors();
            port = std::make_unique<PrinterPort>(pty->DeviceRoot());
            port->SetCancelToken(&token);
            port->SetProgress(&progress);
            ASSERT_TRUE(port->Open(test::DeviceSettings(c.kind, pty->DevicePath(c.kind))));
            peer = pty.get();
        }
        c.printer(*peer);
        int32_t result = PORT_OK;
        const std::string payload(c.payload, 'p');
        std::array<char, RECEIVE_AREA_SIZE> area{};
        uint32_t transferred = 0;
        const int64_t lateUs = RunCancelledAfterDelay(token, [&] {
            result = c.write
                         ? port->Write(payload.data(), static_cast<uint32_t>(payload.size()), &transferred)
                         : port->Read(area.data(), &transferred, SCOPE_ALL);
        });
        EXPECT_EQ(result, PORT_CANCELLED);
        const TransferProgress::Counts counted = progress.Now();
        if (c.write) {
            // What the printer's buffer took before it filled: some, not all.
            EXPECT_EQ(counted.toWrite, c.payload);
            EXPECT_GT(counted.written, 0U);
            EXPECT_LT(counted.written, c.payload);
        } else {
            EXPECT_EQ(counted.received, transferred);
        }
        EXPECT_LT(lateUs, CANCEL_REACTION_LIMIT_US);
        EXPECT_EQ(port->Kind(), PORT_NONE) << "the cancel closes the port";
        uint32_t count = 0;
        EXPECT_EQ(port->Read(area.data(), &count, SCOPE_ALL), PORT_CANCELLED);
        port->Close(c.kind);
        // Only the printer's own end of the connection was opened since.
        peer->Join();
        if (tcp) tcp->CloseLink();
        EXPECT_EQ(OpenDescriptors(), before);
    }
}

}  // namespace
}  // namespace corvane
