#pragma once
// How far a transfer has got, for a window to show while the transfer runs on another thread:
// the port's write and read loops store their counts, any thread reads them.

#include <atomic>
#include <cstdint>

namespace corvane {

enum class TransferPhase : uint8_t {
    Transferring,
    WaitingForQuietLine,  // before a request: an earlier answer may still be arriving
};

class TransferProgress {
public:
    struct Counts {
        uint64_t toWrite = 0;  // the bytes of the write in progress; 0 before any write
        uint64_t written = 0;  // of those, what the printer has taken
        uint64_t received = 0;
        TransferPhase phase = TransferPhase::Transferring;
    };

    TransferProgress() = default;
    TransferProgress(const TransferProgress&) = delete;
    TransferProgress& operator=(const TransferProgress&) = delete;

    // A write of `count` bytes begins; nothing of it is taken yet.
    void BeginWrite(uint64_t count) {
        m_written.store(0, std::memory_order_relaxed);
        m_toWrite.store(count, std::memory_order_relaxed);
    }
    void NoteWritten(uint64_t count) { m_written.store(count, std::memory_order_relaxed); }
    void NoteReceived(uint64_t count) { m_received.store(count, std::memory_order_relaxed); }
    void SetPhase(TransferPhase phase) { m_phase.store(phase, std::memory_order_relaxed); }

    Counts Now() const {
        return {m_toWrite.load(std::memory_order_relaxed), m_written.load(std::memory_order_relaxed),
                m_received.load(std::memory_order_relaxed), m_phase.load(std::memory_order_relaxed)};
    }

private:
    std::atomic<uint64_t> m_toWrite{0};
    std::atomic<uint64_t> m_written{0};
    std::atomic<uint64_t> m_received{0};
    std::atomic<TransferPhase> m_phase{TransferPhase::Transferring};
};

}  // namespace corvane
