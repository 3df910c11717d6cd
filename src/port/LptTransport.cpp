#include <poll.h>

#include "port/DeviceTransports.h"
#include "port/PortResult.h"
#include "protocol/WireConstants.h"

namespace corvane {

int32_t ReadLptDevice(int fd, ReceiveArea& area, int32_t scope, uint32_t limitMs, const CancelToken* cancel) {
    ReadLimit limit(limitMs, LPT_POLL_INTERVAL_MS);
    ReadinessWaiter waiter(cancel);
    int lastError = 0;
    char chunk[LPT_READ_CHUNK];
    waiter.Wait(fd, POLLIN, static_cast<int>(LPT_FIRST_WAIT_MS));
    for (;;) {
        if (waiter.Cancelled()) return PORT_CANCELLED;
        const size_t got = ReadAvailable(fd, chunk, sizeof chunk, lastError);
        waiter.NoteProgress(got > 0);
        if (got > 0) {
            limit.NoteData();
            // A chunk is whatever poll() woke us for, so every chunk is tested: the answer
            // is complete as soon as its last byte is here.
            if (!area.Append(chunk, got)) return PORT_MORE_DATA;
            // The information answer is taken once at least two of its bytes are here.
            if (scope == SCOPE_INFORMATION && area.Count() >= 2) break;
            const EndMark mark = LastFiveBytes(area.Bytes());
            if (mark == EndMark::End) break;
            if (mark == EndMark::EndThenT) {
                area.DropLast();
                break;
            }
        } else if (limit.Reached()) {
            break;
        }
        waiter.Wait(fd, POLLIN, limit.WaitMs());
    }
    return area.Count() > 0 ? PORT_OK : lastError;
}

}  // namespace corvane
