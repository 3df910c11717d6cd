#pragma once
// The private folder for what a running Corvane keeps while it runs: the paused-queue record,
// the window's lock and the socket a second start of the window talks to. Never a shared
// temporary folder, where another user could create those names first: it is
// $XDG_RUNTIME_DIR/corvane/ when that variable names this user's own folder of mode 0700,
// else $XDG_STATE_HOME/corvane/ (~/.local/state/corvane/ without the variable), made 0700.
//
//   const RuntimeFolder folder = RuntimeFolder::Find(RuntimeFolder::Create);
//   if (!folder.Usable()) say(folder.Problem());
//   const int fd = folder.OpenFile("corvane.lock", O_RDWR | O_CREAT, problem);

#include <string>
#include <string_view>

namespace corvane {

class RuntimeFolder {
public:
    enum Creation { LookOnly, Create };

    // The folder the environment gives; with LookOnly a folder that is not there yet is not
    // made (Usable() false, Problem() empty: there is nothing in it).
    static RuntimeFolder Find(Creation creation);
    // The same checks for a folder named outright (tests).
    static RuntimeFolder At(const std::string& folder, Creation creation);

    RuntimeFolder(RuntimeFolder&& other) noexcept;
    RuntimeFolder& operator=(RuntimeFolder&& other) noexcept;
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
    ~RuntimeFolder();

    // True when the folder is there, this user's own and writable by nobody else.
    bool Usable() const { return m_fd >= 0; }
    // The folder, without a trailing slash (also when it cannot be used, for messages).
    const std::string& Path() const { return m_path; }
    // Why it cannot be used; empty when it can, or when LookOnly found nothing.
    const std::string& Problem() const { return m_problem; }

    // Opens `name` in the folder with O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC added to `flags`
    // (a new file is 0600). The descriptor, or -1 with the reason in `problem` when the folder
    // cannot be used, the open fails, or what is there is not a regular file of this user's:
    // a FIFO, a device or a link planted there is never read, written or waited on. errno
    // says which: ENOENT for a file (or a LookOnly folder) that is not there, EPERM for one
    // refused.
    int OpenFile(const std::string& name, int flags, std::string& problem) const;

    // Replaces `name` whole with `bytes` (a temporary file in the folder renamed over it,
    // 0600); 0 or an errno.
    int ReplaceFile(const std::string& name, std::string_view bytes) const;

private:
    RuntimeFolder() = default;
    std::string m_path;
    std::string m_problem;
    int m_fd = -1;
};

// The folder's path for what needs a name inside it (a local socket): made when missing;
// empty, with the reason in `problem`, when it cannot be used.
std::string PrivateRuntimeFolderPath(std::string* problem = nullptr);

}  // namespace corvane
