#pragma once
// The CUPS queues as the connection layer sees them: one request to the scheduler, no caching.

#include <string>
#include <vector>

namespace corvane {

struct CupsQueue {
    std::string name;
    std::string deviceUri;  // empty when the scheduler does not tell us
    bool isDefault = false;
    bool stopped = false;  // printer-state 5: paused by an operator or by a failed backend
};

// Every queue of the scheduler (instances of lpoptions left out: a default instance makes its
// queue the default), in the scheduler's order.
// A scheduler that cannot be reached gives an empty list; one that takes the connection and
// does not answer within its limit also says so in `unanswered`.
std::vector<CupsQueue> ListCupsQueues(std::string* unanswered = nullptr);

// The local scheduler's queues with their device-uri and whether they are stopped, and nothing
// else (isDefault stays false): one small request. Without a scheduler running on this
// machine the answer is empty at once, without loading libcups.
std::vector<CupsQueue> ListQueueDevices();

// CUPS queue names never hold "/", "#", blanks or control characters; a name that does can
// only be a stale or hand-made one and must not be spliced into a printer URI.
bool IsUsableQueueName(const std::string& name);

// libcups asks for a password on the terminal by default; a configuration tool must never
// block on that, so every caller of the scheduler installs a callback that declines.
void DeclineCupsPasswordPrompts();

}  // namespace corvane
