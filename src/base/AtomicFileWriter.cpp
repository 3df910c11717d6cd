#include "base/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace corvane {

namespace {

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

std::string ResolveTarget(const std::string& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) return path;
    return resolved;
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

// A device, a FIFO or a socket cannot be replaced by a file without breaking whatever else
// uses it (renaming over /dev/null would turn it into a plain file): it is written in place.
int WriteInPlace(const std::string& target, std::string_view bytes) {
    const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    int result = WriteAll(fd, bytes);
    if (close(fd) != 0 && result == 0) result = errno;
    return result;
}

}  // namespace

int WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
    if (path.empty()) return ENOENT;
    const std::string target = ResolveTarget(path);
    const size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty()) return EISDIR;

    mode_t mode = 0666 & ~CurrentUmask();
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) return EISDIR;
        if (!S_ISREG(existing.st_mode)) return WriteInPlace(target, bytes);
        mode = existing.st_mode & 07777;
    }
    if (access == FileAccess::OwnerOnly) mode = 0600;

    std::string name = (folder == "/" ? std::string() : folder) + "/." + base + ".XXXXXX";
    std::vector<char> temporary(name.begin(), name.end());
    temporary.push_back('\0');
    // mkostemp creates the file 0600, so a credential is never readable by others.
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int result = 0;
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

}  // namespace corvane
