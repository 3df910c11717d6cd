#include "cli/FleetStacks.h"

#include <sys/mman.h>
#include <unistd.h>

namespace corvane::cli {

FleetStacks::FleetStacks(size_t count, size_t size)
    : m_count(count), m_size(size), m_guard(static_cast<size_t>(sysconf(_SC_PAGESIZE))) {
    // Address space only until a stack is handed out: nothing is committed, nothing touched.
    void* base = count > 0 ? mmap(nullptr, count * (m_guard + size), PROT_NONE,
                                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)
                           : MAP_FAILED;
    if (base != MAP_FAILED) m_base = static_cast<char*>(base);
}

FleetStacks::~FleetStacks() {
    if (m_base != nullptr) munmap(m_base, m_count * (m_guard + m_size));
}

void* FleetStacks::Stack(size_t index) {
    if (m_base == nullptr || index >= m_count) return nullptr;
    // Stacks grow down: the guard page below each one ends a thread that runs past its stack
    // instead of letting it write over the next thread's.
    char* stack = m_base + index * (m_guard + m_size) + m_guard;
    if (mprotect(stack, m_size, PROT_READ | PROT_WRITE) != 0) return nullptr;
    return stack;
}

}  // namespace corvane::cli
