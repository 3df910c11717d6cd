#include "cli/FleetRun.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <malloc.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/FleetBudget.h"
#include "cli/FleetStacks.h"
#include "cli/StopSignalCatch.h"
#include "port/QuietLine.h"
#include "port/ReachabilityProbe.h"

namespace corvane::cli {

namespace {

constexpr const char* CLEAR_LINE = "\r\x1b[K";

// Printers started at once when --jobs does not say: enough for printers that answer at once,
// whose work is a fraction of a millisecond of CPU each.
constexpr size_t FIRST_WORKERS = 8;
constexpr size_t WORKERS_PER_BATCH = 16;
// A printer whose thread has been asleep in its work for longer than this waits on something
// slow (the network, a device, a printer that answers late). Then more printers start beside
// it: twice as many as are waiting, and all of them when every thread waits. Looked at this
// often while printers wait to start.
constexpr std::chrono::microseconds SLOW_AFTER{3000};
// After a stop signal, how long the running transfers may take to end. Their waits end at
// once on the cancel; only a call that cannot be cancelled (a name lookup) takes longer.
constexpr std::chrono::milliseconds STOP_GRACE{2000};
constexpr int NO_WAKE_LOOK_MS = 10;
constexpr size_t PRINTERS_PER_ARENA = 64;

int64_t NowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// At most `arenas` malloc arenas for the threads made from now on.
void ShareMallocArenas([[maybe_unused]] unsigned arenas) {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, static_cast<int>(arenas));
#endif
}

// Waits while `word` holds `value`, on a futex of the word itself: the threads a wake-up lets
// go take no lock in turn afterwards, as a condition variable's would.
void WaitWhile(const std::atomic<uint32_t>& word, uint32_t value) {
    static_assert(sizeof word == sizeof(uint32_t) && std::atomic<uint32_t>::is_always_lock_free);
    while (word.load(std::memory_order_acquire) == value)
        syscall(SYS_futex, &word, FUTEX_WAIT_PRIVATE, value, nullptr, nullptr, 0);
}

void WakeAllWaiting(const std::atomic<uint32_t>& word) {
    syscall(SYS_futex, &word, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

// Up to this many workers, each probes on a raw socket of its own: the shared one costs two
// descriptors and a thread more, and each reply a hand-over between threads; it pays only where
// many raw sockets would each receive every reply. A fleet shares from when it grows past them.
constexpr size_t OWN_PROBE_SOCKETS_UP_TO = 8;

class FleetEngine {
public:
    FleetEngine(size_t count, const FleetSettings& settings, const FleetWork& work,
                const FleetInterruptedLine& interrupted)
        : m_count(count),
          m_work(work),
          m_interrupted(interrupted),
          m_status(settings.progress && isatty(STDERR_FILENO) == 1),
          m_unprinted(std::clamp<size_t>(count, 1, 2 * FIRST_WORKERS)),
          m_descriptors(count),
          m_wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        m_limit = std::min({count, m_descriptors.Printers(), PrintersMemoryAllows()});
        if (settings.jobs > 0) m_limit = std::min(m_limit, static_cast<size_t>(settings.jobs));
        m_grows = settings.jobs <= 0;
        m_foreground = [this](const std::function<void()>& talk) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_status) std::fputs(CLEAR_LINE, stderr);
            talk();
            ShowStatus();
        };
    }
    ~FleetEngine() {
        if (m_wake >= 0) close(m_wake);
    }
    FleetEngine(const FleetEngine&) = delete;
    FleetEngine& operator=(const FleetEngine&) = delete;

    FleetEnd Run();

private:
    struct Worker {
        FleetEngine* engine = nullptr;
        uint32_t batch = 0;
        pthread_t thread{};
        // When its current printer started, 0 while it has none.
        std::atomic<int64_t> busySince{0};
        std::atomic<pid_t> threadId{0};
    };

    static void* WorkerMain(void* argument);
    void Work(Worker& worker);
    void Finish(size_t printer, FleetOutcome outcome);
    std::optional<FleetOutcome>& Unprinted(size_t printer);
    void PrintReady();
    void ShowStatus();
    void Stop(int signal);
    size_t Spawn(size_t more);
    bool StartThread(Worker& worker);
    size_t WorkersWanted() const;
    void WaitForBatch(uint32_t batch);
    void OpenBatch();

