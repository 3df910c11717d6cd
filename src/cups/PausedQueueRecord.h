#pragma once
// What this user's Corvane processes have paused: one line per queue with the process that
// paused it, kept in $XDG_RUNTIME_DIR/corvane/ so that a run after one that died (SIGKILL, a
// crash, a power cut of the session) can resume exactly the queues it left paused, and
// never one that someone else paused or that a living Corvane still holds.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvane {

struct PausedQueue {
    pid_t pid = 0;
    uint64_t started = 0;  // the process's start time (clock ticks after boot): pids are reused
    std::string server;    // the scheduler, as libcups names it ("/run/cups/cups.sock", "host:631")
    std::string queue;
};

// This process, as the record names it.
PausedQueue ThisProcessPaused(const std::string& server, const std::string& queue);

// Whether the process that made the entry is still running.
bool OwnerIsAlive(const PausedQueue& entry);

// The record's file: $XDG_RUNTIME_DIR/corvane/paused-queues; without that variable (or with
// one that is not an absolute path) /tmp/corvane-UID/, a folder that must be this user's own
// and nobody else's.
std::string PausedQueueRecordPath();

class PausedQueueRecord {
public:
    explicit PausedQueueRecord(std::string path = PausedQueueRecordPath()) : m_path(std::move(path)) {}

    // Lets `change` rewrite the entries under the record's lock (other processes wait), then
    // writes them back; false when the record cannot be read or written.
    bool Update(const std::function<void(std::vector<PausedQueue>&)>& change) const;

    bool Add(const PausedQueue& entry) const;
    // Drops this process's entries for `queues` on `server`.
    bool Remove(const std::string& server, const std::vector<std::string>& queues) const;
    std::vector<PausedQueue> Entries() const;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace corvane
