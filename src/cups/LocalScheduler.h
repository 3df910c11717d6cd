#pragma once
// Whether a CUPS scheduler could be running on this machine, answered without libcups.

namespace corvane {

// False only when libcups would find no scheduler either: nothing names a server (neither
// CUPS_SERVER nor a client.conf), the scheduler's local socket is not there and nothing
// listens on the IPP port of localhost. Every other case leaves the answer to libcups.
bool LocalSchedulerMayBeRunning();

}  // namespace corvane
