/*
 * Keeps a mutex-guarded process-wide list of descriptors, so that one final call can detach them
 * all from their devices while HoldDevice and ReleaseDevice block on the same mutex.
 */
#include "port/HeldDevices.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace corvane {

namespace {

std::mutex& HeldMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<int>& Held() {
    static std::vector<int> held;
    return held;
}

}  // namespace

void HoldDevice(int fd) {
    const std::lock_guard lock(HeldMutex());
    Held().push_back(fd);
}

void ReleaseDevice(int fd) {
    const std::lock_guard lock(HeldMutex());
    std::erase(Held(), fd);
}

int LetGoOfHeldDevices() {
    // Never unlocked: the owners must not close (or reuse) these numbers any more.
    HeldMutex().lock();
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    // Flushing and unlocking come before dup2, because afterwards the number refers to /dev/null
    // and the device is out of reach.
    for (const int fd : Held()) {
        if (isatty(fd)) {
            tcflush(fd, TCIOFLUSH);
            ioctl(fd, TIOCNXCL);
        }
        flock(fd, LOCK_UN);
        if (null >= 0) dup2(null, fd);
    }
    if (null >= 0) close(null);
    return static_cast<int>(Held().size());
}

}  // namespace corvane
