#pragma once
// What this user's Corvane processes have paused: one line per pause (the queue, its
// scheduler, the pausing process and its start time), kept in the private runtime folder
// (base/RuntimeFolder.h) so that a run after one that died (SIGKILL, a crash, a power cut of
// the session) can resume exactly the queues it left paused, and never one that someone else
// paused or that a living Corvane still holds.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/RuntimeFolder.h"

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

class PausedQueueRecord {
public:
    // The record in the runtime folder the environment gives.
    PausedQueueRecord() = default;
    // The record in `folder` (tests), trusted on the same terms.
    explicit PausedQueueRecord(std::string folder) : m_folder(std::move(folder)) {}

    // Lets `change` rewrite the entries under the record's lock (other processes wait), then
    // writes them back; false, with the reason in `problem`, when the record cannot be read or
    // written: its folder or a file in it is not this user's alone.
    bool Update(const std::function<void(std::vector<PausedQueue>&)>& change,
                std::string* problem = nullptr) const;

    bool Add(const PausedQueue& entry, std::string* problem = nullptr) const;
    // Drops this process's entries for `queues` on `server`.
    bool Remove(const std::string& server, const std::vector<std::string>& queues) const;
    // Nothing, with the reason in `problem`, when the record is there but not to be trusted.
    std::vector<PausedQueue> Entries(std::string* problem = nullptr) const;

    // The record's file, for messages.
    std::string Path() const;

private:
    RuntimeFolder Folder(RuntimeFolder::Creation creation) const;
    std::string m_folder;  // empty: the environment's
};

}  // namespace corvane
