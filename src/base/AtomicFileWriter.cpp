#include "base/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "base/OwnDescriptor.h"

namespace corvane {

namespace {

// As many links in a row as the kernel follows before it gives ELOOP.
constexpr int MAX_LINK_HOPS = 40;

mode_t CurrentUmask() {
    // /proc avoids changing the process umask, even for a moment.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A link planted in /tmp by someone else must not redirect our write: the folder is sticky
// and world-writable, and neither we nor the folder's owner made the link.
bool ProtectedLink(const std::string& folder, uid_t linkOwner) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) return false;
    const bool sticky = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
    return sticky && linkOwner != geteuid() && linkOwner != info.st_uid;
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
        if (ProtectedLink(folder, link.st_uid)) return EACCES;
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

int ReplaceRegularFile(const std::string& target, std::string_view bytes, FileAccess access,
                       const struct stat* existing) {
    const std::string folder = FolderOf(target);
    const size_t slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty()) return EISDIR;

    mode_t mode = 0;
    if (existing) {
        mode = existing->st_mode & 0777;
        if (access == FileAccess::OwnerOnly) mode &= 0700;
    } else {
        mode = access == FileAccess::OwnerOnly ? 0600 : 0666 & ~CurrentUmask();
    }

    std::string name = (folder == "/" ? std::string() : folder) + "/." + base + ".XXXXXX";
    std::vector<char> temporary(name.begin(), name.end());
    temporary.push_back('\0');
    // mkostemp creates the file 0600, so a credential is never readable by others.
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int result = 0;
    // The replaced file's owner and group stay where the system lets us keep them (root
    // editing a user's file leaves it the user's).
    if (existing && (existing->st_uid != geteuid() || existing->st_gid != getegid()))
        (void)!fchown(fd, existing->st_uid, existing->st_gid);
    if (fchmod(fd, mode) != 0) result = errno;
    if (result == 0) result = WriteAll(fd, bytes);
    if (result == 0 && fsync(fd) != 0) result = errno;
    if (close(fd) != 0 && result == 0) result = errno;
    if (result == 0 && rename(temporary.data(), target.c_str()) != 0) result = errno;
    if (result != 0) {
        unlink(temporary.data());
        return result;
    }
    // Make the rename itself durable; a failure here no longer endangers either file.
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return 0;
}

}  // namespace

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

    struct stat existing {};
    if (lstat(target.c_str(), &existing) != 0) return ReplaceRegularFile(target, bytes, access, nullptr);
    if (S_ISDIR(existing.st_mode)) return EISDIR;
    if (S_ISREG(existing.st_mode)) return ReplaceRegularFile(target, bytes, access, &existing);

    const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat opened {};
    if (fstat(fd, &opened) != 0) {
        const int error = errno;
        close(fd);
        return error;
    }
    if (S_ISREG(opened.st_mode)) {
        // Swapped for a plain file since the look: that one is replaced, never overwritten.
        close(fd);
        return ReplaceRegularFile(target, bytes, access, &opened);
    }
    return WriteInPlace(fd, bytes);
}

std::string WriteErrorText(const std::string& path, int error) {
    struct stat link {};
    if (error == EACCES && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
        ProtectedLink(FolderOf(path), link.st_uid)) {
        return "a link someone else made in the shared folder " + FolderOf(path) +
               " is not followed; write somewhere else or remove the link";
    }
    return std::strerror(error);
}

}  // namespace corvane
