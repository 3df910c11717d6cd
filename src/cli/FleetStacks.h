#pragma once
// The stacks of a fleet's threads, cut from one reservation of address space. A stack of the
// system's own costs its thread a map and a protect as it starts, a release of its pages as it
// ends and an unmap at its join; the release and the unmap each make the other processors
// running the process flush their address caches, a thousand times for a thousand printers.
// Here a stack costs one protect, and the whole reservation goes in one unmap at the end.

#include <cstddef>

namespace corvane::cli {

class FleetStacks {
public:
    // Room for up to `count` stacks of `size` bytes (a multiple of the page size), each above a
    // guard page that no thread may touch. Nothing is reserved when the system gives no room.
    FleetStacks(size_t count, size_t size);
    ~FleetStacks();
    FleetStacks(const FleetStacks&) = delete;
    FleetStacks& operator=(const FleetStacks&) = delete;

    // The lowest address of stack `index`, now writable; nullptr when it cannot be had (none
    // reserved, past the count, or the system refuses the memory): the thread then takes a
    // stack of the system's own.
    void* Stack(size_t index);
    size_t Size() const { return m_size; }

private:
    size_t m_count;
    size_t m_size;
    size_t m_guard;
    char* m_base = nullptr;
};

}  // namespace corvane::cli
