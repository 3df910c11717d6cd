#pragma once
// Raw bytes to and from the simulated printer, over TCP or a pseudo-terminal, with the time
// each piece arrived: the tests look at the bytes themselves, not at any parser's view.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::testing {

struct Received {
    std::string bytes;
    std::vector<std::pair<size_t, double>> chunks;  // size of each read and ms after the call
    bool closed = false;                            // the other side closed the connection
    double lastByteMs = -1;
    double firstByteMs = -1;
};

// True once the bytes end with the end marker.
bool EndsWithEndLine(const std::string& bytes);

class RawClient {
public:
    static RawClient Tcp(int port);
    static RawClient Pty(const std::string& path);
    RawClient(RawClient&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    ~RawClient();

    bool Ok() const { return m_fd >= 0; }
    bool Send(std::string_view bytes);
    // Reads until `done` holds, the peer closes or `timeoutMs` has passed since the call.
    Received Receive(int timeoutMs, const std::function<bool(const std::string&)>& done = EndsWithEndLine);

private:
    explicit RawClient(int fd) : m_fd(fd) {}
    int m_fd;
};

// COMMAND_PREFIX and the text: what the application sends.
std::string Framed(std::string_view text);
std::string ConfigRequest(std::string_view scopeWord);
std::string InformationRequest();

// The lines of a listing without their CR LF.
std::vector<std::string> Lines(std::string_view text);

}  // namespace corvane::testing
