#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Servers.h"

namespace corvane::sim {
namespace {

// Puts a link at `link` to the device; an old link left by an earlier run is replaced, any
// other file there is left alone.
bool MakeLink(const std::string& link, const std::string& device) {
    struct stat status;
    if (lstat(link.c_str(), &status) == 0) {
        if (!S_ISLNK(status.st_mode)) {
            std::fprintf(stderr, "corvane-printer-sim: %s exists and is not a link\n", link.c_str());
            return false;
        }
        unlink(link.c_str());
    }
    if (symlink(device.c_str(), link.c_str()) != 0) {
        std::fprintf(stderr, "corvane-printer-sim: cannot link %s: %s\n", link.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

void RemoveLink(const std::string& link, const std::string& device) {
    char target[PATH_MAX];
    ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length > 0 && std::string(target, static_cast<size_t>(length)) == device) unlink(link.c_str());
}

}  // namespace

int ServePty(const SimOptions& options, Printer& printer) {
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || !ptsname(master)) {
        std::fprintf(stderr, "corvane-printer-sim: cannot open a pseudo-terminal: %s\n",
                     std::strerror(errno));
        return 1;
    }
    std::string device = ptsname(master);
    // Holding the other side open keeps the master from hanging up between the clients'
    // opens; raw mode keeps the line discipline from echoing or editing anything.
    int slave = open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (slave < 0 || tcgetattr(slave, &raw) != 0) {
        std::fprintf(stderr, "corvane-printer-sim: cannot open %s: %s\n", device.c_str(),
                     std::strerror(errno));
        return 1;
    }
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    if (!options.link.empty() && !MakeLink(options.link, device)) return 1;
    std::printf("%s\n", options.link.empty() ? device.c_str() : options.link.c_str());
    std::fflush(stdout);

    Channel channel(master);
    // A serial line never closes: a cut-short answer just stops, and serving goes on.
    while (printer.Serve(channel, -1) != Printer::StreamEnd::Stopped)
        if (!Channel::SleepMs(20)) break;

    if (!options.link.empty()) RemoveLink(options.link, device);
    close(slave);
    close(master);
    return 0;
}

}  // namespace corvane::sim
