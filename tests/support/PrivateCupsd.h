/*
 * Runs a real print scheduler and a recording socket printer inside a test. Start prepares a
 * folder, writes the configuration, forks the scheduler and hands out the object once its socket
 * accepts a connection; if a later step fails, the destructor clears up what was made. Start also
 * points the whole process at the new scheduler, so queue commands and libcups calls reach the one
 * started last. The recording printer serves connections on its own thread and passes finished
 * ones to the test under a mutex.
 */
#pragma once
// A private CUPS scheduler for one test process: its own configuration, socket, spool and
// logs in a folder under the build tree, reached through CUPS_SERVER. Stopped and removed
// again when the object goes. Also a small TCP listener that stands in for a printer behind
// a raw socket:// queue and records every connection's bytes.

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace corvane::test {

// Runs a program found on PATH with `arguments`, no shell; its exit status, -1 when it
// could not be started.
inline int RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers refer to the strings in the caller's list, which outlives the call. The first
    // entry names the program, so the list must not be empty.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    // A signal handled by the test can interrupt the wait. Without the retry the status would be
    // read before the program has ended.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal gives -1 as well.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PrivateCupsd {
public:
    // Starts a scheduler; nothing (and the reason in `whyNot`) when it cannot run here.
    static std::unique_ptr<PrivateCupsd> Start(std::string& whyNot) {
        namespace fs = std::filesystem;
        if (::geteuid() != 0) {
            whyNot = "a private cupsd needs root here (it runs backends as user lp)";
            return nullptr;
        }
        if (::access("/usr/sbin/cupsd", X_OK) != 0) {
            whyNot = "cupsd is not installed (package cups)";
            return nullptr;
        }
        std::unique_ptr<PrivateCupsd> cupsd(new PrivateCupsd);
        std::error_code error;
        // The link leads to the running test program, so the folder lands beside it whatever the
        // current directory is.
        const fs::path buildTree = fs::read_symlink("/proc/self/exe", error).parent_path();
        RemoveLeftovers(buildTree);
        static std::atomic<int> counter{0};
        // Process 1234 gets cupsd-1234-0, then cupsd-1234-1. The process number has to come right
        // after the prefix, because RemoveLeftovers reads the owner from there.
        cupsd->m_folder =
            (buildTree / ("cupsd-" + std::to_string(::getpid()) + "-" + std::to_string(counter++))).string();
        // Process numbers are reused, so a folder of the same name may be left from an earlier
        // run. RemoveLeftovers keeps it, since its number now belongs to this living process.
        fs::remove_all(cupsd->m_folder, error);
        for (const char* sub : {"spool", "log", "cache", "state", "tmp"})
            fs::create_directories(cupsd->m_folder + "/" + sub, error);
        // The backends run as lp and must reach the spool folder.
        for (fs::path p = cupsd->m_folder; !p.empty() && p != p.root_path(); p = p.parent_path()) {
            // Reaching a file takes the search bit on each folder above it, so the bit is added
            // all the way up to the root. The other permissions stay as they are.
            fs::permissions(p, fs::perms::others_exec, fs::perm_options::add, error);
        }
        cupsd->m_socket = cupsd->m_folder + "/cups.sock";
        // sun_path has 108 bytes on Linux, including the final zero: a path of 107 characters fits
        // and one of 108 is refused. WaitReady relies on this when it copies the path.
        if (cupsd->m_socket.size() >= sizeof(sockaddr_un::sun_path)) {
            whyNot = "the build folder's path is too long for a local socket";
            return nullptr;
        }
        cupsd->WriteConfiguration();
        const std::string conf = cupsd->m_folder + "/cupsd.conf";
        const std::string files = cupsd->m_folder + "/cups-files.conf";
        // With -f the scheduler stays in the foreground and remains the forked child. If it
        // detached, WaitReady would take the exit of that child for a failure, and the destructor
        // would signal the wrong process.
        const char* argv[] = {"/usr/sbin/cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
        // The strings for the child are built before the fork. In a program with several threads,
        // a forked child should not allocate memory, because another thread may have held the
        // allocator's lock.
        const std::string output = cupsd->m_folder + "/log/stdout";
        // fork rather than posix_spawn: the scheduler must not outlive a test that crashes.
        cupsd->m_pid = ::fork();
        // The parent-death signal set here is tied to the thread that forked, not to the whole
        // process. Call Start from a thread that lives as long as the scheduler is needed.
        if (cupsd->m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int in = ::open("/dev/null", O_RDONLY);
            const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // The child leaves with _exit so that it runs none of the test process's exit
            // handlers. The parent notices the exit in WaitReady.
            if (in < 0 || out < 0) ::_exit(127);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::execv(argv[0], const_cast<char**>(argv));
            ::_exit(127);
        }
        if (cupsd->m_pid < 0) {
            cupsd->m_pid = 0;
            whyNot = "cupsd could not be started";
            return nullptr;
        }
        if (!cupsd->WaitReady()) {
            // The log has to be read before the return, because the destructor then removes the
            // folder that holds it.
            whyNot = "cupsd did not come up: " + cupsd->LogTail();
            return nullptr;
        }
        ::setenv("CUPS_SERVER", cupsd->m_socket.c_str(), 1);
        // The environment variable serves programs started later, such as lpadmin; this call
        // serves the libcups already loaded in the test process.
        cupsSetServer(cupsd->m_socket.c_str());  // libcups keeps the server it first read
        return cupsd;
    }

    ~PrivateCupsd() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            // The folder is removed after the scheduler has ended, so that it cannot write new
            // files there during the removal.
            while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        std::error_code error;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, error);
    }

    const std::string& SocketPath() const { return m_socket; }

    // lpadmin -p NAME -E -v URI [extra...]: a raw queue (no driver).
    bool AddQueue(const std::string& name, const std::string& uri,
                  const std::vector<std::string>& extra = {}) {
        // lpadmin finds the scheduler through CUPS_SERVER. The extra arguments follow the URI and
        // can hold further options, such as -o with printer-op-policy=locked to choose the
        // stricter policy written below.
        std::vector<std::string> arguments = {"lpadmin", "-p", name, "-E", "-v", uri};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunProgram(arguments) == 0;
    }

    std::string LogTail() const {
        std::ifstream log(m_folder + "/log/error_log");
        std::ifstream out(m_folder + "/log/stdout");
        std::stringstream text;
        text << log.rdbuf() << out.rdbuf();
        std::string all = text.str();
        // The end of the text is kept, as the latest messages explain a failed start best. With
        // 700 characters of error log and 100 of output, the last 500 of the log and the whole
        // output remain.
        return all.size() > 600 ? all.substr(all.size() - 600) : all;
    }

