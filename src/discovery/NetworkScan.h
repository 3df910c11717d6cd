#pragma once
// A whole discovery on threads of its own, for a caller that is not a terminal (the window):
// the addresses `jobs` at a time, each result handed over as soon as it is known.

#include <cstddef>
#include <functional>
#include <vector>

#include "discovery/HostScan.h"

namespace corvane {

// Runs ScanHost for every target, at most `jobs` at once, on threads of its own; calls
// `done(index, found)` on those threads (so it must be safe to call so) for every target, in
// the order they finish. Returns when all are done; a cancel makes the rest finish at once,
// as not accepted.
void ScanTargets(const std::vector<ScanTarget>& targets, size_t jobs, CancelToken& cancel,
                 const std::function<void(size_t index, const FoundHost& found)>& done);

}  // namespace corvane
