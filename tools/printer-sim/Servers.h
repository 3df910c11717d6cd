#pragma once
// The two ways to reach the simulated printer. Both announce where to reach it with one line
// on stdout and serve until a stop signal; they answer the process exit status.

#include "Printer.h"
#include "SimOptions.h"

namespace corvane::sim {

// Listens on the TCP address and port (0: a free one) and serves one connection after
// another; prints the port number.
int ServeTcp(const SimOptions& options, Printer& printer);

// Opens a pseudo-terminal and serves its master side; prints the path of the other side
// (the link when one was asked for).
int ServePty(const SimOptions& options, Printer& printer);

}  // namespace corvane::sim
