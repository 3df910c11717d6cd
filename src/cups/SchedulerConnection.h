#pragma once
// A connection to the CUPS scheduler that never waits for ever: a scheduler that takes the
// connection and then says nothing (hung, or someone else's socket) must not hold up the
// window's start, a port listing or a serial transfer. libcups's own default connection
// waits as long as the scheduler is silent.

#include <cups/cups.h>

namespace corvane {

struct CupsLibrary;

// How long a call waits for the scheduler: to connect, and for each answer.
constexpr int SCHEDULER_LIMIT_MS = 2000;
// A job the operator waits for, behind a progress box, may take the scheduler longer.
constexpr int SPOOL_ANSWER_LIMIT_MS = 30000;

class SchedulerConnection {
public:
    // Connects to the scheduler libcups names (CUPS_SERVER, client.conf, the local socket)
    // within SCHEDULER_LIMIT_MS; Http() is null when that fails. A request on it gives up
    // after `answerLimitMs` without a word from the scheduler.
    explicit SchedulerConnection(const CupsLibrary& cups, int answerLimitMs = SCHEDULER_LIMIT_MS);
    ~SchedulerConnection();
    SchedulerConnection(const SchedulerConnection&) = delete;
    SchedulerConnection& operator=(const SchedulerConnection&) = delete;

    http_t* Http() const { return m_http; }

private:
    const CupsLibrary& m_cups;
    http_t* m_http = nullptr;
};

}  // namespace corvane
