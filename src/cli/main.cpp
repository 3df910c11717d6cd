#include <algorithm>
#include <string_view>

#include "cli/CliOperator.h"
#include "cli/Commands.h"
#include "cups/PrinterDiversion.h"

int main(int argc, char** argv) {
    // What the queue diversion could not do is said as every other note is, in JSON too.
    const bool json = std::any_of(argv + 1, argv + argc,
                                  [](const char* word) { return std::string_view(word) == "--json"; });
    corvane::SetDiversionNotice([json](const std::string& text) { corvane::cli::PrintNote(json, text); });
    // Whatever the command: queues a killed run left paused are put back first, once (the
    // port's diversion asks for the same and finds it done).
    corvane::GuardPausedQueues();
    return corvane::cli::RunCli(argc, argv);
}
