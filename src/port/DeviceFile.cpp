/*
 * Opens, closes, reads and writes device descriptors that stay non-blocking, so a write waits in
 * the poll-based waiter and not inside write(). OpenDeviceFile takes the exclusive holds that
 * CloseDeviceFile gives up; in between, ReadAvailable and WriteChunked work on the bare descriptor
 * and keep no state between calls. Errors leave as errno from the open, through lastError from a
 * read and as a PORT_ code from a chunked write.
 */
#include "port/DeviceFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "port/DeviceTransports.h"
#include "port/PortResult.h"
#include "port/PortWait.h"

namespace corvane {

int OpenDeviceFile(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    // O_NONBLOCK also keeps the open of a serial port from waiting for carrier detect.
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A lock held elsewhere is reported as EBUSY. The value is saved first because close() may
        // overwrite errno.
        const int error = errno == EWOULDBLOCK ? EBUSY : errno;
        close(fd);
        errno = error;
        return -1;
    }
    if (isatty(fd)) ioctl(fd, TIOCEXCL);
    return fd;
}

bool CloseDeviceFile(int fd, bool discardOutput) {
    if (fd < 0) return false;
    if (isatty(fd)) {
        // Without the flush, closing a serial port whose output is stuck would wait for the
        // driver's closing delay.
        tcflush(fd, discardOutput ? TCIOFLUSH : TCIFLUSH);
        ioctl(fd, TIOCNXCL);
    }
    return close(fd) == 0;
}

size_t ReadAvailable(int fd, char* buffer, size_t capacity, int& lastError) {
    for (;;) {
        const ssize_t got = read(fd, buffer, capacity);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno == EINTR) continue;
        // An empty read leaves lastError alone, so an earlier failure stays noted.
        if (errno != EAGAIN && errno != EWOULDBLOCK) lastError = errno;
        return 0;
    }
}

int32_t WriteChunked(int fd, const char* data, uint32_t count, uint32_t* written, uint32_t chunkSize,
                     uint32_t stallLimitMs, const CancelToken* cancel, TransferProgress* progress) {
    Stopwatch sinceProgress;
    ReadinessWaiter waiter(cancel);
    uint32_t total = 0;
    int32_t result = PORT_OK;
    while (total < count) {
        waiter.Wait(fd, POLLOUT, sinceProgress.WaitMs(stallLimitMs, WRITE_RETRY_MS));
        if (waiter.Cancelled()) {
            *written = total;
            return PORT_CANCELLED;
        }
        // With count 2500 and chunkSize 1024 the full chunks are 1024, 1024 and 452 bytes; a chunk
        // taken in part only moves the offset, and the next one starts there.
        const uint32_t length = count - total < chunkSize ? count - total : chunkSize;
        ssize_t accepted = write(fd, data + total, length);
        if (accepted < 0) accepted = 0;
        waiter.NoteProgress(accepted > 0);
        NoteTaken(progress, fd, total + static_cast<uint32_t>(accepted));
        if (accepted > 0) {
            total += static_cast<uint32_t>(accepted);
            sinceProgress.Restart();
            continue;
        }
        if (sinceProgress.MoreThan(stallLimitMs)) {
            result = PORT_BUSY;
            break;
        }
    }
    *written = total;
    return total == count ? PORT_OK : result;
}

}  // namespace corvane