    const size_t m_count;
    const FleetWork& m_work;
    const FleetInterruptedLine& m_interrupted;
    const bool m_status;
    CancelToken m_cancel;
    FleetForeground m_foreground;

    std::mutex m_mutex;  // everything below, and stdout and stderr while a run prints
    // The outcomes of the printers not yet printed, printer i's at i % size, as they finish:
    // results are printed almost as they come, and a place for each of a thousand printers
    // from the start took 40 KB. Made here, by the thread that allocates the engine: the
    // workers' malloc arenas would each take a page more for it.
    std::vector<std::optional<FleetOutcome>> m_unprinted;
    size_t m_next = 0;
    size_t m_printed = 0;
    size_t m_done = 0;
    size_t m_failed = 0;
    size_t m_running = 0;
    size_t m_live = 0;  // workers not yet ended
    bool m_anyFailed = false;
    bool m_stopping = false;
    int m_signal = 0;

    // A batch of new workers waits until all of it exists: a new thread starts on the CPU of
    // the thread that made it and can keep that one waiting for milliseconds; woken together,
    // the threads are spread over the idle CPUs. A large start opens a batch every
    // WORKERS_PER_BATCH threads, so that the first printers are on their way while the other
    // threads are being made (a thousand take tens of milliseconds). A start of a few is not
    // held at all: its first workers need not wait for the last.
    std::atomic<uint32_t> m_openBatches{0};

    DescriptorAllowance m_descriptors;
    std::optional<SharedProbeSockets> m_sharedProbes;
    size_t m_limit = 1;
    bool m_grows = true;
    // Made as they start: a fast fleet of a thousand printers keeps a few, and a deque never
    // moves the one a running thread works through.
    std::deque<Worker> m_workers;
    std::optional<FleetStacks> m_stacks;  // reserved for m_limit workers as the first starts
    size_t m_spawned = 0;
    int m_wake;  // readable once the last worker ended
};

void* FleetEngine::WorkerMain(void* argument) {
    Worker& worker = *static_cast<Worker*>(argument);
    worker.threadId.store(gettid(), std::memory_order_relaxed);
    worker.engine->WaitForBatch(worker.batch);
    worker.engine->Work(worker);
    return nullptr;
}

void FleetEngine::WaitForBatch(uint32_t batch) {
    for (uint32_t open = m_openBatches.load(std::memory_order_acquire); open < batch;
         open = m_openBatches.load(std::memory_order_acquire))
        WaitWhile(m_openBatches, open);
}

void FleetEngine::Work(Worker& worker) {
    const FleetContext context{m_cancel, m_foreground};
    // One hold of the lock between two printers: the last one's result and the next one's start.
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping && m_next < m_count) {
        const size_t printer = m_next++;
        ++m_running;
        ShowStatus();
        lock.unlock();
        worker.busySince.store(NowMicroseconds(), std::memory_order_relaxed);
        FleetOutcome outcome = m_work(printer, context);
        worker.busySince.store(0, std::memory_order_relaxed);
        lock.lock();
        Finish(printer, std::move(outcome));
    }
    const bool last = --m_live == 0;
    lock.unlock();
    // Run joins every worker before the engine goes: the wake-up needs no lock.
    if (last && m_wake >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t ignored = write(m_wake, &one, sizeof one);
    }
}

// Under m_mutex.
void FleetEngine::Finish(size_t printer, FleetOutcome outcome) {
    --m_running;
    ++m_done;
    // What failed after the stop was cut short by it.
    if (m_stopping && outcome.failed) outcome.line = m_interrupted(printer);
    if (outcome.failed) {
        ++m_failed;
        m_anyFailed = true;
    }
    Unprinted(printer) = std::move(outcome);
    PrintReady();
    if (m_done < m_count) ShowStatus();
}

// Under m_mutex: the place of a printer not yet printed, the places laid out anew, at least
// twice as many, when it lies beyond them.
std::optional<FleetOutcome>& FleetEngine::Unprinted(size_t printer) {
    if (const size_t ahead = printer - m_printed; ahead >= m_unprinted.size()) {
        std::vector<std::optional<FleetOutcome>> more(std::max(2 * m_unprinted.size(), ahead + 1));
        for (size_t i = m_printed; i < m_printed + m_unprinted.size(); ++i)
            more[i % more.size()] = std::move(m_unprinted[i % m_unprinted.size()]);
        m_unprinted.swap(more);
    }
    return m_unprinted[printer % m_unprinted.size()];
}

