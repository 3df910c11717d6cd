/*
 * Opens libcups at run time and fills a table of function pointers from it. Load runs once, on the
 * first call to either public function, and its outcome is kept, so a failed load is not tried
 * again. Callers get the table only when every lookup succeeded.
 */
#include "cups/CupsLibrary.h"

#include <dlfcn.h>

#include <cstdlib>

namespace corvane {

namespace {

struct LoadedCups {
    CupsLibrary functions;
    bool complete = false;
    std::string failure;
};

template <typename Function>
void Find(void* handle, const char* name, Function& function, std::string& missing) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    // Only the first missing name is kept for the message; the lookups after it still run.
    if (function == nullptr && missing.empty()) missing = name;
}

LoadedCups Load() {
    LoadedCups loaded;
    // secure_getenv gives null in a setuid process, so the variable cannot choose the library
    // there.
    const char* chosen = secure_getenv("CORVANE_CUPS_LIBRARY");
    const std::string name = chosen != nullptr && *chosen != '\0' ? chosen : CUPS_LIBRARY_NAME;
    // Never closed: libcups keeps per-thread state whose destructors must stay mapped.
    void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        loaded.failure = "CUPS print queues need " + name + " (package libcups2), which cannot be loaded" +
                         (why != nullptr ? std::string(": ") + why : std::string());
        return loaded;
    }
    std::string missing;
// Each listed name serves as both the symbol to look up and the member to fill.
#define CORVANE_CUPS_FIND(function) Find(handle, #function, loaded.functions.function, missing);
    CORVANE_CUPS_FUNCTIONS(CORVANE_CUPS_FIND)
#undef CORVANE_CUPS_FIND
    if (!missing.empty()) {
        loaded.failure = name + " is too old for CUPS print queues: it lacks " + missing;
        return loaded;
    }
    loaded.complete = true;
    return loaded;
}

const LoadedCups& Loaded() {
    // Initialization of a local static is thread-safe: callers arriving together wait for one
    // Load.
    static const LoadedCups loaded = Load();
    return loaded;
}

}  // namespace

const CupsLibrary* LoadCupsLibrary() { return Loaded().complete ? &Loaded().functions : nullptr; }

const std::string& CupsLoadFailure() { return Loaded().failure; }

}  // namespace corvane
