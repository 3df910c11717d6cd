#pragma once
// What must let go of a serial or parallel device while we hold it ourselves. On Linux these
// are the CUPS queues that print to it; the port knows them only through this interface, so
// that it neither links nor loads CUPS itself.

#include <string>
#include <vector>

namespace corvane {

class DeviceDiversion {
public:
    virtual ~DeviceDiversion() = default;
    // Moves whatever uses `device` out of the way; answers what it moved.
    virtual std::vector<std::string> Divert(const std::string& device) = 0;
    // Puts back what Divert moved.
    virtual void Restore(const std::vector<std::string>& diverted) = 0;
};

}  // namespace corvane
