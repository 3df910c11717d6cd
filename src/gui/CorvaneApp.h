#pragma once
// The window program from start to end: one copy per user, the interface language from the
// locale, Qt's own translation of the standard buttons, the session started with the
// profile, the main window run modally, and its result as the exit code.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cmdline/PrinterTarget.h"
#include "port/DevicePorts.h"

namespace corvane {
class Operator;
}

// Exit codes of `corvane`.
constexpr int EXIT_OK = 0;      // Exit button
constexpr int EXIT_CLOSED = 2;  // close box
constexpr int EXIT_ALREADY_RUNNING = 10;
constexpr int EXIT_NO_WINDOW = -1;   // the window cannot be created
constexpr int EXIT_BAD_OPTION = 64;  // a bad option, model or target; 2 is the close box's

// The language number (17 Japanese, 9 English) of the locale in force: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, as the C library chooses the messages'
// language. Null means unset.
uint16_t LanguageNumberOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The connection the command line preselects, as corvane-cli's options name it.
struct CommandLine {
    std::string model;  // empty: the profile's model
    corvane::cmdline::TargetOptions targets;
};

// What a start may be pointed at instead of the defaults (tests, a demo).
struct StartSetup {
    std::string applicationFolder;  // empty: ApplicationFolder()
    std::string runtimeFolder;      // empty: the private runtime folder the environment gives
    corvane::DiscoveryRoots roots;
    corvane::Operator* op = nullptr;  // null: message boxes and file dialogs
};

class CCorvaneApp {
public:
    // The whole program: parses the options, then InitInstance; answers the exit code.
    int Run(int argc, char** argv, const StartSetup& setup = {});

    uint16_t Language() const { return m_language; }
    int32_t ExitCode() const { return m_exitCode; }

private:
    // Start-up to the end of the main window; m_exitCode holds the result.
    void InitInstance(const StartSetup& setup);

    CommandLine m_commandLine;
    std::vector<char*> m_qtArguments;  // the program's name and Qt's own options
    uint16_t m_language = 0;
    int32_t m_exitCode = 0;
};
