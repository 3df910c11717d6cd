#include "port/StopSignalGuard.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>

#include "port/HeldDevices.h"

namespace corvane {

namespace {

constexpr int STOP_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

int g_signalPipe[2] = {-1, -1};
bool (*g_resumeOwn)() = nullptr;

// Only what is safe in a handler: hand the number to the guard's thread.
void OnStopSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t ignored = write(g_signalPipe[1], &number, 1);
    errno = saved;
}

void GuardThread() {
    unsigned char number = 0;
    while (read(g_signalPipe[0], &number, 1) != 1) {
        if (errno != EINTR) return;
    }
    const int signal = number;
    const bool held = LetGoOfHeldDevices() > 0;
    const bool resumed = g_resumeOwn != nullptr && g_resumeOwn();
    if (held || resumed) _exit(128 + signal);
    // Nothing of ours to put back: the signal's own course.
    struct sigaction original {};
    original.sa_handler = SIG_DFL;
    sigemptyset(&original.sa_mask);
    sigaction(signal, &original, nullptr);
    kill(getpid(), signal);
}

// A child forked without exec has no guard thread to read the pipe: it gets the signals'
// own course back, or a stop signal would go unheard.
void RestoreDefaultsInChild() {
    for (const int signal : STOP_SIGNALS) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != OnStopSignal) continue;
        struct sigaction original {};
        original.sa_handler = SIG_DFL;
        sigemptyset(&original.sa_mask);
        sigaction(signal, &original, nullptr);
    }
}

}  // namespace

void InstallStopSignalGuard(bool (*resumeOwn)()) {
    static std::once_flag once;
    std::call_once(once, [resumeOwn] {
        if (pipe2(g_signalPipe, O_CLOEXEC) != 0) return;
        g_resumeOwn = resumeOwn;
        try {
            std::thread(GuardThread).detach();
        } catch (...) {
            return;  // no thread to spare: the signals keep their default course
        }
        pthread_atfork(nullptr, nullptr, RestoreDefaultsInChild);
        for (const int signal : STOP_SIGNALS) {
            struct sigaction current {};
            if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
            struct sigaction guard {};
            guard.sa_handler = OnStopSignal;
            sigemptyset(&guard.sa_mask);
            guard.sa_flags = SA_RESTART;
            sigaction(signal, &guard, nullptr);
        }
    });
}

}  // namespace corvane
