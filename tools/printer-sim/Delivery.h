#pragma once
// Puts an answer on the wire the way the delivery plan says: after a delay, dripping, with
// the end marker split, paced at a baud rate, or cut short.

#include <string>

#include "Channel.h"
#include "SimOptions.h"

namespace corvane::sim {

enum class DeliveryResult {
    Done,      // everything planned went out (or nothing, for no answer)
    CloseNow,  // the plan cuts the answer short: the connection is to be closed
    Gone,      // the other side went away or stopped taking bytes
    Stopped,   // a stop signal came
};

DeliveryResult Deliver(Channel& channel, const std::string& answer, const DeliveryPlan& plan);

// Time a byte takes on a serial line at this baud rate: 10 bits (start, 8 data, stop).
constexpr int BITS_PER_BYTE = 10;
inline int64_t ByteTimeNs(long baud) { return int64_t{BITS_PER_BYTE} * 1000000000 / baud; }

}  // namespace corvane::sim
