#pragma once
// A way to stop a transfer from another thread: every wait of the printer port watches the
// token's descriptor beside its device, so a cancel ends the wait at once instead of at the
// next time limit.

#include <atomic>

namespace corvane {

class CancelToken {
public:
    CancelToken();
    ~CancelToken();
    CancelToken(const CancelToken&) = delete;
    CancelToken& operator=(const CancelToken&) = delete;

    // Safe from any thread, any number of times; a token stays cancelled.
    void Cancel();
    bool IsCancelled() const { return m_cancelled.load(std::memory_order_acquire); }
    // Readable (POLLIN) once cancelled; watch it in poll() beside the device. -1 only when the
    // system had no descriptor to spare, in which case waits see the cancel at their next
    // wake-up.
    int Descriptor() const { return m_descriptor; }

private:
    std::atomic<bool> m_cancelled{false};
    int m_descriptor = -1;
};

}  // namespace corvane
