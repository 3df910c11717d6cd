#pragma once
// Where the profile, the start-up preset and the settings-file default live.

#include <string>

namespace corvane {

// The folder of the running program (/proc/self/exe) when that copy is portable: a build
// tree or an unpacked folder the user can write. An installed copy (its folder not writable,
// or anywhere under /usr, even for root) keeps its files in $XDG_CONFIG_HOME/corvane/, or
// ~/.config/corvane/ without it, never beside the program. Ends in "/".
std::string ApplicationFolder();

// The rule above on given facts: an XDG_CONFIG_HOME that is empty or not absolute is ignored,
// as the base-directory rules say.
std::string ChooseApplicationFolder(const std::string& programFolder, bool programFolderWritable,
                                    const std::string& xdgConfigHome, const std::string& home);

// The user's home folder ($HOME, else the password database); empty when neither says.
std::string HomeFolder();

// Whether `folder` is, or lies under, /proc, /sys or /dev, also through a link or "..": no
// place for settings files, and a file dialog that lists one can block on what it opens there.
bool IsSystemFolder(const std::string& folder);

// Creates the folder (and its parents) when it is missing; false when it cannot be had.
bool EnsureFolder(const std::string& folder);

}  // namespace corvane
