#pragma once
// The device files this process holds while the print queues on them are paused: what a
// stop signal must let go of before those queues are resumed.

namespace corvane {

// Notes and forgets a held descriptor. ReleaseDevice waits while a stop is letting go of the
// devices, and then never returns: the process is ending.
void HoldDevice(int fd);
void ReleaseDevice(int fd);

// For the stop: drops every held device's queued output, lifts its exclusive hold and puts
// /dev/null in its place (the descriptor number stays taken, so a thread still writing to it
// can reach nothing else). Held devices stay locked away from their owners for good.
// Answers how many there were.
int LetGoOfHeldDevices();

}  // namespace corvane
