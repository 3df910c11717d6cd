#pragma once
// Makes a folder refuse new files for as long as it lives, for root too: chmod keeps other
// users out, the immutable flag (ext4, xfs, btrfs) keeps root out.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace corvane::test {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : m_folder(std::move(folder)) {
        chmod(m_folder.c_str(), 0555);
        if (access(m_folder.c_str(), W_OK) == 0) m_immutable = SetImmutable(true);
        m_effective = access(m_folder.c_str(), W_OK) != 0 || m_immutable;
    }
    ~ReadOnlyFolder() {
        if (m_immutable) SetImmutable(false);
        chmod(m_folder.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False where neither way works (root on a file system without the flag).
    bool Effective() const { return m_effective; }

private:
    bool SetImmutable(bool immutable) {
        const int fd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }

    std::string m_folder;
    bool m_immutable = false;
    bool m_effective = false;
};

}  // namespace corvane::test
