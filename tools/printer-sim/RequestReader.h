#pragma once
// Cuts the bytes a printer receives into transmissions: the prefix lines (when present), the
// lines of a configuration command or a request, up to the line "END" or, for the information
// request, "EXIT". Bytes arrive in any pieces; anything at all may arrive.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PrinterConfig.h"

namespace corvane::sim {

enum class TransmissionKind {
    Configuration,  // item lines to apply
    ConfigRequest,  // "SEND CONFIG" with a scope word
    Information,    // the counter questions closed by "EXIT"
};

struct Transmission {
    TransmissionKind kind = TransmissionKind::Configuration;
    std::string raw;                    // every byte of it, as received
    std::vector<std::string> lines;     // its item lines, without line ends or prefix lines
    std::optional<ListingScope> scope;  // ConfigRequest: the scope asked for, if known
    bool truncated = false;             // more arrived than is kept
};

class RequestReader {
public:
    // Feeds received bytes; completed transmissions are appended to `done`.
    void Feed(std::string_view bytes, std::vector<Transmission>& done);
    // What arrived after the last complete transmission (a connection that closed early).
    std::optional<Transmission> TakePartial();

    // Longest line kept; the rest of a longer line is dropped.
    static constexpr size_t MAX_LINE = 4096;
    // Most bytes of one transmission kept for recording, and most item lines kept to apply.
    static constexpr size_t MAX_RAW = 1 << 20;
    static constexpr size_t MAX_LINES = 4096;

private:
    void EndLine(std::vector<Transmission>& done);

    Transmission m_current;
    std::string m_line;
    bool m_started = false;
};

}  // namespace corvane::sim
