/*
 * Reads a reply from a serial device and writes a command to it, both stoppable through the cancel
 * token. Reading polls the count of waiting bytes and gathers them in the area until an end mark,
 * the time limit, a full area or a cancel stops it. Writing ends only once the output queue has
 * drained.
 */
#include <poll.h>
#include <sys/ioctl.h>

#include <cerrno>

#include "port/DeviceFile.h"
#include "port/DeviceTransports.h"
#include "port/PortResult.h"
#include "port/SerialSettings.h"
#include "protocol/WireConstants.h"

namespace corvane {

int32_t ReadComDevice(int fd, ReceiveArea& area, int32_t scope, uint32_t limitMs, const CancelToken* cancel) {
    ReadLimit limit(limitMs, COM_POLL_INTERVAL_MS);
    ReadinessWaiter waiter(cancel);
    int lastError = 0;
    char chunk[RECEIVE_AREA_SIZE];
    for (;;) {
        int waiting = 0;
        if (ioctl(fd, FIONREAD, &waiting) != 0) {
            lastError = errno;
            waiting = 0;
        }
        // Tested only with nothing waiting, so bytes that arrived by the deadline are still read.
        if (waiting <= 0 && limit.Reached()) break;
        size_t got = 0;
        if (waiting > 0) {
            const size_t wanted =
                static_cast<size_t>(waiting) < sizeof chunk ? static_cast<size_t>(waiting) : sizeof chunk;
            got = ReadAvailable(fd, chunk, wanted, lastError);
        }
        if (got > 0) {
            limit.NoteData();
            if (!area.Append(chunk, got)) return PORT_MORE_DATA;
            if (scope != SCOPE_INFORMATION) {
                // Looks at the gathered bytes and not at the chunk, so a mark split over two reads
                // is found.
                const EndMark mark = LastFiveBytes(area.Bytes());
                if (mark == EndMark::End) break;
                if (mark == EndMark::EndThenT) {
                    area.DropLast();
                    break;
                }
            }
        }
        waiter.NoteProgress(got > 0);
        waiter.Wait(fd, POLLIN, limit.WaitMs());
        if (waiter.Cancelled()) return PORT_CANCELLED;
    }
    // Bytes received outweigh an earlier error. An empty area returns the recorded error, which is
    // 0 if none occurred.
    return area.Count() > 0 ? PORT_OK : lastError;
}

int32_t WriteComDevice(int fd, const char* data, uint32_t count, uint32_t* written, uint32_t baudRate,
                       uint32_t stallLimitMs, const CancelToken* cancel, TransferProgress* progress) {
    const int32_t result =
        WriteChunked(fd, data, count, written, DEVICE_WRITE_CHUNK, stallLimitMs, cancel, progress);
    // A failed or cancelled write returns at once, without waiting for bytes already queued.
    if (result != PORT_OK) return result;
    // The driver takes bytes long before the line has sent them; what is still queued at
    // close would be dropped.
    Stopwatch sinceProgress;
    return WaitOutputDrained(fd, baudRate, stallLimitMs, sinceProgress, cancel, progress, count);
}

}  // namespace corvane