private:
    PrivateCupsd() = default;

    // Folders of test processes that died before they could remove theirs.
    static void RemoveLeftovers(const std::filesystem::path& buildTree) {
        std::error_code error;
        for (std::filesystem::directory_iterator it(buildTree, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (name.rfind("cupsd-", 0) != 0) continue;
            // The prefix is six characters long and atol stops at the next dash, so cupsd-1234-0
            // gives 1234. A name without a number there gives 0 and its folder is left alone.
            const pid_t owner = static_cast<pid_t>(std::atol(name.c_str() + 6));
            std::error_code ignored;
            // Signal 0 delivers nothing and just tests whether the process exists. ESRCH alone
            // proves that it is gone; another error, such as a missing permission, keeps the
            // folder.
            if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(it->path(), ignored);
        }
    }

    // Needs m_folder and m_socket set and the folder created, since an ofstream makes no
    // directories. Both files are closed on return, so they are complete before the scheduler is
    // forked.
    void WriteConfiguration() const {
        std::ofstream conf(m_folder + "/cupsd.conf");
        conf << "Listen " << m_socket << "\n"
             << "LogLevel warn\nBrowsing No\nDefaultPolicy open\nDefaultAuthType Basic\n"
             << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n";
        // "open" lets the test do anything; "locked" refuses pausing and resuming, as a
        // scheduler does for a user without the right.
        for (const char* policy : {"open", "locked"}) {
            conf << "<Policy " << policy << ">\n"
                 << "  JobPrivateAccess all\n  JobPrivateValues none\n"
                 << "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n";
            if (std::string(policy) == "locked") {
                // This limit names the two refused operations; the Limit All written after it
                // covers the operations not named.
                conf << "  <Limit Pause-Printer Resume-Printer>\n    AuthType Basic\n"
                     << "    Require user nobody-may-pause\n    Order deny,allow\n  </Limit>\n";
            }
            conf << "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
        }
        std::ofstream files(m_folder + "/cups-files.conf");
        // What the scheduler writes goes to the subfolders that Start creates, so the two lists
        // must agree. Its backends and data files come from the installed CUPS.
        files << "ServerRoot " << m_folder << "\nRequestRoot " << m_folder << "/spool\nTempDir " << m_folder
              << "/tmp\nCacheDir " << m_folder << "/cache\nStateDir " << m_folder << "/state\nErrorLog "
              << m_folder << "/log/error_log\nAccessLog " << m_folder << "/log/access_log\nPageLog "
              << m_folder
              << "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSystemGroup root\n";
    }

    bool WaitReady() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // WNOHANG gives 0 while the scheduler runs. Its process number means that it has
            // already ended, so there is no point in waiting out the ten seconds.
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) return false;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The address starts zeroed and its last byte is not written, so the copied path stays
            // terminated.
            m_socket.copy(address.sun_path, sizeof address.sun_path - 1);
            // A successful connect proves that the scheduler is listening; the mere presence of
            // the socket file would not.
            const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            if (connected) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::string m_folder;
    std::string m_socket;
    pid_t m_pid = 0;
};

