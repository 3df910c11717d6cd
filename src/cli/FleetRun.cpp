#include "cli/FleetRun.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/CommandLine.h"
#include "port/QuietLine.h"

namespace corvane::cli {

namespace {

// At most three descriptors a printer at any moment (the reachability check's socket, the
// connection and a name lookup's), and some kept for the rest of the program.
constexpr long DESCRIPTORS_PER_PRINTER = 3;
constexpr long DESCRIPTORS_KEPT = 8;

// How many descriptors are open; nullopt when even looking needs one more than there is.
std::optional<long> OpenDescriptors() {
    std::error_code error;
    long count = 0;
    for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end;
         entry.increment(error))
        ++count;
    if (error) return std::nullopt;
    return count;
}

// As many printers at a time as asked for, but never more than the descriptors allow: running
// out of them would report a reachable printer as unreachable.
size_t WorkerCount(size_t printers, int jobs) {
    size_t count = std::min(printers, static_cast<size_t>(std::max(jobs, 1)));
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const std::optional<long> open = OpenDescriptors();
        const long spare = open ? static_cast<long>(limit.rlim_cur) - *open - DESCRIPTORS_KEPT : 0;
        count = std::min(count, static_cast<size_t>(std::max(1L, spare / DESCRIPTORS_PER_PRINTER)));
    }
    return count;
}

constexpr const char* CLEAR_LINE = "\r\x1b[K";

// Holds threads back until all of them exist. A new thread starts on the CPU of the thread that
// made it and can keep that one waiting for milliseconds; woken together, the threads are
// spread over the idle CPUs, and the calling thread makes them all without being held up.
class StartingGate {
public:
    void Wait() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_opened.wait(lock, [this] { return m_open; });
    }
    void Open() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

}  // namespace

std::string FormatFleetLine(const FleetLine& line, bool json) {
    if (json) {
        nlohmann::ordered_json object{{"target", line.target}, {"result", line.result}};
        if (line.details.is_object()) object.update(line.details);
        return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    }
    std::string text = OneLine(line.target) + "\t" + line.result;
    for (const std::string& field : line.fields) {
        std::string flat;
        for (const char c : field) {
            if (c == '\r') continue;
            flat.push_back(c == '\n' || c == '\t' ? ' ' : c);
        }
        text += "\t" + OneLine(flat);
    }
    return text + "\n";
}

FleetLine FailedLine(const std::string& target, const ShownMessage& stop) {
    FleetLine line{target, "failed", {stop.text}, MessageObject(stop)};
    if (!stop.reason.empty()) line.fields.push_back(stop.reason);
    return line;
}

FleetOutcome FailedOutcome(const std::string& target, const ShownMessage& stop, bool json) {
    return {FormatFleetLine(FailedLine(target, stop), json), true};
}

const ShownMessage* StopOf(const CliOperator& person) {
    return person.Failed() && !person.Messages().empty() ? &person.Messages().back() : nullptr;
}

ShownMessage StopOr(const CliOperator& person, const std::string& otherwise) {
    const ShownMessage* stop = StopOf(person);
    return stop ? *stop : ShownMessage{0, otherwise, {}, MessageAnswer::Ok};
}

std::string FleetProgressText(size_t done, size_t count, size_t failed, size_t waiting, size_t quieting) {
    std::string text = std::to_string(done) + " of " + std::to_string(count) + " done, " +
                       std::to_string(failed) + " failed, " + std::to_string(waiting) +
                       " waiting on a connection";
    if (quieting > 0) text += ", " + std::to_string(quieting) + " waiting for the line to be quiet";
    return text;
}

bool RunFleet(size_t count, int jobs, bool progress, const std::function<FleetOutcome(size_t)>& work) {
    return RunFleet(count, jobs, progress,
                    [&work](size_t i, const FleetForeground&) -> FleetOutcome { return work(i); });
}

bool RunFleet(size_t count, int jobs, bool progress,
              const std::function<FleetOutcome(size_t, const FleetForeground&)>& work) {
    const bool status = progress && isatty(STDERR_FILENO) == 1;
    std::vector<FleetOutcome> outcomes(count);
    std::vector<bool> finished(count, false);
    std::atomic<size_t> next{0};
    std::mutex printing;
    size_t printed = 0;
    size_t done = 0;
    size_t failed = 0;
    size_t running = 0;
    bool anyFailed = false;
    // Under `printing`.
    const auto showStatus = [&] {
        if (!status) return;
        const std::string text =
            CLEAR_LINE + FleetProgressText(done, count, failed, running, PortsWaitingForQuietLine());
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
    };
    const FleetForeground foreground = [&](const std::function<void()>& talk) {
        const std::lock_guard<std::mutex> lock(printing);
        if (status) std::fputs(CLEAR_LINE, stderr);
        talk();
        showStatus();
    };
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) {
            {
                const std::lock_guard<std::mutex> lock(printing);
                ++running;
                showStatus();
            }
            FleetOutcome outcome = work(i, foreground);
            const std::lock_guard<std::mutex> lock(printing);
            --running;
            ++done;
            if (outcome.failed) {
                ++failed;
                anyFailed = true;
            }
            outcomes[i] = std::move(outcome);
            finished[i] = true;
            if (status && printed < count && finished[printed]) std::fputs(CLEAR_LINE, stderr);
            for (; printed < count && finished[printed]; ++printed)
                std::fwrite(outcomes[printed].line.data(), 1, outcomes[printed].line.size(), stdout);
            std::fflush(stdout);
            if (done < count) showStatus();
        }
    };
    // The calling thread is one of the workers.
    std::vector<std::thread> helpers;
    const size_t threads = WorkerCount(count, jobs);
#ifdef M_ARENA_MAX
    // The workers allocate little: sharing the one malloc arena, a new thread does not first
    // reserve and trim an address range of its own (each unmap a TLB flush on every CPU the
    // process runs on) before its first printer.
    if (threads > 1) mallopt(M_ARENA_MAX, 1);
#endif
    StartingGate gate;
    helpers.reserve(threads);
    for (size_t i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back([&] {
                gate.Wait();
                worker();
            });
        } catch (const std::system_error&) {
            // The system gives no more threads: those already running share the printers.
            break;
        }
    }
    gate.Open();
    worker();
    for (std::thread& helper : helpers) helper.join();
    if (status) {
        std::fputs(CLEAR_LINE, stderr);
        std::fflush(stderr);
    }
    return anyFailed;
}

}  // namespace corvane::cli
