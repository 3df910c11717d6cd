#include "cli/Commands.h"
#include "cups/PrinterDiversion.h"

int main(int argc, char** argv) {
    // Whatever the command: queues a killed run left paused are put back first.
    corvane::ResumeQueuesLeftPaused();
    return corvane::cli::RunCli(argc, argv);
}