// A TCP listener on 127.0.0.1 that records the bytes of each connection until the peer
// closes its side.
class RecordingPrinter {
public:
    RecordingPrinter() {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // The thread starts last, once the listener exists. Starting it in the body also matters
        // because the mutex, the condition and the job list are declared after m_thread and so are
        // constructed later than it.
        m_thread = std::thread([this] { Serve(); });
    }
    ~RecordingPrinter() {
        // The flag is seen after at most about 50 ms of polling. The listener is closed after the
        // join, because Serve still uses it until then.
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    int Port() const { return m_port; }
    std::string Uri() const { return "socket://127.0.0.1:" + std::to_string(m_port); }

    // The recorded connections once `count` of them have ended, or what there is at the limit.
    std::vector<std::string> WaitForJobs(size_t count,
                                         std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        std::unique_lock lock(m_mutex);
        // The count covers the connections since construction, not since the last call: after
        // waiting for 1, wait for 2 to get the next job. The condition is tested first, so jobs
        // that ended before the call count too.
        m_changed.wait_for(lock, limit, [&] { return m_jobs.size() >= count; });
        return m_jobs;
    }

private:
    // One connection is served at a time; a second one waits in the listen queue until the first
    // has ended.
    void Serve() {
        while (!m_stop) {
            pollfd listening{m_listener, POLLIN, 0};
            if (::poll(&listening, 1, 50) <= 0) continue;
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            std::string bytes;
            char buffer[4096];
            while (!m_stop) {
                pollfd data{connection, POLLIN, 0};
                if (::poll(&data, 1, 50) <= 0) continue;
                const ssize_t n = ::read(connection, buffer, sizeof buffer);
                // An end of stream and a read error both finish the job with the bytes received so
                // far. A connection that sent nothing is recorded as an empty string.
                if (n <= 0) break;
                bytes.append(buffer, static_cast<size_t>(n));
            }
            ::close(connection);
            // The lock is taken after the connection has ended, so a slow sender does not hold up
            // WaitForJobs, which sees complete jobs and no partial ones.
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(bytes));
            m_changed.notify_all();
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_jobs;
};

}  // namespace corvane::test
