#include "cups/PausedQueueRecord.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/BoundedRead.h"
#include "base/TextHelpers.h"

namespace corvane {

namespace {

constexpr const char* RECORD_NAME = "paused-queues";
// A record of queues is a few lines; anything larger is not ours to trust.
constexpr size_t RECORD_LIMIT = 64 * 1024;
// A process's stat line is a few hundred bytes.
constexpr size_t STAT_LIMIT = 4096;

// The start time of `pid` (field 22 of /proc/PID/stat), 0 when there is no such process.
uint64_t StartTimeOf(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const std::string stat = ReadFileAtMost(path.c_str(), STAT_LIMIT).value_or(std::string());
    // The command name in parentheses may hold blanks and parentheses itself.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    const std::vector<std::string> fields =
        SplitText(TrimBlanks(std::string_view(stat).substr(close + 1)), " ");
    // Field 3 (the state) comes first after the name.
    constexpr size_t START_TIME = 22 - 3;
    return fields.size() > START_TIME ? std::strtoull(fields[START_TIME].c_str(), nullptr, 10) : 0;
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

// What lies past the limit is not read. A record that is not there is empty; one that is
// there but not a regular file of this user's is not read at all.
std::optional<std::string> ReadRecord(const RuntimeFolder& folder, std::string* problem) {
    std::string why;
    const int fd = folder.OpenFile(RECORD_NAME, O_RDONLY, why);
    if (fd < 0) {
        if (errno == ENOENT) return std::string();
        if (problem != nullptr) *problem = why;
        return std::nullopt;
    }
    std::optional<std::string> text = ReadAtMost(fd, RECORD_LIMIT);
    close(fd);
    if (!text) {
        if (problem != nullptr) *problem = folder.Path() + "/" + RECORD_NAME + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (text->size() > RECORD_LIMIT) text->resize(RECORD_LIMIT);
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

RuntimeFolder PausedQueueRecord::Folder(RuntimeFolder::Creation creation) const {
    return m_folder.empty() ? RuntimeFolder::Find(creation) : RuntimeFolder::At(m_folder, creation);
}

std::string PausedQueueRecord::Path() const {
    return Folder(RuntimeFolder::LookOnly).Path() + "/" + RECORD_NAME;
}

bool PausedQueueRecord::Update(const std::function<void(std::vector<PausedQueue>&)>& change,
                               std::string* problem) const {
    const RuntimeFolder folder = Folder(RuntimeFolder::Create);
    std::string why;
    // The lock has a file of its own: the record itself is replaced on every write.
    const int lock = folder.OpenFile(std::string(RECORD_NAME) + ".lock", O_RDWR | O_CREAT, why);
    if (lock < 0) {
        if (problem != nullptr) *problem = why;
        return false;
    }
    while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    const std::optional<std::string> text = ReadRecord(folder, problem);
    bool written = false;
    if (text) {
        std::vector<PausedQueue> entries = Parse(*text);
        const std::string before = Format(entries);
        change(entries);
        const std::string after = Format(entries);
        const int error = after == before ? 0 : folder.ReplaceFile(RECORD_NAME, after);
        written = error == 0;
        if (!written && problem != nullptr)
            *problem = folder.Path() + "/" + RECORD_NAME + " cannot be written: " + std::strerror(error);
    }
    close(lock);
    return written;
}

bool PausedQueueRecord::Add(const PausedQueue& entry, std::string* problem) const {
    return Update([&](std::vector<PausedQueue>& entries) { entries.push_back(entry); }, problem);
}

bool PausedQueueRecord::Remove(const std::string& server, const std::vector<std::string>& queues) const {
    const PausedQueue self = ThisProcessPaused(server, {});
    return Update([&](std::vector<PausedQueue>& entries) {
        std::erase_if(entries, [&](const PausedQueue& entry) {
            if (entry.pid != self.pid || entry.started != self.started || entry.server != server)
                return false;
            for (const std::string& queue : queues)
                if (entry.queue == queue) return true;
            return false;
        });
    });
}

std::vector<PausedQueue> PausedQueueRecord::Entries(std::string* problem) const {
    const RuntimeFolder folder = Folder(RuntimeFolder::LookOnly);
    // A folder not made yet holds no record.
    if (!folder.Usable()) {
        if (problem != nullptr) *problem = folder.Problem();
        return {};
    }
    return Parse(ReadRecord(folder, problem).value_or(std::string()));
}

}  // namespace corvane
