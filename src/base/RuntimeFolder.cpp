/*
 * Picks a per-user folder from the environment, opens it once, checks it through the open
 * descriptor and does its file work relative to that descriptor. Find chooses the path, and At
 * makes, opens and checks it. The object owns the descriptor; while m_fd is -1, OpenFile and
 * ReplaceFile refuse to work.
 */
#include "base/RuntimeFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "base/AtomicFileWriter.h"

namespace corvane {

namespace {

constexpr const char* FOLDER_NAME = "corvane";

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// HOME wins when it is an absolute path, else the effective user's password entry is asked; empty
// when neither gives one.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); Absolute(home)) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when there is no entry, so found is tested too. The strings of the
    // entry live in buffer, hence the copy returned.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        Absolute(found->pw_dir))
        return found->pw_dir;
    return {};
}

// The session's runtime folder, when it is this user's alone: systemd makes it 0700.
bool PrivateSessionFolder(const char* folder) {
    if (!Absolute(folder)) return false;
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // The mode must be exactly 0700: 0750 or 0500 is turned down as well, and Find then falls back
    // to the state folder.
    const bool own = fstat(fd, &info) == 0 && info.st_uid == geteuid() && (info.st_mode & 0777) == 0700;
    close(fd);
    return own;
}

std::string StateFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); Absolute(state)) return state;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/state";
}

// mkdir -p with 0700 for every folder it makes; 0 or an errno.
int MakeFolders(const std::string& path) {
    // For /a/b/c the steps are /a, /a/b and /a/b/c. The search starts at 1 to pass over the
    // leading slash; at npos, substr takes the whole path.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string step = path.substr(0, slash);
        // A folder already there keeps its mode. EEXIST also covers a plain file as the last step,
        // which At meets when it opens the path with O_DIRECTORY.
        if (mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) return 0;
    }
}

std::string Owner(uid_t uid) { return "user " + std::to_string(uid); }

}  // namespace

RuntimeFolder RuntimeFolder::Find(Creation creation) {
    const char* session = std::getenv("XDG_RUNTIME_DIR");
    if (PrivateSessionFolder(session)) return At(std::string(session) + "/" + FOLDER_NAME, creation);
    const std::string state = StateFolder();
    if (state.empty()) {
        RuntimeFolder none;
        none.m_problem =
            "no private folder for runtime files: neither XDG_RUNTIME_DIR, XDG_STATE_HOME nor "
            "HOME names one";
        return none;
    }
    return At(state + "/" + FOLDER_NAME, creation);
}

RuntimeFolder RuntimeFolder::At(const std::string& folder, Creation creation) {
    RuntimeFolder found;
    found.m_path = folder;
    if (creation == Create) {
        if (const int error = MakeFolders(folder); error != 0) {
            found.m_problem = "the runtime folder " + folder + " cannot be made: " + std::strerror(error);
            return found;
        }
    }
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // For LookOnly a missing folder is an ordinary answer: m_problem stays empty, which
        // OpenFile turns into ENOENT.
        if (errno != ENOENT || creation == Create)
            found.m_problem = "the runtime folder " + folder + " cannot be opened: " + std::strerror(errno);
        return found;
    }
    // Asking the descriptor, not the path, ties the answers to the very folder used later, even if
    // the path is renamed meanwhile.
    struct stat info {};
    std::string problem;
    if (fstat(fd, &info) != 0) {
        problem = std::strerror(errno);
    } else if (info.st_uid != geteuid()) {
        problem = "it belongs to " + Owner(info.st_uid);
    } else if ((info.st_mode & 0022) != 0) {
        // 0022 is write permission for group and others: 0755 passes, 0775 does not.
        problem = "others may write to it";
    }
    if (!problem.empty()) {
        close(fd);
        found.m_problem = "the runtime folder " + folder + " is not trusted (" + problem +
                          "): nothing in it is read or written";
        return found;
    }
    found.m_fd = fd;
    return found;
}

RuntimeFolder::RuntimeFolder(RuntimeFolder&& other) noexcept
    : m_path(std::move(other.m_path)),
      m_problem(std::move(other.m_problem)),
      m_fd(std::exchange(other.m_fd, -1)) {}

RuntimeFolder& RuntimeFolder::operator=(RuntimeFolder&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) close(m_fd);
        m_path = std::move(other.m_path);
        m_problem = std::move(other.m_problem);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

RuntimeFolder::~RuntimeFolder() {
    if (m_fd >= 0) close(m_fd);
}

int RuntimeFolder::OpenFile(const std::string& name, int flags, std::string& problem) const {
    if (!Usable()) {
        problem = m_problem.empty() ? "the runtime folder " + m_path + " is not there" : m_problem;
        errno = m_problem.empty() ? ENOENT : EACCES;
        return -1;
    }
    const std::string path = m_path + "/" + name;
    // Without O_NONBLOCK, opening a FIFO for reading would wait here for a writer, before fstat
    // could refuse it. The 0600 counts only when flags hold O_CREAT.
    const int fd = openat(m_fd, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        problem = path + ": " + std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        close(fd);
        problem = path + " is not a regular file of this user's: it is not used";
        // Set after close and the building of the text, as either may change errno.
        errno = EPERM;
        return -1;
    }
    return fd;
}

int RuntimeFolder::ReplaceFile(const std::string& name, std::string_view bytes) const {
    if (!Usable()) return EACCES;
    return WriteFileInFolder(m_fd, name, bytes, FileAccess::OwnerOnly, ExistingEntry::RegularOnly);
}

// The descriptor closes on return and only the path lives on, so the checks speak for this moment
// alone.
std::string PrivateRuntimeFolderPath(std::string* problem) {
    const RuntimeFolder folder = RuntimeFolder::Find(RuntimeFolder::Create);
    if (!folder.Usable()) {
        if (problem != nullptr) *problem = folder.Problem();
        return {};
    }
    return folder.Path();
}

}  // namespace corvane
