#pragma once
// A fresh folder under /tmp for one test, removed with everything in it when the test ends
// (made writable first, so a test that locked it down still leaves nothing behind).
//
//   corvane::test::TempFolder folder("corvane-session");
//   WriteWholeFile(folder.Path() + "/in.prn", bytes);

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace corvane::test {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix) {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
        m_path = pattern;
    }
    ~TempFolder() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, without a trailing slash.
    const std::string& Path() const { return m_path; }

    // Writes `bytes` to the file `name` in the folder; answers the file's path.
    std::string File(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

// The whole content of a file (empty when it cannot be read).
inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces a file's content with `bytes`, exactly.
inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string TempFolder::File(const std::string& name, const std::string& bytes) const {
    const std::string file = m_path + "/" + name;
    WriteWholeFile(file, bytes);
    return file;
}

}  // namespace corvane::test
