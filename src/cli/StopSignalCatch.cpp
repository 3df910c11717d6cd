#include "cli/StopSignalCatch.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace corvane::cli {

namespace {

constexpr int CAUGHT[] = {SIGTERM, SIGINT, SIGHUP};

// One catch at a time in a process: the handler has nowhere else to look.
int g_pipe[2] = {-1, -1};
struct sigaction g_earlier[sizeof CAUGHT / sizeof CAUGHT[0]];
bool g_caught[sizeof CAUGHT / sizeof CAUGHT[0]] = {};

void OnStopSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t ignored = write(g_pipe[1], &number, 1);
    errno = saved;
}

}  // namespace

StopSignalCatch::StopSignalCatch() {
    if (g_pipe[0] >= 0 || pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_owner = true;
    for (size_t i = 0; i < sizeof CAUGHT / sizeof CAUGHT[0]; ++i) {
        if (sigaction(CAUGHT[i], nullptr, &g_earlier[i]) != 0 || g_earlier[i].sa_handler == SIG_IGN) continue;
        struct sigaction caught {};
        caught.sa_handler = OnStopSignal;
        sigemptyset(&caught.sa_mask);
        caught.sa_flags = SA_RESTART;
        g_caught[i] = sigaction(CAUGHT[i], &caught, nullptr) == 0;
    }
}

StopSignalCatch::~StopSignalCatch() {
    if (!m_owner) return;
    for (size_t i = 0; i < sizeof CAUGHT / sizeof CAUGHT[0]; ++i) {
        if (g_caught[i]) sigaction(CAUGHT[i], &g_earlier[i], nullptr);
        g_caught[i] = false;
    }
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

int StopSignalCatch::Descriptor() const { return m_owner ? g_pipe[0] : -1; }

int StopSignalCatch::Take() {
    unsigned char number = 0;
    if (!m_owner || read(g_pipe[0], &number, 1) != 1) return 0;
    return number;
}

}  // namespace corvane::cli
