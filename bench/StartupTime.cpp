// How long `corvane` takes from exec to its first painted main window, and the peak memory it
// has used by then, on the offscreen platform and under Xvfb (when Xvfb is installed). Each
// round is a fresh process running the real start (lock, language, profile, session, dialog)
// in an empty application folder; the goal is under 250 ms and 60 MB. Figures only: it passes
// or fails nothing.
//
//   bench_startup [--rounds N]
//
// The child (this program with --child) is the window program linked the same way; it reports
// the moment the main window gets its first paint event and ends there.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gui/CorvaneApp.h"
#include "gui/CorvaneDlg.h"

extern char** environ;

namespace {

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Peak resident size so far (VmHWM), in kB.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Ends the child at the main window's first paint: "<ns since exec> <peak kB>".
class FirstPaint : public QObject {
public:
    explicit FirstPaint(int64_t startNs) : m_startNs(startNs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            qobject_cast<CCorvaneDlg*>(static_cast<QWidget*>(watched)->window())) {
            const int64_t elapsed = NowNs() - m_startNs;
            std::printf("%lld %ld\n", static_cast<long long>(elapsed), PeakResidentKb());
            std::fflush(stdout);
            std::_Exit(0);  // before Exit's question and its files
        }
        return false;
    }

private:
    int64_t m_startNs;
};

int RunChild(int argc, char** argv) {
    const int64_t startNs = std::atoll(argv[2]);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    FirstPaint watch(startNs);
    application.installEventFilter(&watch);
    StartSetup setup;
    setup.applicationFolder = std::string(argv[3]) + "/";
    setup.runtimeFolder = setup.applicationFolder + "runtime";
    char* arguments[] = {argv[0], nullptr};
    CCorvaneApp app;
    (void)argc;
    return app.Run(1, arguments, setup);
}

struct Sample {
    double ms;
    double peakMb;
};

// One child with `environment`; nothing when it did not report.
std::optional<Sample> RunOnce(const char* self, const std::vector<std::string>& environment,
                              const std::string& folder) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    const std::string start = std::to_string(NowNs());
    std::vector<char*> argv = {const_cast<char*>(self), const_cast<char*>("--child"),
                               const_cast<char*>(start.c_str()), const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    ssize_t got;
    while (spawned == 0 && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.append(buffer, got);
    close(pipeEnds[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    long long ns = 0;
    long kb = 0;
    if (std::sscanf(output.c_str(), "%lld %ld", &ns, &kb) != 2) return std::nullopt;
    return Sample{ns / 1e6, kb / 1024.0};
}

std::vector<std::string> Environment(const std::string& platform, const std::string& display,
                                     const std::string& runtime) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        for (const char* dropped : {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR="})
            if (text.rfind(dropped, 0) == 0) goto skip;
        environment.push_back(text);
    skip:;
    }
    environment.push_back("QT_QPA_PLATFORM=" + platform);
    environment.push_back("XDG_RUNTIME_DIR=" + runtime);
    if (!display.empty()) environment.push_back("DISPLAY=" + display);
    return environment;
}

void Report(const char* name, std::vector<Sample> samples) {
    if (samples.empty()) {
        std::printf("%-22s no figures (the window did not start)\n", name);
        return;
    }
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    double peak = 0;
    for (const Sample& sample : samples) peak = std::max(peak, sample.peakMb);
    std::printf(
        "%-22s first paint: min %6.1f ms  median %6.1f ms  max %6.1f ms   peak resident %5.1f MB  (%zu runs)\n",
        name, samples.front().ms, samples[samples.size() / 2].ms, samples.back().ms, peak, samples.size());
}

// Starts Xvfb on a free display; answers its pid and display ("" when there is no Xvfb).
std::pair<pid_t, std::string> StartXvfb() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {0, ""};
    const std::string fd = std::to_string(pipeEnds[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          "1600x1000x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string number;
    char c;
    while (spawned == 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeEnds[0]);
    if (spawned != 0 || number.empty()) return {0, ""};
    return {pid, ":" + number};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    int rounds = 10;
    if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[2]));

    char pattern[] = "/tmp/corvane-bench-startup-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::string folder = pattern;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

    std::vector<Sample> offscreen;
    for (int round = 0; round < rounds; ++round)
        if (auto sample = RunOnce(self.c_str(), Environment("offscreen", "", folder), folder))
            offscreen.push_back(*sample);
    Report("offscreen", offscreen);

    const auto [xvfb, display] = StartXvfb();
    if (xvfb == 0) {
        std::printf("%-22s no figures (Xvfb is not installed)\n", "Xvfb");
    } else {
        std::vector<Sample> x11;
        for (int round = 0; round < rounds; ++round)
            if (auto sample = RunOnce(self.c_str(), Environment("xcb", display, folder), folder))
                x11.push_back(*sample);
        Report("Xvfb (xcb)", x11);
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    std::filesystem::remove_all(folder);
    std::printf("goal: first paint under 250 ms, peak resident under 60 MB\n");
    return 0;
}
