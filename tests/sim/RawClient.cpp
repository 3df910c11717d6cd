/*
 * Carries raw bytes between a test and the simulator over loopback TCP or a terminal device, and
 * builds the framed texts that tests send. Both ways of opening end in one descriptor, -1 on
 * failure, which the client owns and closes. Sending goes on until the bytes are written;
 * receiving gathers an answer with its arrival times until a condition holds, the peer ends or
 * time runs out.
 */
#include "RawClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include "protocol/WireConstants.h"

namespace corvane::testing {

bool EndsWithEndLine(const std::string& bytes) { return bytes.ends_with(END_LINE); }

RawClient RawClient::Tcp(int port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        fd = -1;
    }
    return RawClient(fd);
}

RawClient RawClient::Pty(const std::string& path) {
    int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (fd >= 0 && tcgetattr(fd, &raw) == 0) {
        // Raw mode keeps the terminal from echoing bytes or translating CR and LF. The flush drops
        // what was queued before this client opened the device.
        cfmakeraw(&raw);
        tcsetattr(fd, TCSANOW, &raw);
        tcflush(fd, TCIOFLUSH);
    }
    return RawClient(fd);
}

RawClient::~RawClient() {
    if (m_fd >= 0) close(m_fd);
}

bool RawClient::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take just part of the bytes, so the loop goes on with the rest. Empty input
        // succeeds without a write.
        ssize_t put = write(m_fd, bytes.data(), bytes.size());
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

Received RawClient::Receive(int timeoutMs, const std::function<bool(const std::string&)>& done) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    auto elapsedMs = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    Received received;
    while (!done(received.bytes)) {
        int left = timeoutMs - static_cast<int>(elapsedMs());
        if (left <= 0) break;
        pollfd fd{m_fd, POLLIN, 0};
        // After a timeout or an interrupted poll the loop works out the time left again, so the
        // limit counts from the call, not from the last chunk.
        if (poll(&fd, 1, left) <= 0) continue;
        char buffer[8192];
        ssize_t got = read(m_fd, buffer, sizeof buffer);
        if (got <= 0) {
            received.closed = true;
            break;
        }
        double at = elapsedMs();
        if (received.firstByteMs < 0) received.firstByteMs = at;
        received.lastByteMs = at;
        received.bytes.append(buffer, static_cast<size_t>(got));
        received.chunks.emplace_back(static_cast<size_t>(got), at);
    }
    return received;
}

std::string Framed(std::string_view text) { return std::string(COMMAND_PREFIX) + std::string(text); }

std::string ConfigRequest(std::string_view scopeWord) {
    return Framed("SEND CONFIG\t:\t" + std::string(scopeWord) + "\r\nEND\r\n");
}

std::string InformationRequest() { return Framed(INFORMATION_REQUEST); }

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        // A last line without CR LF still counts, and a final CR LF adds no empty line: "A\r\nB"
        // and "A\r\nB\r\n" both give A and B.
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace corvane::testing
