#pragma once
// One byte stream to a client (a TCP connection or the pty master) with waits that end at
// once when SIGTERM or SIGINT arrives.

#include <time.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::sim {

// The signals that end the simulator, as a descriptor to wait on. Made once in main.
class StopSignal {
public:
    // Blocks SIGTERM, SIGINT and SIGHUP and opens a signalfd for them; -1 on failure.
    static int Install();
    static bool Stopped();
    static int Fd();
};

// Monotonic time in nanoseconds.
int64_t NowNs();

class Channel {
public:
    explicit Channel(int fd) : m_fd(fd) {}

    enum class ReadResult { Data, Timeout, Closed, Stopped };
    // Waits up to timeoutMs (negative: for ever) and appends what arrived to `out`.
    ReadResult Read(std::string& out, int timeoutMs);

    enum class WriteResult { Done, Gone, Stalled, Stopped };
    // Writes every byte, waiting while the other side is not taking any.
    WriteResult WriteAll(std::string_view bytes);

    // Sleeps until the monotonic deadline; false when a stop signal came first.
    static bool SleepUntil(int64_t deadlineNs);
    static bool SleepMs(int ms) { return SleepUntil(NowNs() + int64_t{ms} * 1000000); }

    // A write that makes no progress for this long gives up.
    static constexpr int STALL_LIMIT_MS = 10000;

private:
    int m_fd;
};

}  // namespace corvane::sim
