#pragma once
// How many printers a fleet may work at once: as many as asked for, but never more than the
// open-files limit or memory allow. Running out of descriptors would report a reachable
// printer as unreachable; running out of memory would end the whole run.

#include <sys/resource.h>

#include <cstddef>

namespace corvane::cli {

// The stack each of the fleet's threads gets: its frames hold a receive area and a probe's
// packet, nothing deep. Reserved address space only; what a thread touches is what counts.
constexpr size_t FLEET_THREAD_STACK = 256 * 1024;

// While it lives, the open-files limit is raised (soft limit up to the hard one) as far as
// `printers` at once need; the old soft limit is put back when it goes.
class DescriptorAllowance {
public:
    explicit DescriptorAllowance(size_t printers);
    ~DescriptorAllowance();
    DescriptorAllowance(const DescriptorAllowance&) = delete;
    DescriptorAllowance& operator=(const DescriptorAllowance&) = delete;

    // Printers at once that the descriptors allow, at least 1.
    size_t Printers() const { return m_printers; }

private:
    rlimit m_original{};
    bool m_raised = false;
    size_t m_printers = 1;
};

// Printers at once that memory allows: the address-space and data limits, when set, and a
// part of the memory the system has available. At least 1.
size_t PrintersMemoryAllows();

}  // namespace corvane::cli
