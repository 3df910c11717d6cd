#pragma once
// One copy of the window program per user: an flock on a lock file. The kernel drops the lock
// with the process, however it ends, so a copy that was killed never blocks the next start.

#include <string>

class CSingleInstanceLock {
public:
    // $XDG_RUNTIME_DIR/corvane.lock, or a per-user file in the temporary folder without it.
    static std::string DefaultPath();

    CSingleInstanceLock() = default;
    ~CSingleInstanceLock();
    CSingleInstanceLock(const CSingleInstanceLock&) = delete;
    CSingleInstanceLock& operator=(const CSingleInstanceLock&) = delete;

    // Takes the lock without waiting: false when another process holds it. A lock file that
    // cannot be created at all does not keep the program from running.
    bool Acquire(const std::string& path = DefaultPath());
    void Release();

private:
    int m_descriptor = -1;
};
