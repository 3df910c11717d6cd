#include "port/SerialSettings.h"

#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>

#include "port/PortResult.h"

namespace corvane {

namespace {

struct BaudSpeed {
    uint32_t baud;
    speed_t speed;
};

// clang-format off
constexpr BaudSpeed BAUD_SPEEDS[] = {
    {50, B50},         {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},       {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},     {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},   {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000}, {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};
// clang-format on

struct DataBitsSize {
    uint8_t bits;
    tcflag_t size;
};

constexpr DataBitsSize DATA_BITS_SIZES[] = {{5, CS5}, {6, CS6}, {7, CS7}, {8, CS8}};

// The second member of the row whose first member is `key`; false when no row has it.
template <typename Row, size_t N, typename Key, typename Value>
bool FindRow(const Row (&table)[N], Key key, Value& value) {
    for (const auto& [rowKey, rowValue] : table) {
        if (rowKey == key) {
            value = rowValue;
            return true;
        }
    }
    return false;
}

// 0 one stop bit, 1 one and a half (the UART gives 1.5 for CSTOPB with 5 data bits, so only
// that pairing exists), 2 two (not with 5 data bits).
bool SetStopBits(termios& t, uint8_t stopBits, uint8_t dataBits) {
    switch (stopBits) {
        case 0: t.c_cflag &= ~CSTOPB; return true;
        case 1:
            if (dataBits != 5) return false;
            t.c_cflag |= CSTOPB;
            return true;
        case 2:
            if (dataBits == 5) return false;
            t.c_cflag |= CSTOPB;
            return true;
        default: return false;
    }
}

// 0 none, 1 odd, 2 even, 3 mark, 4 space; input parity checking whenever there is parity.
bool SetParity(termios& t, uint8_t parity) {
    t.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    t.c_iflag &= ~INPCK;
    switch (parity) {
        case 0: return true;
        case 1: t.c_cflag |= PARENB | PARODD; break;
        case 2: t.c_cflag |= PARENB; break;
        case 3: t.c_cflag |= PARENB | CMSPAR | PARODD; break;
        case 4: t.c_cflag |= PARENB | CMSPAR; break;
        default: return false;
    }
    t.c_iflag |= INPCK;
    return true;
}

// "H" hardware handshake, "X" Xon/Xoff both ways, anything else none.
void SetFlowControl(termios& t, const std::string& flow) {
    t.c_cflag &= ~CRTSCTS;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (flow == "H") {
        t.c_cflag |= CRTSCTS;
    } else if (flow == "X") {
        t.c_iflag |= IXON | IXOFF;
    }
}

}  // namespace

bool BuildSerialTermios(termios& t, const ConnectionSettings& settings) {
    cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    speed_t speed;
    tcflag_t size;
    if (!FindRow(BAUD_SPEEDS, settings.baudRate, speed)) return false;
    if (!FindRow(DATA_BITS_SIZES, settings.dataBits, size)) return false;
    if (cfsetispeed(&t, speed) != 0 || cfsetospeed(&t, speed) != 0) return false;
    t.c_cflag = (t.c_cflag & ~CSIZE) | size;
    if (!SetStopBits(t, settings.stopBits, settings.dataBits) || !SetParity(t, settings.parity)) return false;
    SetFlowControl(t, settings.flowControl);
    // Reads never block: the transport waits with poll().
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return true;
}

bool ApplySerialSettings(int fd, const ConnectionSettings& settings) {
    termios t{};
    if (tcgetattr(fd, &t) != 0 || !BuildSerialTermios(t, settings)) return false;
    if (tcsetattr(fd, TCSANOW, &t) != 0) return false;
    const int dtr = TIOCM_DTR;
    if (ioctl(fd, TIOCMBIS, &dtr) != 0 && errno != ENOTTY) return false;
    return true;
}

int32_t WaitOutputDrained(int fd, uint32_t baudRate, uint32_t stallLimitMs, Stopwatch& sinceProgress,
                          const CancelToken* cancel, TransferProgress* progress, uint32_t written) {
    int previous = -1;
    for (;;) {
        NoteTaken(progress, fd, written);
        int queued = 0;
        // A device that cannot tell has nothing we could wait for.
        if (ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0) return PORT_OK;
        if (previous >= 0 && queued < previous) sinceProgress.Restart();
        previous = queued;
        if (sinceProgress.MoreThan(stallLimitMs)) return PORT_BUSY;
        // Sleep about as long as the queued bytes take on the line (ten bits a byte), in short
        // steps so that the end is seen within a few milliseconds.
        const uint64_t lineMs = baudRate > 0 ? uint64_t(queued) * 10000 / baudRate : 1;
        const int step = lineMs < 1 ? 1 : lineMs > 20 ? 20 : static_cast<int>(lineMs);
        const int cap = sinceProgress.WaitMs(stallLimitMs, stallLimitMs);
        if (PauseMs(step < cap ? step : cap, cancel)) return PORT_CANCELLED;
    }
}

}  // namespace corvane
