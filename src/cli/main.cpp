#include "cli/Commands.h"
#include "cups/PrinterDiversion.h"

int main(int argc, char** argv) {
    // Whatever the command: queues a killed run left paused are put back first, once (the
    // port's diversion asks for the same and finds it done).
    corvane::GuardPausedQueues();
    return corvane::cli::RunCli(argc, argv);
}
