/*
 * Serves the simulated printer over TCP, one client at a time on a single thread. The listening
 * socket is set up and its real port printed, then each accepted connection is handed to the
 * printer, or just held when reading is switched off, and closed before the next is taken. Waits
 * in this code also watch the stop signal's descriptor, so a signal ends them early.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Servers.h"

namespace corvane::sim {

namespace {

// Holds a connection without reading from it until the client goes, the idle timeout passes
// or a stop signal comes.
Printer::StreamEnd HoldUnread(int connection, int idleTimeoutMs) {
    // POLLIN is left out for the connection: unread bytes would keep it ready and end the hold at
    // once. Arriving bytes therefore don't restart the timeout either.
    pollfd fds[2] = {{StopSignal::Fd(), POLLIN, 0}, {connection, POLLRDHUP, 0}};
    const int ready = poll(fds, 2, idleTimeoutMs);
    // Checked first, so a stop wins over a client that leaves at the same moment.
    if (fds[0].revents != 0 || StopSignal::Stopped()) return Printer::StreamEnd::Stopped;
    return ready > 0 ? Printer::StreamEnd::Closed : Printer::StreamEnd::Idle;
}

}  // namespace

int ServeTcp(const SimOptions& options, Printer& printer) {
    // The listening address, IPv4 or IPv6 ("::1").
    sockaddr_storage address{};
    socklen_t addressLength = 0;
    const uint16_t port = htons(static_cast<uint16_t>(options.port));
    // Both pointers view the same zeroed storage; the family that parses decides which one is
    // filled in.
    auto* ipv4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&address);
    // inet_pton takes numeric addresses only, so a name such as "localhost" is refused below.
    if (inet_pton(AF_INET, options.host.c_str(), &ipv4->sin_addr) == 1) {
        ipv4->sin_family = AF_INET;
        ipv4->sin_port = port;
        addressLength = sizeof *ipv4;
    } else if (inet_pton(AF_INET6, options.host.c_str(), &ipv6->sin6_addr) == 1) {
        ipv6->sin6_family = AF_INET6;
        ipv6->sin6_port = port;
        addressLength = sizeof *ipv6;
    } else {
        std::fprintf(stderr, "corvane-printer-sim: not an IPv4 or IPv6 address: %s\n", options.host.c_str());
        return 1;
    }
    // Non-blocking, so a client that vanishes between poll and accept4 can't leave the loop stuck
    // in accept4.
    int listener = socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    int on = 1;
    // The kernel raises this to its smallest receive buffer; accepted connections inherit it.
    const int smallest = 1;
    if (options.neverRead && listener >= 0)
        setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    // SO_REUSEADDR lets a restarted simulator bind its port while old connections linger in
    // TIME_WAIT.
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(listener, reinterpret_cast<sockaddr*>(&address), addressLength) != 0 ||
        listen(listener, 16) != 0) {
        // Printed before close, which could overwrite errno.
        std::fprintf(stderr, "corvane-printer-sim: cannot listen on %s:%d: %s\n", options.host.c_str(),
                     options.port, std::strerror(errno));
        if (listener >= 0) close(listener);
        return 1;
    }
    // Reads back the bound address, because with port 0 the kernel picks the port during bind.
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::printf("%d\n", ntohs(address.ss_family == AF_INET6 ? ipv6->sin6_port : ipv4->sin_port));
    // Stdout to a pipe is fully buffered, so without this a waiting script would not see the port.
    std::fflush(stdout);

    while (!StopSignal::Stopped()) {
        pollfd fds[2] = {{StopSignal::Fd(), POLLIN, 0}, {listener, POLLIN, 0}};
        // After EINTR both revents are still 0; accept4 then finds a client or fails, and the loop
        // condition checks for a stop.
        if (poll(fds, 2, -1) < 0 && errno != EINTR) break;
        if (fds[0].revents) break;
        int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) continue;
        // Without this, Nagle's algorithm could merge small writes that are meant to arrive apart.
        setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        Channel channel(connection);
        const Printer::StreamEnd end = options.neverRead ? HoldUnread(connection, options.idleTimeoutMs)
                                                         : printer.Serve(channel, options.idleTimeoutMs);
        shutdown(connection, SHUT_RDWR);
        close(connection);
        // A client that closed or went idle just makes room for the next one.
        if (end == Printer::StreamEnd::Stopped) break;
    }
    close(listener);
    return 0;
}

}  // namespace corvane::sim
