#include "base/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "base/FileReplacement.h"
#include "base/OwnDescriptor.h"
#include "base/ProcFields.h"

namespace corvane {

namespace {

// As many links in a row as the kernel follows before it gives ELOOP.
constexpr int MAX_LINK_HOPS = 40;

mode_t CurrentUmask() {
    // /proc avoids changing the process umask, even for a moment.
    if (const std::optional<std::string> mask = ProcField("/proc/self/status", "Umask"))
        return static_cast<mode_t>(std::strtoul(mask->c_str(), nullptr, 8));
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name someone else made in a sticky world-writable folder such as /tmp: neither we nor
// the folder's owner. Such a link is not followed and such a file or FIFO not opened: the
// kernel's protected_symlinks, protected_regular and protected_fifos rules, kept here
// whatever the system sets them to (root passes them otherwise).
bool ForeignInStickyFolder(const struct stat& folder, uid_t entryOwner) {
    const bool sticky = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return sticky && entryOwner != geteuid() && entryOwner != folder.st_uid;
}

bool ProtectedEntry(const std::string& folder, uid_t entryOwner) {
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && ForeignInStickyFolder(info, entryOwner);
}

// Where the write goes: a name that is finally written, or a descriptor of ours.
struct Destination {
    std::string path;
    std::optional<int> descriptor;
};

// Follows the links at `path` to the destination; 0 or an errno.
int FollowLinks(std::string path, Destination& destination) {
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        if (const std::optional<int> descriptor = OwnDescriptorNamed(path)) {
            destination.descriptor = descriptor;
            return 0;
        }
        struct stat link {};
        if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            // Not there yet, or not a link: the later steps create it or say why not.
            destination.path = std::move(path);
            return 0;
        }
        const std::string folder = FolderOf(path);
        if (ProtectedEntry(folder, link.st_uid)) return EACCES;
        std::vector<char> content(static_cast<size_t>(link.st_size > 0 ? link.st_size : PATH_MAX) + 1);
        const ssize_t length = readlink(path.c_str(), content.data(), content.size());
        if (length < 0) return errno;
        if (static_cast<size_t>(length) >= content.size()) return ENAMETOOLONG;
        const std::string next(content.data(), static_cast<size_t>(length));
        path = next.front() == '/' ? next : (folder == "/" ? "" : folder) + "/" + next;
    }
    return ELOOP;
}

int WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

// A device or a FIFO is the destination itself: written through an ordinary open, never
// replaced by a file of the same name.
int WriteInPlace(int fd, std::string_view bytes) {
    int result = WriteAll(fd, bytes);
    if (close(fd) != 0 && result == 0) result = errno;
    return result;
}

// A name for the file that is renamed over `base`, hidden and unlikely to be taken; false
// with errno set when the system gives no random bytes.
bool RandomTemporaryName(const std::string& base, std::string& name) {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[6];
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return false;
    name = "." + base + ".";
    for (const unsigned char r : random) name.push_back(LETTERS[r % (sizeof LETTERS - 1)]);
    return true;
}

// A new name in the folder for the file that is renamed over `base`: made by us alone.
int CreateTemporary(int folderFd, const std::string& base, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!RandomTemporaryName(base, name)) return -1;
        // 0600 until the mode is set: a credential is never readable by others.
        const int fd =
            openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A file in the folder without a name (0600 until the mode is set), whose bytes are written
// before it is linked into the folder: a fleet's backup writes a thousand files into one
// folder at once, and these take about a third less time than files created under their
// temporary name. A program that dies before the link leaves nothing behind. -1 with errno;
// EOPNOTSUPP, EISDIR (a kernel without such files) and EINVAL mean there are none here.
int OpenUnnamed(int folderFd) { return openat(folderFd, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600); }

bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Gives the unnamed file open as `fd` a new name of its own in the folder, as CreateTemporary
// would; 0 or an errno. Through its /proc link, which needs no privilege; without /proc,
// directly (which needs one, or a newer kernel).
int NameUnnamed(int fd, int folderFd, const std::string& base, std::string& name) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!RandomTemporaryName(base, name)) return errno;
        if (linkat(AT_FDCWD, link.c_str(), folderFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
        if (errno == ENOENT && linkat(fd, "", folderFd, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
        if (errno != EEXIST) {
            name.clear();
            return errno;
        }
    }
    name.clear();
    return EEXIST;
}

// Whether the file open as `fd` holds exactly `bytes`, read from its start to its end.
bool HoldsExactly(int fd, std::string_view bytes) {
    // Small pieces: this runs at the deepest point of a fleet worker's stack.
    char chunk[1024];
    size_t done = 0;
    for (;;) {
        const ssize_t n = pread(fd, chunk, sizeof chunk, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return done == bytes.size();
        const size_t got = static_cast<size_t>(n);
        if (got > bytes.size() - done || bytes.compare(done, got, chunk, got) != 0) return false;
        done += got;
    }
}

}  // namespace

int OpenUnchanged(int folderFd, const std::string& name, const struct stat& existing, std::string_view bytes,
                  mode_t mode) {
    // Set-id bits, another link or another owner would each make the replacement differ.
    if (!S_ISREG(existing.st_mode) || existing.st_nlink != 1 || existing.st_uid != geteuid() ||
        (existing.st_mode & 07777) != mode || existing.st_size != static_cast<off_t>(bytes.size()))
        return -1;
    const int fd = openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat opened {};
    const bool unchanged = fstat(fd, &opened) == 0 && opened.st_dev == existing.st_dev &&
                           opened.st_ino == existing.st_ino && HoldsExactly(fd, bytes) &&
                           futimens(fd, nullptr) == 0;
    if (unchanged) return fd;
    close(fd);
    return -1;
}

int WriteUnflushed(int folderFd, const std::string& base, std::string_view bytes, mode_t mode,
                   const struct stat* existing, bool unnamedFirst, TemporaryFile& file) {
    file = TemporaryFile{};
    int fd = unnamedFirst ? OpenUnnamed(folderFd) : -1;
    file.unnamed = fd >= 0;
    if (!file.unnamed) {
        if (unnamedFirst && !NoUnnamedFiles(errno)) return errno;
        fd = CreateTemporary(folderFd, base, file.name);
        if (fd < 0) return errno;
    }
    file.fd = fd;
    int result = 0;
    // The replaced file's owner and group stay where the system lets us keep them (root
    // editing a user's file leaves it the user's).
    if (existing && (existing->st_uid != geteuid() || existing->st_gid != getegid()))
        (void)!fchown(fd, existing->st_uid, existing->st_gid);
    if (fchmod(fd, mode) != 0) result = errno;
    if (result == 0) result = WriteAll(fd, bytes);
    if (result != 0) DiscardTemporary(folderFd, file);
    return result;
}

void DiscardTemporary(int folderFd, TemporaryFile& file) {
    if (file.fd >= 0) close(file.fd);
    if (!file.name.empty()) unlinkat(folderFd, file.name.c_str(), 0);
    file = TemporaryFile{};
}

mode_t ReplacementMode(FileAccess access, const struct stat* existing) {
    if (!existing) return access == FileAccess::OwnerOnly ? 0600 : 0666 & ~CurrentUmask();
    const mode_t mode = existing->st_mode & 0777;
    return access == FileAccess::OwnerOnly ? mode & 0700 : mode;
}

int LookAtEntry(int folderFd, const std::string& name, struct stat& existing) {
    existing = {};
    if (name.empty() || name.find('/') != std::string::npos) return EISDIR;
    struct stat folder {};
    if (fstat(folderFd, &folder) != 0) return errno;
    if (fstatat(folderFd, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
        existing = {};
        return errno == ENOENT ? 0 : errno;
    }
    if (S_ISDIR(existing.st_mode)) return EISDIR;
    if (S_ISLNK(existing.st_mode)) return ELOOP;
    const bool fileOrFifo = S_ISREG(existing.st_mode) || S_ISFIFO(existing.st_mode);
    if (fileOrFifo && ForeignInStickyFolder(folder, existing.st_uid)) return EACCES;
    return 0;
}

int NameTemporary(int folderFd, const std::string& base, std::string_view bytes, mode_t mode,
                  const struct stat* existing, TemporaryFile& file) {
    if (!file.unnamed) return 0;
    const int result = NameUnnamed(file.fd, folderFd, base, file.name);
    if (result == 0) return 0;
    DiscardTemporary(folderFd, file);
    // No /proc and no privilege to name it directly: written again the older way.
    if (result != ENOENT && result != EPERM) return result;
    return WriteUnflushed(folderFd, base, bytes, mode, existing, false, file);
}

namespace {

// Writes the file under a temporary name of its own in the folder (set in `name`), flushed;
// 0 or an errno, with nothing left in the folder on an error.
int WriteTemporary(int folderFd, const std::string& base, std::string_view bytes, mode_t mode,
                   const struct stat* existing, std::string& name) {
    name.clear();
    TemporaryFile file;
    int result = WriteUnflushed(folderFd, base, bytes, mode, existing, true, file);
    // Named before the flush, so that the flush makes its link count durable too.
    if (result == 0) result = NameTemporary(folderFd, base, bytes, mode, existing, file);
    if (result != 0) return result;
    if (fsync(file.fd) != 0) result = errno;
    if (close(file.fd) != 0 && result == 0) result = errno;
    file.fd = -1;
    if (result != 0) {
        DiscardTemporary(folderFd, file);
        return result;
    }
    name = file.name;
    return 0;
}

int ReplaceRegularFile(int folderFd, const std::string& base, std::string_view bytes, FileAccess access,
                       const struct stat* existing) {
    if (existing) {
        const int unchanged =
            OpenUnchanged(folderFd, base, *existing, bytes, ReplacementMode(access, existing));
        if (unchanged >= 0) {
            // Its bytes may still be only in memory: on disk before the write counts as done.
            const int result = fdatasync(unchanged) == 0 ? 0 : errno;
            close(unchanged);
            return result;
        }
    }
    std::string temporary;
    int result =
        WriteTemporary(folderFd, base, bytes, ReplacementMode(access, existing), existing, temporary);
    if (result != 0) return result;
    if (renameat(folderFd, temporary.c_str(), folderFd, base.c_str()) != 0) {
        result = errno;
        unlinkat(folderFd, temporary.c_str(), 0);
        return result;
    }
    // Make the rename itself durable; a failure here no longer endangers either file.
    fsync(folderFd);
    return 0;
}

}  // namespace

int WriteFileInFolder(int folderFd, const std::string& name, std::string_view bytes, FileAccess access,
                      ExistingEntry allowed) {
    struct stat existing {};
    if (const int error = LookAtEntry(folderFd, name, existing); error != 0) return error;
    if (existing.st_mode == 0) return ReplaceRegularFile(folderFd, name, bytes, access, nullptr);
    if (S_ISREG(existing.st_mode)) return ReplaceRegularFile(folderFd, name, bytes, access, &existing);
    if (allowed == ExistingEntry::RegularOnly) return EEXIST;

    const int fd = openat(folderFd, name.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat opened {};
    if (fstat(fd, &opened) != 0) {
        const int error = errno;
        close(fd);
        return error;
    }
    // Swapped since the look: the same rules for what is there now.
    struct stat folder {};
    if (fstat(folderFd, &folder) != 0) {
        const int error = errno;
        close(fd);
        return error;
    }
    const bool foreign =
        (S_ISREG(opened.st_mode) || S_ISFIFO(opened.st_mode)) && ForeignInStickyFolder(folder, opened.st_uid);
    if (foreign || S_ISREG(opened.st_mode)) {
        close(fd);
        return foreign ? EACCES : ReplaceRegularFile(folderFd, name, bytes, access, &opened);
    }
    return WriteInPlace(fd, bytes);
}

int WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
    if (path.empty()) return ENOENT;
    Destination destination;
    if (const int error = FollowLinks(path, destination); error != 0) return error;
    if (destination.descriptor) {
        // Written as the caller set it up (as "-" would be); it stays open.
        struct stat opened {};
        if (fstat(*destination.descriptor, &opened) != 0) return errno;
        if (S_ISDIR(opened.st_mode)) return EISDIR;
        return WriteAll(*destination.descriptor, bytes);
    }
    const std::string& target = destination.path;
    const size_t slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty()) return EISDIR;
    const int folderFd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return errno;
    const int result = WriteFileInFolder(folderFd, base, bytes, access, ExistingEntry::AnyKind);
    close(folderFd);
    return result;
}

std::string WriteErrorText(const std::string& path, int error) {
    struct stat entry {};
    const bool there = lstat(path.c_str(), &entry) == 0;
    const std::string folder = FolderOf(path);
    if (error == EACCES && there && ProtectedEntry(folder, entry.st_uid)) {
        const char* what = S_ISLNK(entry.st_mode) ? "a link" : S_ISFIFO(entry.st_mode) ? "a FIFO" : "a file";
        return std::string(what) + " someone else made in the shared folder " + folder + " is not " +
               (S_ISLNK(entry.st_mode) ? "followed" : "written") + "; write somewhere else or remove it";
    }
    if (error == ELOOP && there && S_ISLNK(entry.st_mode))
        return "a symbolic link is not written through here";
    if (error == EEXIST && there) return "what is there is not a regular file, and only one is written here";
    return std::strerror(error);
}

}  // namespace corvane
