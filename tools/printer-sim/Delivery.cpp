#include "Delivery.h"

#include <algorithm>
#include <vector>

#include "protocol/WireConstants.h"

namespace corvane::sim {
namespace {

struct Piece {
    int gapMs;  // pause before the piece
    std::string_view bytes;
};

DeliveryResult FromWrite(Channel::WriteResult result) {
    switch (result) {
        case Channel::WriteResult::Done: return DeliveryResult::Done;
        case Channel::WriteResult::Stopped: return DeliveryResult::Stopped;
        default: return DeliveryResult::Gone;
    }
}

// Writes `bytes` as a serial line at `baud` would deliver them: byte i is complete
// (i + 1) byte times after the line became free, never earlier. The wake-ups are at most one
// per millisecond, except the last, which lands on the final byte's time exactly.
DeliveryResult WritePaced(Channel& channel, std::string_view bytes, long baud, int64_t& lineFreeNs) {
    const int64_t byteNs = ByteTimeNs(baud);
    const int64_t start = std::max(NowNs(), lineFreeNs);
    const int64_t finish = start + byteNs * static_cast<int64_t>(bytes.size());
    size_t written = 0;
    while (written < bytes.size()) {
        int64_t now = NowNs();
        size_t due = now < start ? 0 : static_cast<size_t>((now - start) / byteNs);
        due = std::min(due, bytes.size());
        if (due > written) {
            Channel::WriteResult result = channel.WriteAll(bytes.substr(written, due - written));
            if (result != Channel::WriteResult::Done) return FromWrite(result);
            written = due;
            continue;
        }
        int64_t next = start + byteNs * static_cast<int64_t>(written + 1);
        int64_t wake = std::min(std::max(next, now + 1000000), finish);
        if (!Channel::SleepUntil(wake)) return DeliveryResult::Stopped;
    }
    lineFreeNs = finish;
    return DeliveryResult::Done;
}

}  // namespace

DeliveryResult Deliver(Channel& channel, const std::string& answer, const DeliveryPlan& plan) {
    if (plan.noAnswer) return DeliveryResult::Done;
    if (plan.delayMs > 0 && !Channel::SleepMs(plan.delayMs)) return DeliveryResult::Stopped;

    std::string_view bytes = answer;
    bool cut = plan.closeAfter >= 0 && static_cast<size_t>(plan.closeAfter) < bytes.size();
    if (cut) bytes = bytes.substr(0, static_cast<size_t>(plan.closeAfter));

    std::vector<Piece> pieces;
    if (plan.dripMs > 0) {
        for (size_t i = 0; i < bytes.size(); ++i) pieces.push_back({i ? plan.dripMs : 0, bytes.substr(i, 1)});
    } else if (plan.splitEndGapMs > 0 && bytes.rfind(END_LINE) != std::string_view::npos) {
        // "EN" ends the first write, "D" CR LF (and whatever follows) starts the second.
        size_t split = bytes.rfind(END_LINE) + 2;
        pieces.push_back({0, bytes.substr(0, split)});
        pieces.push_back({plan.splitEndGapMs, bytes.substr(split)});
    } else {
        pieces.push_back({0, bytes});
    }

    int64_t lineFree = 0;
    for (const Piece& piece : pieces) {
        if (piece.gapMs > 0 && !Channel::SleepMs(piece.gapMs)) return DeliveryResult::Stopped;
        DeliveryResult result = plan.baud > 0 ? WritePaced(channel, piece.bytes, plan.baud, lineFree)
                                              : FromWrite(channel.WriteAll(piece.bytes));
        if (result != DeliveryResult::Done) return result;
    }
    return cut ? DeliveryResult::CloseNow : DeliveryResult::Done;
}

}  // namespace corvane::sim
