#include "cli/Commands.h"

int main(int argc, char** argv) { return corvane::cli::RunCli(argc, argv); }
