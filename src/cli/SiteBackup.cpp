#include "cli/SiteBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "app/ItemComparison.h"
#include "app/Transfer.h"
#include "base/AtomicFileWriter.h"
#include "base/FolderWriteGroup.h"
#include "cli/ConfigurationRead.h"
#include "cli/FleetRun.h"
#include "protocol/CommandWriter.h"
#include "protocol/WireConstants.h"

namespace corvane::cli {

namespace {

// stat follows symbolic links, so a link to a folder counts; a path that cannot be examined does
// not.
bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The backup's folder: made, for its owner only, when it does not exist but the folder it would
// be in does; a usage error when it is something else or cannot be made.
void MakeFolderIfMissing(const std::string& folder) {
    if (IsFolder(folder)) return;
    struct stat status {};
    if (lstat(folder.c_str(), &status) == 0)
        throw UsageError("-o " + folder +
                         " is not a folder: receive from several printers writes one file each");
    std::string parent = folder;
    while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
    const size_t slash = parent.rfind('/');
    parent = slash == std::string::npos ? "." : slash == 0 ? "/" : parent.substr(0, slash);
    if (!IsFolder(parent))
        throw UsageError("-o " + folder + ": the folder " + parent + " it would be made in does not exist");
    if (mkdir(folder.c_str(), 0700) != 0 && !IsFolder(folder))
        throw UsageError("-o " + folder + " cannot be made: " + std::strerror(errno));
}

// The settings file of everything received, as `receive -o FILE` writes it.
std::optional<std::string> ReceivedFile(CliSession& session) {
    session.UnlockAdvanced();
    if (!AnyTicked(session)) return Frame(std::string(END_LINE));
    if (!session.PrepareExport()) return std::nullopt;
    return session.BuildSendArea();
}

// The folder, opened once: every file is then made relative to it, so that no link on the
// way can send one somewhere else.
class OpenFolder {
public:
    explicit OpenFolder(const std::string& path)
        : m_fd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder() {
        if (m_fd >= 0) close(m_fd);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    int Descriptor() const { return m_fd; }

private:
    int m_fd;
};

// What every printer of a backup is sent, prepared once before the first: a receive asks its
// question once a run, and a printer waiting for its answer holds its request and its port, no
// session of its own.
struct BackupPlan {
    std::unique_ptr<CliOperator> preparer;
    std::unique_ptr<CliSession> session;
    std::optional<TransferRequest> request;
    ShownMessage stop;  // why nothing is asked, when nothing is

