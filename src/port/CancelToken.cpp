#include "port/CancelToken.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace corvane {

CancelToken::CancelToken() : m_descriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

CancelToken::~CancelToken() {
    if (m_descriptor >= 0) close(m_descriptor);
}

void CancelToken::Cancel() {
    m_cancelled.store(true, std::memory_order_release);
    // The counter is never read, so the descriptor stays readable from now on.
    const uint64_t one = 1;
    if (m_descriptor >= 0) (void)!write(m_descriptor, &one, sizeof one);
}

}  // namespace corvane
