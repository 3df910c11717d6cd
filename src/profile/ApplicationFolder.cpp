/*
 * Decides in which folder the program keeps its own files and offers the checks that go with it.
 * ApplicationFolder gathers the facts from the running system and leaves the decision to
 * ChooseApplicationFolder, which works on its arguments alone.
 */
#include "profile/ApplicationFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace corvane {

namespace fs = std::filesystem;

namespace {
std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// /usr and everything below it belong to the package manager, whoever runs the program.
bool IsUnderUsr(const std::string& folder) { return folder == "/usr" || folder.starts_with("/usr/"); }
}  // namespace

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // An empty HOME counts as unset, so the password entry of the real user id is asked next.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return {};
}

bool IsSystemFolder(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    const fs::path lexical = fs::path(folder).lexically_normal();
    const fs::path resolved = fs::weakly_canonical(folder, error);
    // Both forms are needed: the resolved path finds a link that leads into /proc, and the lexical
    // one finds a path such as /proc/self/cwd that leads out of it.
    for (const fs::path& path : {lexical, error ? lexical : resolved}) {
        for (const char* system : {"/proc", "/sys", "/dev"}) {
            const std::string text = path.string();
            if (text == system || text.starts_with(std::string(system) + "/")) return true;
        }
    }
    return false;
}

std::string ChooseApplicationFolder(const std::string& programFolder, bool programFolderWritable,
                                    const std::string& xdgConfigHome, const std::string& home) {
    if (programFolderWritable && !programFolder.empty() && !IsUnderUsr(programFolder))
        return WithSeparator(programFolder);
    if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/')
        return WithSeparator(xdgConfigHome) + "corvane/";
    return WithSeparator(home) + ".config/corvane/";
}

std::string ApplicationFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // When the link cannot be read the folder stays empty, which rules out the portable case.
    const std::string programFolder = error ? std::string() : program.parent_path().string();
    const bool writable = !programFolder.empty() && ::access(programFolder.c_str(), W_OK) == 0;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    return ChooseApplicationFolder(programFolder, writable, xdg ? xdg : "", HomeFolder());
}

bool EnsureFolder(const std::string& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    fs::create_directories(folder, error);
    // The folder itself is tested again because create_directories returns false both on failure
    // and when there was nothing left to create.
    return !error && fs::is_directory(folder, error);
}

}  // namespace corvane
