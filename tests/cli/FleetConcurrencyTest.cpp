// Many printers at once: hundreds side by side within the descriptor and memory limits, the
// lines in the order named, and a stop signal that cuts short only what still runs and keeps
// every other result. Against printers of a peer in this process whose small receive windows
// make a send wait until the peer reads.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CliRunner.h"
#include "support/TempFolder.h"

namespace corvane::test {
namespace {

// Printers on loopback that take a frame only once `barrier` of them have a connection (so that
// every one of them must be worked at the same time), and read it to the end; the printers in
// `stuck` never read a byte.
class FleetPeer {
public:
    FleetPeer(size_t printers, std::set<size_t> stuck, size_t barrier)
        : m_stuck(std::move(stuck)), m_barrier(barrier), m_stop(eventfd(0, EFD_CLOEXEC)) {
        for (size_t i = 0; i < printers; ++i) {
            const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            // The kernel raises this to its smallest window; accepted connections inherit it.
            const int smallest = 1;
            setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0 ||
                getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
                ADD_FAILURE() << "cannot listen: " << std::strerror(errno);
            m_listeners.push_back(fd);
            m_ports.push_back(ntohs(address.sin_port));
        }
        m_thread = std::thread([this] { Serve(); });
    }
    ~FleetPeer() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = write(m_stop, &one, sizeof one);
        m_thread.join();
        for (const int fd : m_listeners) close(fd);
        for (const Connection& connection : m_connections) close(connection.fd);
        close(m_stop);
    }
    FleetPeer(const FleetPeer&) = delete;
    FleetPeer& operator=(const FleetPeer&) = delete;

    std::string Target(size_t printer) const { return "127.0.0.1:" + std::to_string(m_ports[printer]); }
    // Printers whose frame was read to its end and whose connection the sender closed.
    size_t Done() const { return m_done.load(); }
    // Stuck printers the sender has connected to, and that it has let go of since.
    size_t StuckConnected() const { return m_stuckConnected.load(); }
    size_t StuckLetGo() const { return m_stuckLetGo.load(); }

    // Waits until `condition` holds, at most `timeoutMs`.
    template <typename Condition>
    static bool WaitFor(Condition condition, int timeoutMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    struct Connection {
        int fd;
        size_t printer;
    };

    void Serve() {
        for (;;) {
            const bool released = m_connections.size() >= m_barrier;
            std::vector<pollfd> fds{{m_stop, POLLIN, 0}};
            for (const int fd : m_listeners) fds.push_back({fd, POLLIN, 0});
            for (const Connection& connection : m_connections) {
                const bool reads = released && !m_stuck.count(connection.printer);
                // A stuck printer is only watched for the sender letting go (a reset or a close).
                fds.push_back({connection.fd, static_cast<short>(reads ? POLLIN : POLLRDHUP), 0});
            }
            if (poll(fds.data(), fds.size(), -1) < 0) continue;
            if (fds[0].revents) return;
            for (size_t i = 0; i < m_listeners.size(); ++i) {
                if (!(fds[1 + i].revents & POLLIN)) continue;
                const int fd = accept4(m_listeners[i], nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd < 0) continue;
                m_connections.push_back({fd, i});
                if (m_stuck.count(i)) ++m_stuckConnected;
            }
            const size_t first = 1 + m_listeners.size();
            std::vector<Connection> open;
            for (size_t k = 0; k < fds.size() - first; ++k) {
                const Connection& connection = m_connections[k];
                const short events = fds[first + k].revents;
                bool ended = false;
                if (m_stuck.count(connection.printer)) {
                    ended = events & (POLLRDHUP | POLLHUP | POLLERR);
                    if (ended) ++m_stuckLetGo;
                } else if (events) {
                    char buffer[4096];
                    const ssize_t got = recv(connection.fd, buffer, sizeof buffer, 0);
                    ended = got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR);
                    if (got == 0) ++m_done;
                }
                if (ended) {
                    close(connection.fd);
                } else {
                    open.push_back(connection);
                }
            }
            // Those accepted in this round come after the ones polled.
            open.insert(open.end(), m_connections.begin() + static_cast<long>(fds.size() - first),
                        m_connections.end());
            // Once released, a barrier counts no more: the connections are kept as they end.
            if (released) m_barrier = 0;
            m_connections = std::move(open);
        }
    }

