#pragma once
// One copy of the window program per user: an flock on "corvane.lock" in the private runtime
// folder (base/RuntimeFolder.h), where no other user can create or hold the file first. The
// kernel drops the lock with the process, however it ends, so a copy that was killed never
// blocks the next start.

#include <string>

namespace corvane {
class RuntimeFolder;
}

class CSingleInstanceLock {
public:
    static constexpr const char* FILE_NAME = "corvane.lock";

    CSingleInstanceLock() = default;
    ~CSingleInstanceLock();
    CSingleInstanceLock(const CSingleInstanceLock&) = delete;
    CSingleInstanceLock& operator=(const CSingleInstanceLock&) = delete;

    // Takes the lock in `folder` without waiting: false when another process holds it. A lock
    // that cannot be had at all (the folder cannot be trusted, what lies there is not this
    // user's file) does not keep the program from running; Problem() says why.
    bool Acquire(const corvane::RuntimeFolder& folder);
    // The same in the folder the environment gives.
    bool Acquire();
    void Release();

    const std::string& Problem() const { return m_problem; }

private:
    int m_descriptor = -1;
    std::string m_problem;
};
