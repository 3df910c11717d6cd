#pragma once
// The command line as corvane-cli's commands take it: the shared pieces of cmdline/ by their
// names, and a usage error as the one exception a command ends with, which RunCli turns into
// one line and exit 2.

#include <stdexcept>
#include <string>
#include <utility>

#include "arguments/ArgumentParser.h"
#include "cmdline/InputFile.h"
#include "cmdline/PrinterTarget.h"
#include "cmdline/SharedOptions.h"
#include "cmdline/TerminalText.h"
#include "cmdline/Usable.h"

namespace corvane::cli {

using namespace corvane::arguments;
using namespace corvane::cmdline;

struct UsageError : std::runtime_error {
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// The value, or its refusal thrown as a UsageError: what a command cannot go on without.
template <typename T>
T Use(Usable<T> usable) {
    if (!usable) throw UsageError(usable.Why());
    return std::move(*usable);
}

}  // namespace corvane::cli
