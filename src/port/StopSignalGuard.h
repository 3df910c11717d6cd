#pragma once
// SIGTERM, SIGINT and SIGHUP while print queues are paused for a device we hold: let go of
// the device, resume the queues, exit with 128 + the signal. The queues themselves are the
// spooler's business; the port knows them only through the callback.

namespace corvane {

// Installs the guard once per process, for each of the three signals whose disposition is
// still the default (a signal ignored, as under nohup, stays ignored). On a signal a thread
// of its own lets go of the held devices (HeldDevices.h) and calls `resumeOwn`, which
// answers whether this process had paused anything; when it had, or a device was held, the
// process exits with 128 + the signal, else the signal takes its default course.
void InstallStopSignalGuard(bool (*resumeOwn)());

}  // namespace corvane
