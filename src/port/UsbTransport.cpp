/*
 * Moves bytes over a USB printer's device file, with one loop that gathers a reply and one that
 * hands out data. Both pause through a ReadinessWaiter, check for cancelling straight after each
 * wait and tell the waiter whether the last try moved anything. The read loop tries first and then
 * waits; the write loop waits before each try.
 */
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "port/DeviceFile.h"
#include "port/DeviceTransports.h"
#include "port/PortResult.h"
#include "protocol/WireConstants.h"

namespace corvane {

int32_t ReadUsbDevice(int fd, ReceiveArea& area, int32_t scope, uint32_t limitMs, const CancelToken* cancel) {
    ReadLimit limit(limitMs, USB_POLL_INTERVAL_MS);
    ReadinessWaiter waiter(cancel);
    int lastError = 0;
    char staging[USB_READ_CHUNK];
    for (;;) {
        const size_t got = ReadAvailable(fd, staging, sizeof staging, lastError);
        waiter.NoteProgress(got > 0);
        if (got > 0) {
            limit.NoteData();
            if (!area.Append(staging, got)) return PORT_MORE_DATA;
            // For this scope the first chunk is the whole answer; other scopes read on until the
            // end mark, a full area, the limit or a cancel.
            if (scope == SCOPE_INFORMATION) return PORT_OK;
            // Only this chunk counts: a marker split across two chunks is not seen.
            if (LastFiveBytes(std::string_view{staging, got}) == EndMark::End) return PORT_OK;
        } else if (limit.Reached()) {
            return lastError;
        }
        waiter.Wait(fd, POLLIN, limit.WaitMs());
        if (waiter.Cancelled()) return PORT_CANCELLED;
    }
}

int32_t WriteUsbDevice(int fd, const char* data, uint32_t count, uint32_t* written, uint32_t chunkLimitMs,
                       const CancelToken* cancel, TransferProgress* progress) {
    ReadinessWaiter waiter(cancel);
    uint32_t total = 0;
    *written = 0;
    while (total < count) {
        // Comparing what is left, instead of total + USB_WRITE_CHUNK, keeps the sum from wrapping
        // near the top of uint32_t.
        const uint32_t chunkEnd = count - total < USB_WRITE_CHUNK ? count : total + USB_WRITE_CHUNK;
        // A fresh clock for each chunk: chunkLimitMs bounds one chunk, not the whole write.
        Stopwatch clock;
        while (total < chunkEnd) {
            waiter.Wait(fd, POLLOUT, clock.WaitMs(chunkLimitMs, WRITE_RETRY_MS));
            if (waiter.Cancelled()) {
                *written = total;
                return PORT_CANCELLED;
            }
            ssize_t accepted = write(fd, data + total, chunkEnd - total);
            if (accepted < 0) {
                // A full buffer or an interrupting signal is no failure; it counts as zero bytes
                // taken and is tried again.
                if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    *written = total;
                    return errno;
                }
                accepted = 0;
            }
            waiter.NoteProgress(accepted > 0);
            total += static_cast<uint32_t>(accepted);
            NoteTaken(progress, fd, total);
            // Only a try that moved nothing can time out, so a slow printer that still takes bytes
            // is not cut off.
            if (accepted == 0 && clock.MoreThan(chunkLimitMs)) {
                *written = total;
                return PORT_TIMEOUT;
            }
        }
    }
    *written = total;
    return PORT_OK;
}

}  // namespace corvane