    TransferRequest RequestFor(const PrinterTarget& target) const {
        return RequestForTarget(*request, session->Connection(), target);
    }
};

BackupPlan PlanBackup(const SharedOptions& options, const PrinterTarget& first, int32_t scope) {
    BackupPlan plan;
    plan.preparer = std::make_unique<CliOperator>(options.yes, options.json);
    // The request is the same for every model: with --model auto, each answer names its model.
    plan.session =
        SessionToReceive(*plan.preparer, AutoModel(options) ? WithModel(options, 0) : options, first, scope);
    plan.request = plan.session->PrepareReceive();
    if (!plan.request) {
        const ShownMessage* stop = StopOf(*plan.preparer);
        plan.stop =
            stop ? *stop
                 : ShownMessage{
                       0, "not received: not confirmed (give --yes to answer Yes)", {}, MessageAnswer::No};
    }
    return plan;
}

// At most so many printers at a time in one step of their work: the answers of a fleet of slow
// printers arrive together. (A plain condition variable: the standard semaphore spins with
// yields, which a thousand waiting threads turn into a storm of system calls.)
class Slots {
public:
    explicit Slots(unsigned count) : m_free(count) {}
    void Take() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_freed.wait(lock, [this] { return m_free > 0; });
        --m_free;
    }
    void Give() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_free;
        }
        m_freed.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_freed;
    unsigned m_free;
};

// A session holds a whole catalogue and its pages: as many at once as there are processors.
// Answers are made into files by up to 128 printers at a time, whose writes share their
// flushes: enough to fill each group that the file system is flushed for, while a printer
// still waiting to be written holds only its raw answer, not its parsed file.
struct BackupSlots {
    Slots sessions{std::max(2U, std::thread::hardware_concurrency())};
    Slots files{128};
};

FleetOutcome BackUpOne(const SharedOptions& options, const BackupPlan& plan, const PrinterTarget& target,
                       int32_t scope, FolderWriteGroup& folder, const std::string& name,
                       const std::string& path, BackupSlots& slots, CancelToken& cancel) {
    if (!plan.request) return FailedOutcome(target.label, plan.stop, options.json);
    // The run's question was answered once, before the first printer.
    CliOperator person(true, options.json);
    person.SetEcho(false);
    std::optional<std::string> bytes;
    FileAccess access = FileAccess::Shared;
    std::optional<PrinterModel> model;
    {
        const TransferResult result = Transfer(plan.RequestFor(target), &cancel);
        // The answer waits as it came in until it can be written.
        slots.files.Take();
        slots.sessions.Take();
        if (std::unique_ptr<CliSession> session = SessionOfAnswer(person, options, target, scope, result)) {
            bytes = ReceivedFile(*session);
            if (session->HoldsCredential()) access = FileAccess::OwnerOnly;
            model = session->ListModel();
        }
        slots.sessions.Give();
    }
    if (!bytes) {
        slots.files.Give();
        return FailedOutcome(target.label, StopOr(person, "not written: nothing usable was received"),
                             options.json);
    }
    // A name in the folder is a new file or a regular one: never a link, FIFO or device that
    // someone put there, nor a file of someone else's in a shared folder. The printers writing
    // about now share the flushes; the ok line waits until this file is on disk under its name.
    const int error = folder.Write(name, *bytes, access);
    slots.files.Give();
    if (error != 0) {
        const ShownMessage failure{
            0, "cannot write " + path + ": " + WriteErrorText(path, error), {}, MessageAnswer::Ok};
        return FailedOutcome(target.label, failure, options.json);
    }
    FleetLine line{target.label, "ok", {path}, {{"file", path}}};
    if (AutoModel(options) && model) AddFoundModel(line, *model);
    return {FormatFleetLine(line, options.json), false};
}

}  // namespace

std::string BackupFileName(const std::string& targetLabel) {
    constexpr size_t LONGEST_STEM = BACKUP_NAME_LIMIT - 4;  // ".prn"
    std::string name;
    for (const char c : targetLabel) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '-' || c == '_';
        name.push_back(kept ? c : '_');
    }
    // A name of dots alone would be the folder or its parent.
    if (name.find_first_not_of('.') == std::string::npos) name = "_" + name;
    if (name.size() > LONGEST_STEM) {
        // Cut, and told apart from others cut the same way by a hash of the whole target.
        uint32_t hash = 2166136261u;  // FNV-1a
        for (const unsigned char c : targetLabel) hash = (hash ^ c) * 16777619u;
        char tail[10];
        std::snprintf(tail, sizeof tail, "-%08x", hash);
        name = name.substr(0, LONGEST_STEM - 9) + tail;
    }
    return name + ".prn";
}

int BackUpSite(const SharedOptions& options, const std::vector<PrinterTarget>& targets, int32_t scope,
               int jobs, const std::string& folder) {
    if (folder.empty() || folder == "-")
        throw UsageError("receive from several printers writes one file each: -o must name a folder");
    std::vector<std::string> names;
    std::vector<std::string> paths;
    std::set<std::string> taken;
    for (const PrinterTarget& target : targets) {
        const std::string name = BackupFileName(target.label);
        if (!taken.insert(name).second)
            throw UsageError("two printers would share the file " + name + ": name each printer once");
        names.push_back(name);
        paths.push_back(folder + (folder.back() == '/' ? "" : "/") + name);
    }
    MakeFolderIfMissing(folder);
    const OpenFolder opened(folder);
    if (opened.Descriptor() < 0)
        throw UsageError("-o " + folder + " cannot be opened: " + std::strerror(errno));
    const BackupPlan plan = PlanBackup(options, targets.front(), scope);
    BackupSlots slots;
    FolderWriteGroup group(opened.Descriptor());
    return RunFleet(
               targets.size(), {jobs, !options.json},
               [&](size_t i, const FleetContext& run) {
                   return BackUpOne(options, plan, targets[i], scope, group, names[i], paths[i], slots,
                                    run.cancel);
               },
               [&](size_t i) { return InterruptedLine(targets[i].label, options.json); })
        .ExitCode();
}

}  // namespace corvane::cli
