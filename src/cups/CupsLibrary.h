#pragma once
// libcups, loaded the first time something here talks to the scheduler. Only the spool
// transport, the queue list and the queue diversion need it; every other command starts
// without the library and the thirty behind it, and a machine without CUPS still reaches its
// printers over TCP, serial, parallel and USB.

#include <cups/cups.h>

#include <string>

namespace corvane {

// The soname loaded; the environment variable CORVANE_CUPS_LIBRARY names another one (tests
// give a name that does not exist to see what a machine without CUPS does).
constexpr const char* CUPS_LIBRARY_NAME = "libcups.so.2";

// Every libcups function this program calls, under its own name.
// clang-format off
#define CORVANE_CUPS_FUNCTIONS(X) \
    X(cupsCancelJob2)             \
    X(cupsCreateJob)              \
    X(cupsEncryption)             \
    X(cupsDoRequest)              \
    X(cupsFinishDocument)         \
    X(cupsFreeDests)              \
    X(cupsGetDests2)              \
    X(cupsGetNamedDest)           \
    X(cupsGetOption)              \
    X(cupsLastError)              \
    X(cupsServer)                 \
    X(cupsSetPasswordCB2)         \
    X(cupsStartDocument)          \
    X(cupsUser)                   \
    X(cupsWriteRequestData)       \
    X(httpAssembleURIf)           \
    X(httpClose)                  \
    X(httpConnect2)               \
    X(httpSetTimeout)             \
    X(ippAddString)               \
    X(ippAddStrings)              \
    X(ippDelete)                  \
    X(ippFirstAttribute)          \
    X(ippGetGroupTag)             \
    X(ippGetInteger)              \
    X(ippGetName)                 \
    X(ippGetString)               \
    X(ippNewRequest)              \
    X(ippNextAttribute)           \
    X(ippPort)
// clang-format on

struct CupsLibrary {
#define CORVANE_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    CORVANE_CUPS_FUNCTIONS(CORVANE_CUPS_MEMBER)
#undef CORVANE_CUPS_MEMBER
};

// The library with all of the functions above, loaded on the first call from any thread and
// kept for the life of the process; nullptr when it cannot be loaded or lacks a function.
const CupsLibrary* LoadCupsLibrary();

// Why LoadCupsLibrary gives nullptr, naming the library; empty when it loads.
const std::string& CupsLoadFailure();

}  // namespace corvane