// Under m_mutex.
void FleetEngine::PrintReady() {
    const auto next = [this]() -> std::optional<FleetOutcome>& {
        return m_unprinted[m_printed % m_unprinted.size()];
    };
    if (m_printed >= m_count || !next()) return;
    if (m_status) std::fputs(CLEAR_LINE, stderr);
    for (; m_printed < m_count && next(); ++m_printed) {
        const std::string& line = next()->line;
        std::fwrite(line.data(), 1, line.size(), stdout);
        next().reset();
    }
    std::fflush(stdout);
}

// Under m_mutex.
void FleetEngine::ShowStatus() {
    if (!m_status) return;
    const std::string text =
        CLEAR_LINE + FleetProgressText(m_done, m_count, m_failed, m_running, PortsWaitingForQuietLine());
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

void FleetEngine::Stop(int signal) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) return;
        m_stopping = true;
        m_signal = signal;
        for (; m_next < m_count; ++m_next) Unprinted(m_next) = FleetOutcome{m_interrupted(m_next), true};
        PrintReady();
    }
    m_cancel.Cancel();
}

// Opens the batch of workers made last.
void FleetEngine::OpenBatch() {
    m_openBatches.fetch_add(1, std::memory_order_release);
    WakeAllWaiting(m_openBatches);
}

// Starts up to `more` workers in batches; answers how many started.
size_t FleetEngine::Spawn(size_t more) {
    if (!m_sharedProbes && std::min(m_limit, m_spawned + more) > OWN_PROBE_SOCKETS_UP_TO)
        m_sharedProbes.emplace();
    if (!m_stacks) m_stacks.emplace(m_limit, FLEET_THREAD_STACK);
    const bool atOnce = std::min(more, m_limit - m_spawned) <= FIRST_WORKERS;
    size_t started = 0;
    for (; started < more && m_spawned < m_limit; ++started) {
        if (started > 0 && started % WORKERS_PER_BATCH == 0) OpenBatch();
        if (m_workers.size() == m_spawned) m_workers.emplace_back();
        Worker& worker = m_workers[m_spawned];
        worker.engine = this;
        const uint32_t open = m_openBatches.load(std::memory_order_relaxed);
        worker.batch = atOnce ? open : open + 1;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_live;
        }
        if (!StartThread(worker)) {
            // The system gives no more threads: those already running share the printers.
            const std::lock_guard<std::mutex> lock(m_mutex);
            --m_live;
            m_limit = m_spawned;
            break;
        }
        ++m_spawned;
    }
    OpenBatch();
    return started;
}

// Starts the next worker's thread on its stack of the fleet's, or on one of the system's where
// that cannot be had.
bool FleetEngine::StartThread(Worker& worker) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    if (void* stack = m_stacks->Stack(m_spawned)) {
        pthread_attr_setstack(&attributes, stack, m_stacks->Size());
    } else {
        pthread_attr_setstacksize(&attributes, FLEET_THREAD_STACK);
    }
    const bool started = pthread_create(&worker.thread, &attributes, WorkerMain, &worker) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

// Whether the thread sleeps (in a wait of its transfer) rather than runs or waits for a CPU:
// on a busy machine a quick printer's thread may wait that long for a CPU, and more threads
// would not help it.
bool Asleep(pid_t thread) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/stat", static_cast<int>(thread));
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[512];
    const ssize_t length = read(fd, text, sizeof text - 1);
    close(fd);
    if (length <= 0) return false;
    text[length] = '\0';
    // "TID (NAME) STATE ...": the name may hold blanks and parentheses.
    const char* state = std::strrchr(text, ')');
    return state != nullptr && state[1] == ' ' && (state[2] == 'S' || state[2] == 'D');
}

