/*
 * Shares the targets among threads through one atomic counter, so each index goes to one worker
 * and a slow host holds up only the thread that has it.
 */
#include "discovery/NetworkScan.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace corvane {

void ScanTargets(const std::vector<ScanTarget>& targets, size_t jobs, CancelToken& cancel,
                 const std::function<void(size_t index, const FoundHost& found)>& done) {
    std::atomic<size_t> next{0};
    const auto worker = [&] {
        for (size_t i = next++; i < targets.size(); i = next++)
            done(i, cancel.IsCancelled() ? FoundHost{} : ScanHost(targets[i], &cancel));
    };
    std::vector<std::thread> threads;
    const size_t count = std::min(std::max<size_t>(jobs, 1), targets.size());
    // Counts from 1 because the calling thread works too: 3 jobs start two threads, and one job
    // starts none.
    for (size_t i = 1; i < count; ++i) {
        try {
            threads.emplace_back(worker);
        } catch (const std::system_error&) {
            // The system gives no more threads: those running share the addresses.
            break;
        }
    }
    worker();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace corvane
