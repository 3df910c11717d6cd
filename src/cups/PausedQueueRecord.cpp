#include "cups/PausedQueueRecord.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/AtomicFileWriter.h"
#include "base/BoundedRead.h"
#include "base/TextHelpers.h"

namespace corvane {

namespace {

constexpr const char* RECORD_NAME = "paused-queues";
// A record of queues is a few lines; anything larger is not ours to trust.
constexpr size_t RECORD_LIMIT = 64 * 1024;

// The start time of `pid` (field 22 of /proc/PID/stat), 0 when there is no such process.
uint64_t StartTimeOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!in || !std::getline(in, stat)) return 0;
    // The command name in parentheses may hold blanks and parentheses itself.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int k = 3; k <= 22 && fields >> field; ++k) {
        if (k == 22) return std::strtoull(field.c_str(), nullptr, 10);
    }
    return 0;
}

// A folder of this user's alone: made 0700 when missing, refused when it is a link, someone
// else's, or writable by others.
bool OwnFolder(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 0022) == 0;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::vector<PausedQueue> Parse(const std::string& text) {
    std::vector<PausedQueue> entries;
    // Every entry is written with its line end: text after the last one is a line cut off at the
    // read limit, whose queue name may be cut too.
    const std::string whole = text.substr(0, text.rfind('\n') + 1);
    for (const std::string& line : SplitText(whole, "\n")) {
        const std::vector<std::string> fields = SplitText(line, "\t");
        if (fields.size() != 4) continue;
        PausedQueue entry;
        entry.pid = static_cast<pid_t>(std::strtol(fields[0].c_str(), nullptr, 10));
        entry.started = std::strtoull(fields[1].c_str(), nullptr, 10);
        entry.server = fields[2];
        entry.queue = fields[3];
        if (entry.pid > 0 && !entry.queue.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

std::string Format(const std::vector<PausedQueue>& entries) {
    std::string text;
    for (const PausedQueue& entry : entries) {
        text += std::to_string(entry.pid) + "\t" + std::to_string(entry.started) + "\t" + entry.server +
                "\t" + entry.queue + "\n";
    }
    return text;
}

// What lies past the limit is not read.
std::string ReadRecord(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text = ReadAtMost(fd, RECORD_LIMIT).value_or(std::string{});
    close(fd);
    if (text.size() > RECORD_LIMIT) text.resize(RECORD_LIMIT);
    return text;
}

}  // namespace

PausedQueue ThisProcessPaused(const std::string& server, const std::string& queue) {
    return PausedQueue{getpid(), StartTimeOf(getpid()), server, queue};
}

bool OwnerIsAlive(const PausedQueue& entry) {
    const uint64_t started = StartTimeOf(entry.pid);
    return started != 0 && started == entry.started;
}

std::string PausedQueueRecordPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string base = runtime != nullptr && runtime[0] == '/'
                                 ? std::string(runtime) + "/corvane"
                                 : "/tmp/corvane-" + std::to_string(geteuid());
    return base + "/" + RECORD_NAME;
}

bool PausedQueueRecord::Update(const std::function<void(std::vector<PausedQueue>&)>& change) const {
    const std::string folder = FolderOf(m_path);
    if (!OwnFolder(folder)) return false;
    // The lock has a file of its own: the record itself is replaced on every write.
    const int lock = open((m_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0) return false;
    while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    std::vector<PausedQueue> entries = Parse(ReadRecord(m_path));
    const std::string before = Format(entries);
    change(entries);
    const std::string after = Format(entries);
    const bool written = after == before || WriteFileAtomically(m_path, after, FileAccess::OwnerOnly) == 0;
    close(lock);
    return written;
}

bool PausedQueueRecord::Add(const PausedQueue& entry) const {
    return Update([&](std::vector<PausedQueue>& entries) { entries.push_back(entry); });
}

bool PausedQueueRecord::Remove(const std::string& server, const std::vector<std::string>& queues) const {
    const pid_t self = getpid();
    return Update([&](std::vector<PausedQueue>& entries) {
        std::erase_if(entries, [&](const PausedQueue& entry) {
            if (entry.pid != self || entry.server != server) return false;
            for (const std::string& queue : queues)
                if (entry.queue == queue) return true;
            return false;
        });
    });
}

std::vector<PausedQueue> PausedQueueRecord::Entries() const { return Parse(ReadRecord(m_path)); }

}  // namespace corvane
