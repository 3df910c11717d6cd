#include "cli/FleetBudget.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "base/ProcFields.h"

namespace corvane::cli {

namespace {

// At most three descriptors a printer at any moment (the reachability check's socket or its
// wake-up on the shared one, the connection and a name lookup's), and some kept for the rest
// of the program: the status line, the stop signals, the cancel, a settings file being
// written, and the probe socket the printers share with its reader's stop, one pair for each
// address family.
constexpr rlim_t DESCRIPTORS_PER_PRINTER = 3;
constexpr rlim_t DESCRIPTORS_KEPT = 16 + 2 * 2;

// What a printer in flight costs at most beyond its stack: the answer, its copy, the
// outcome's line, the thread's own allocator cache.
constexpr size_t BYTES_PER_PRINTER = 64 * 1024;
// Of the memory the system has available, a fleet takes at most this part.
constexpr size_t SHARE_OF_AVAILABLE = 4;

// How many descriptors are open, the one looking among them; nullopt when even looking needs
// one more than there is. Read straight into a buffer on the stack: a directory stream's own
// buffer is 32 KB of heap that every fleet's start would touch.
std::optional<rlim_t> OpenDescriptors() {
    const int listing = open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return std::nullopt;
    rlim_t count = 0;
    alignas(dirent64) char buffer[4096];
    for (;;) {
        const ssize_t got = getdents64(listing, buffer, sizeof buffer);
        if (got < 0) {
            close(listing);
            return std::nullopt;
        }
        if (got == 0) break;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            if (entry->d_name[0] != '.') ++count;
            at += entry->d_reclen;
        }
    }
    close(listing);
    return count;
}

// Makes the process's descriptor table hold `count` descriptors at once. Grown later, one
// doubling at a time while hundreds of the fleet's threads share it, each growth waits until
// every processor has passed through the scheduler, and every thread opening a socket meanwhile
// waits for it: a thousand printers' sockets took most of a tenth of a second to open.
void ReserveDescriptorTable(rlim_t count) {
    const int any = eventfd(0, EFD_CLOEXEC);
    if (any < 0) return;
    // The lowest free number from there on: nothing open is touched.
    const int highest = fcntl(any, F_DUPFD_CLOEXEC, static_cast<int>(std::min<rlim_t>(count, INT_MAX) - 1));
    if (highest >= 0) close(highest);
    close(any);
}

}  // namespace

DescriptorAllowance::DescriptorAllowance(size_t printers) {
    if (getrlimit(RLIMIT_NOFILE, &m_original) != 0 || m_original.rlim_cur == RLIM_INFINITY) {
        m_printers = std::max<size_t>(printers, 1);
        return;
    }
    const std::optional<rlim_t> open = OpenDescriptors();
    if (!open) return;
    const rlim_t needed = *open + DESCRIPTORS_KEPT + DESCRIPTORS_PER_PRINTER * printers;
    rlim_t limit = m_original.rlim_cur;
    if (needed > limit && m_original.rlim_max > limit) {
        rlimit raised = m_original;
        raised.rlim_cur = std::min(needed, m_original.rlim_max);
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            m_raised = true;
            limit = raised.rlim_cur;
        }
    }
    const rlim_t spare = limit > *open + DESCRIPTORS_KEPT ? limit - *open - DESCRIPTORS_KEPT : 0;
    m_printers = std::clamp<size_t>(spare / DESCRIPTORS_PER_PRINTER, 1, std::max<size_t>(printers, 1));
    ReserveDescriptorTable(std::min(limit, *open + DESCRIPTORS_KEPT + DESCRIPTORS_PER_PRINTER * m_printers));
}

DescriptorAllowance::~DescriptorAllowance() {
    if (m_raised) setrlimit(RLIMIT_NOFILE, &m_original);
}

size_t PrintersMemoryAllows() {
    size_t printers = SIZE_MAX;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) continue;
        // What the process has mapped: read only where a limit is set, as is seldom the case.
        const size_t used = ProcKilobytes("/proc/self/status", {"VmSize"}).value_or(0);
        // Half of what is left: the rest of the program and the allocator's own growth.
        const size_t left = limit.rlim_cur > used ? limit.rlim_cur - used : 0;
        printers = std::min(printers, left / 2 / (FLEET_THREAD_STACK + BYTES_PER_PRINTER));
    }
    if (const std::optional<size_t> available = ProcKilobytes("/proc/meminfo", {"MemAvailable"}))
        printers = std::min(printers, *available / SHARE_OF_AVAILABLE / BYTES_PER_PRINTER);
    return std::max<size_t>(printers, 1);
}

}  // namespace corvane::cli
