#pragma once
// What the simulated printer was asked to be and how it should misbehave.

#include <cstdint>
#include <optional>
#include <string>

namespace corvane::sim {

enum class PrefixLines { Both, TildeOnly, EscOnly };

// How an answer is made up.
struct AnswerShape {
    int strayBytes = 0;  // bytes in front of the answer
    char strayByte = '\x06';
    PrefixLines prefix = PrefixLines::Both;
    bool trailingT = false;  // "END" CR LF followed by one "T"
    long padTo = 0;          // filler lines until the listing holds this many bytes
    long garbage = 0;        // this many random bytes instead of the item lines
    uint32_t seed = 1;
};

// How an answer is delivered.
struct DeliveryPlan {
    int delayMs = 0;  // before the first byte
    bool noAnswer = false;
    int dripMs = 0;         // one byte per write, this far apart
    int splitEndGapMs = 0;  // end marker split across two writes this far apart
    long baud = 0;          // pacing: 10 bits per byte
    long closeAfter = -1;   // close (stop, on a pty) after this many answer bytes
};

struct SimOptions {
    int model = 0;
    std::string host = "127.0.0.1";
    int port = 9100;
    bool pty = false;
    std::string link;
    std::string record;
    std::string serialNumber = "SIM0000001";
    int idleTimeoutMs = 60000;  // a TCP client that sends nothing for this long is dropped
    std::string ignoredItem;    // configuration lines naming this item are taken but not applied
    bool neverRead = false;     // TCP: a smallest receive window, never read, hold the connection
    bool verbose = false;
    AnswerShape shape;
    DeliveryPlan delivery;
};

// Parses the command line. Answers the exit status to leave with when the program should
// stop at once (--help, a usage error), nothing to go on.
std::optional<int> ParseSimOptions(int argc, char** argv, SimOptions& options);

}  // namespace corvane::sim
