// corvane-printer-sim: see --help.

#include <sys/prctl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Printer.h"
#include "Servers.h"

int main(int argc, char** argv) {
    using namespace corvane::sim;
    SimOptions options;
    // --help and --version also leave here, before signals or files are touched.
    if (auto status = ParseSimOptions(argc, argv, options)) return *status;
    // Comes before the servers start, since their waits watch for the stop signal.
    if (StopSignal::Install() < 0) {
        std::fprintf(stderr, "corvane-printer-sim: cannot watch for signals: %s\n", std::strerror(errno));
        return 1;
    }
    // Paced output wakes every byte time; the default timer slack would blur it.
    prctl(PR_SET_TIMERSLACK, 1UL);

    Printer printer(options);
    // Done before either server announces itself, so a bad path ends the program without a port or
    // device line on stdout.
    if (!printer.OpenRecording()) {
        std::fprintf(stderr, "corvane-printer-sim: cannot record to %s: %s\n", options.record.c_str(),
                     std::strerror(errno));
        return 1;
    }
    return options.pty ? ServePty(options, printer) : ServeTcp(options, printer);
}
