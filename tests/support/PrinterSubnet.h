#pragma once
// A subnet of printers for the discovery tests, inside a network namespace the test made
// itself (RunInOwnNetworkNamespace): 10.77.0.0/24 on loopback, 20 simulated printers of
// different models and serial numbers on port 9100 of 20 of its addresses, and two listeners
// there that are not printers: one answers garbage, one never answers. Every listener records
// what it got.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane::test {

struct SubnetPrinter {
    std::string address;
    int model = 0;
    std::string serialNumber;
    std::string record;  // what the printer got
};

// A TCP listener on ADDRESS:9100 that records what arrives; `garbage` answers each chunk with
// bytes no printer sends, else it stays silent.
class NonPrinterListener {
public:
    NonPrinterListener(const std::string& address, bool garbage) : m_garbage(garbage) {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(9100);
        inet_pton(AF_INET, address.c_str(), &where.sin_addr);
        const int on = 1;
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        m_listening =
            bind(m_fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0 && listen(m_fd, 64) == 0;
        if (m_listening) m_thread = std::thread([this] { Serve(); });
    }
    ~NonPrinterListener() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        close(m_fd);
    }
    bool Listening() const { return m_listening; }
    size_t Connections() const { return m_connections; }
    std::string Received() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

private:
    void Serve() {
        std::vector<int> connections;
        while (!m_stop) {
            std::vector<pollfd> fds{{m_fd, POLLIN, 0}};
            for (const int c : connections) fds.push_back({c, POLLIN, 0});
            if (poll(fds.data(), fds.size(), 20) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                const int c = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (c >= 0) {
                    connections.push_back(c);
                    ++m_connections;
                }
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (fds[i].revents == 0) continue;
                char chunk[4096];
                const ssize_t got = recv(fds[i].fd, chunk, sizeof chunk, MSG_DONTWAIT);
                if (got <= 0) {
                    close(fds[i].fd);
                    std::erase(connections, fds[i].fd);
                    continue;
                }
                {
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    m_received.append(chunk, static_cast<size_t>(got));
                }
                if (m_garbage) {
                    static constexpr char NOISE[] = "\x01\xfe#!garbage?\x7f no printer here\r\n";
                    send(fds[i].fd, NOISE, sizeof NOISE - 1, MSG_NOSIGNAL);
                }
            }
        }
        for (const int c : connections) close(c);
    }

    bool m_garbage;
    int m_fd = -1;
    bool m_listening = false;
    std::atomic<bool> m_stop{false};
    std::atomic<size_t> m_connections{0};
    std::mutex m_mutex;
    std::string m_received;
    std::thread m_thread;
};

class PrinterSubnet {
public:
    static constexpr const char* NETWORK = "10.77.0.0/24";
    static constexpr const char* GARBAGE_ADDRESS = "10.77.0.100";
    static constexpr const char* SILENT_ADDRESS = "10.77.0.200";

    // False when the addresses or a listener cannot be set up.
    bool Start() {
        if (std::system("ip addr add 10.77.0.254/24 dev lo >/dev/null 2>&1") != 0) return false;
        for (int i = 0; i < 20; ++i) {
            // Spread over the network, out of order of their models.
            SubnetPrinter printer{"10.77.0." + std::to_string(7 + i * 11), (i * 5) % 12,
                                  "SN" + std::to_string(4711 + i),
                                  m_temp.Path() + "/record" + std::to_string(i)};
            auto simulator = testing::SimulatedPrinter::StartTcpAt(
                printer.address, 9100,
                {"--model", std::to_string(printer.model), "--serial-number", printer.serialNumber,
                 "--record", printer.record});
            if (!simulator) return false;
            m_simulators.push_back(std::move(simulator));
            m_printers.push_back(printer);
        }
        m_garbage = std::make_unique<NonPrinterListener>(GARBAGE_ADDRESS, true);
        m_silent = std::make_unique<NonPrinterListener>(SILENT_ADDRESS, false);
        return m_garbage->Listening() && m_silent->Listening();
    }

    const std::vector<SubnetPrinter>& Printers() const { return m_printers; }
    NonPrinterListener& Garbage() { return *m_garbage; }
    NonPrinterListener& Silent() { return *m_silent; }
    // Whether any printer or listener got a byte.
    bool AnyByteReceived() {
        for (const SubnetPrinter& printer : m_printers) {
            if (!ReadWholeFile(printer.record).empty()) return true;
        }
        return !m_garbage->Received().empty() || !m_silent->Received().empty();
    }

private:
    TempFolder m_temp{"corvane-subnet"};
    std::vector<SubnetPrinter> m_printers;
    std::vector<std::unique_ptr<testing::SimulatedPrinter>> m_simulators;
    std::unique_ptr<NonPrinterListener> m_garbage;
    std::unique_ptr<NonPrinterListener> m_silent;
};

}  // namespace corvane::test