// How many more workers the printers waiting to start should have now.
size_t FleetEngine::WorkersWanted() const {
    const int64_t slowSince = NowMicroseconds() - SLOW_AFTER.count();
    size_t waiting = 0;
    for (size_t i = 0; i < m_spawned; ++i) {
        const int64_t since = m_workers[i].busySince.load(std::memory_order_relaxed);
        const pid_t thread = m_workers[i].threadId.load(std::memory_order_relaxed);
        waiting += since != 0 && since < slowSince && thread != 0 && Asleep(thread);
    }
    const size_t wanted = waiting == m_spawned ? m_limit : std::min(m_limit, FIRST_WORKERS + 2 * waiting);
    return wanted > m_spawned ? wanted - m_spawned : 0;
}

FleetEnd FleetEngine::Run() {
    if (m_count == 0) return {};
    // A worker allocates little: sharing one malloc arena, a new thread does not first reserve
    // and trim an address range of its own (each unmap a TLB flush on every CPU the process runs
    // on) before its first printer. Hundreds of threads on one arena, though, wait on its lock
    // more than they work: a large fleet gets more of them. (Fixed at the first thread.)
    ShareMallocArenas(std::clamp<unsigned>(static_cast<unsigned>(m_count / PRINTERS_PER_ARENA), 1,
                                           std::max(1U, std::thread::hardware_concurrency())));
    StopSignalCatch signals;
    if (Spawn(m_grows ? std::min(m_limit, FIRST_WORKERS) : m_limit) == 0) {
        // Not even one thread: this one works alone.
        if (m_workers.empty()) m_workers.emplace_back();
        Worker& worker = m_workers[0];
        m_live = 1;
        Work(worker);
    }
    std::chrono::steady_clock::time_point stopDeadline{};
    for (;;) {
        size_t waiting = 0;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_live == 0) break;
            waiting = m_stopping ? 0 : m_count - m_next;
        }
        const bool mayGrow = m_grows && waiting > 0 && m_spawned < m_limit;
        int timeoutMs = mayGrow ? static_cast<int>(SLOW_AFTER.count() / 1000) : -1;
        // Without a descriptor to be woken by, the end of the workers is looked for.
        if (m_wake < 0 && (timeoutMs < 0 || timeoutMs > NO_WAKE_LOOK_MS)) timeoutMs = NO_WAKE_LOOK_MS;
        if (stopDeadline != std::chrono::steady_clock::time_point{}) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                stopDeadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            timeoutMs = static_cast<int>(left.count());
        }
        pollfd fds[2] = {{m_wake, POLLIN, 0}, {signals.Descriptor(), POLLIN, 0}};
        poll(fds, 2, timeoutMs);
        if (fds[1].revents & POLLIN) {
            if (const int signal = signals.Take(); signal != 0) {
                Stop(signal);
                if (stopDeadline == std::chrono::steady_clock::time_point{})
                    stopDeadline = std::chrono::steady_clock::now() + STOP_GRACE;
            }
        }
        if (mayGrow) {
            if (const size_t more = std::min(WorkersWanted(), waiting); more > 0) Spawn(more);
        }
    }
    bool allEnded = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        allEnded = m_live == 0;
    }
    if (!allEnded) {
        // A printer's work is stuck where a cancel cannot reach: its line says it was cut
        // short, and the process ends without waiting for it.
        if (m_mutex.try_lock()) {
            for (size_t i = m_printed; i < m_count; ++i) {
                if (std::optional<FleetOutcome>& place = Unprinted(i); !place)
                    place = FleetOutcome{m_interrupted(i), true};
            }
            PrintReady();
            if (m_status) std::fputs(CLEAR_LINE, stderr);
            std::fflush(stderr);
        }
        _exit(128 + m_signal);
    }
    for (size_t i = 0; i < m_spawned; ++i) pthread_join(m_workers[i].thread, nullptr);
    if (m_status) {
        std::fputs(CLEAR_LINE, stderr);
        std::fflush(stderr);
    }
    return {m_anyFailed, m_signal};
}

}  // namespace

int FleetEnd::ExitCode() const {
    if (stopSignal != 0) return 128 + stopSignal;
    return anyFailed ? EXIT_FAILED : EXIT_DONE;
}

FleetEnd RunFleet(size_t count, const FleetSettings& settings, const FleetWork& work,
                  const FleetInterruptedLine& interrupted) {
    FleetEngine engine(count, settings, work, interrupted);
    return engine.Run();
}

}  // namespace corvane::cli