    const std::set<size_t> m_stuck;
    size_t m_barrier;
    int m_stop;
    std::vector<int> m_listeners;
    std::vector<uint16_t> m_ports;
    std::vector<Connection> m_connections;
    std::atomic<size_t> m_done{0};
    std::atomic<size_t> m_stuckConnected{0};
    std::atomic<size_t> m_stuckLetGo{0};
    std::thread m_thread;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class FleetConcurrencyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The peer holds two descriptors a printer.
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    // A send of the whole LP-500 file (larger than a printer's window) to the peer's printers.
    std::vector<std::string> Send(const FleetPeer& peer, size_t printers,
                                  std::vector<std::string> more = {}) {
        std::ofstream list(m_temp.Path() + "/targets");
        for (size_t i = 0; i < printers; ++i) list << peer.Target(i) << "\n";
        std::vector<std::string> arguments = {"send",
                                              std::string(CORVANE_TEST_DATA_DIR) + "/listings/lp500-all.prn",
                                              "--model",
                                              "10",
                                              "--advanced",
                                              "--skip-unavailable",
                                              "--yes",
                                              "--targets",
                                              m_temp.Path() + "/targets"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
    const TempFolder m_temp{"corvane-fleet-at-once"};
};

TEST_F(FleetConcurrencyTest, ThreeHundredAtOnceWithinTheLimitsInOrderAndAStopCutsShortOnlyTheStuckOne) {
    constexpr size_t PRINTERS = 300;
    constexpr size_t STUCK = 100;
    // No printer takes its frame before all 300 are connected: fewer at once would never end.
    const FleetPeer peer(PRINTERS, {STUCK}, PRINTERS);
    CliProcess run(
        Send(peer, PRINTERS),
        [] {
            // Too few descriptors until the soft limit is raised; an address space that threads of
            // the usual stack size would fill.
            const rlimit descriptors{256, 4096};
            setrlimit(RLIMIT_NOFILE, &descriptors);
#if !defined(__SANITIZE_ADDRESS__)
            const rlimit memory{1UL << 30, RLIM_INFINITY};
            setrlimit(RLIMIT_AS, &memory);
#endif
        },
        true);
    // The printers before the stuck one are printed while it still waits.
    const std::vector<std::string> before = Lines(run.ReadLines(STUCK, 30000));
    ASSERT_EQ(before.size(), STUCK);
    for (size_t i = 0; i < STUCK; ++i) EXPECT_EQ(before[i], peer.Target(i) + "\tok");
    // The status line on the terminal says when every other printer has its result.
    ASSERT_TRUE(run.ReadErrUntil(std::to_string(PRINTERS - 1) + " of 300 done", 30000)) << peer.Done();
    EXPECT_EQ(peer.StuckLetGo(), 0u);

    const auto stopped = std::chrono::steady_clock::now();
    run.Signal(SIGTERM);
    const CliRun end = run.Finish();
    // Well before the write limit of the stuck printer (5 s without progress) would end it.
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(3));
    EXPECT_EQ(end.exitCode, 128 + SIGTERM) << end.err;
    const std::vector<std::string> lines = Lines(end.out);
    ASSERT_EQ(lines.size(), PRINTERS) << end.err;
    for (size_t i = 0; i < PRINTERS; ++i)
        EXPECT_EQ(lines[i], peer.Target(i) + (i == STUCK ? "\tinterrupted" : "\tok"));
    EXPECT_TRUE(FleetPeer::WaitFor([&] { return peer.StuckLetGo() == 1; }, 2000))
        << "the transfer was cancelled";
}

// 41 printers, one of which never reads: a stop signal keeps the 40 results, also those that
// waited behind it, and says which printers it cut short or kept from starting.
TEST_F(FleetConcurrencyTest, AStoppedFleetPrintsEveryPrintersLine) {
    constexpr size_t PRINTERS = 41;
    struct Case {
        int signal;
        bool json;
        const char* jobs;  // nullptr: the default
        size_t stuck;
        size_t finished;  // printers that ran to the end before the stop
    };
    const Case cases[] = {
        {SIGTERM, false, nullptr, 0, 40},
        {SIGHUP, false, "8", 0, 40},
        // Without the status line, the printers before the stuck one are seen by their lines.
        {SIGINT, true, nullptr, 40, 40},
        // One at a time: the stuck first keeps every other from starting.
        {SIGTERM, true, "1", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(strsignal(c.signal) + std::string(c.json ? " json " : " ") + (c.jobs ? c.jobs : ""));
        const FleetPeer peer(PRINTERS, {c.stuck}, 0);
        std::vector<std::string> more;
        if (c.json) more.push_back("--json");
        if (c.jobs) more.insert(more.end(), {"--jobs", c.jobs});
        CliProcess run(Send(peer, PRINTERS, more), {}, true);
        ASSERT_TRUE(FleetPeer::WaitFor([&] { return peer.StuckConnected() == 1; }, 20000));
        if (c.stuck == PRINTERS - 1) {
            ASSERT_EQ(Lines(run.ReadLines(c.finished, 20000)).size(), c.finished);
        } else if (c.finished > 0) {
            ASSERT_TRUE(run.ReadErrUntil(std::to_string(c.finished) + " of 41 done", 20000)) << peer.Done();
        }
        run.Signal(c.signal);
        const CliRun end = run.Finish();
        EXPECT_EQ(end.exitCode, 128 + c.signal) << end.err;
        const std::vector<std::string> lines = Lines(end.out);
        ASSERT_EQ(lines.size(), PRINTERS) << end.out << end.err;
        for (size_t i = 0; i < PRINTERS; ++i) {
            const std::string result = i != c.stuck && c.finished > 0 ? "ok" : "interrupted";
            if (c.json) {
                const nlohmann::json line = nlohmann::json::parse(lines[i]);
                EXPECT_EQ(line["target"], peer.Target(i));
                EXPECT_EQ(line["result"], result);
            } else {
                EXPECT_EQ(lines[i], peer.Target(i) + "\t" + result);
            }
        }
    }
}

}  // namespace
}  // namespace corvane::test
