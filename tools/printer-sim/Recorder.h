#pragma once
// Appends every transmission the printer receives, byte for byte, to a file. The file is
// created readable by its owner only: a configuration may carry wireless keys and passwords.

#include <string>
#include <string_view>

namespace corvane::sim {

class Recorder {
public:
    Recorder() = default;
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Opens (creating or appending to) the file; false with errno set on failure.
    bool Open(const std::string& path);
    bool Active() const { return m_fd >= 0; }
    void Append(std::string_view bytes);

private:
    int m_fd = -1;
};

}  // namespace corvane::sim
