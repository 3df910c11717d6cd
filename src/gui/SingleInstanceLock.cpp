/*
 * Holds an exclusive flock through a descriptor that stays open from a successful Acquire until
 * Release or destruction.
 */
#include "gui/SingleInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "base/RuntimeFolder.h"

CSingleInstanceLock::~CSingleInstanceLock() { Release(); }

bool CSingleInstanceLock::Acquire() {
    return Acquire(corvane::RuntimeFolder::Find(corvane::RuntimeFolder::Create));
}

bool CSingleInstanceLock::Acquire(const corvane::RuntimeFolder& folder) {
    // flock treats two opens of one file as rivals even within one process, so a lock still held
    // here would refuse a repeated call.
    Release();
    m_problem.clear();
    const int descriptor = folder.OpenFile(FILE_NAME, O_RDWR | O_CREAT, m_problem);
    if (descriptor < 0) return true;
    int locked;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Taken before close, which may overwrite errno.
        const bool held = errno == EWOULDBLOCK;
        close(descriptor);
        return !held;
    }
    m_descriptor = descriptor;
    return true;
}

void CSingleInstanceLock::Release() {
    if (m_descriptor < 0) return;
    flock(m_descriptor, LOCK_UN);
    close(m_descriptor);
    m_descriptor = -1;
}
