/*
 * Finds a credential item's name at the start of a line by trying each entry's name in turn, and
 * cuts the line off after it.
 */
#include "app/CredentialMask.h"

#include <algorithm>

#include "app/Session.h"
#include "base/TextHelpers.h"
#include "model/ConfigCatalogue.h"

namespace corvane {

bool IsCredentialEntry(int entry) {
    return std::find(CREDENTIAL_ENTRIES.begin(), CREDENTIAL_ENTRIES.end(), entry) != CREDENTIAL_ENTRIES.end();
}

std::string MaskCredentialLine(std::string_view line) {
    // A blank line gives npos, which min turns into the line's length; substr would throw on npos.
    const size_t start = std::min(line.find_first_not_of(" \t"), line.size());
    const std::string_view rest = line.substr(start);
    for (const int entry : CREDENTIAL_ENTRIES) {
        const std::string_view name = ENTRY_DEFINITIONS[static_cast<size_t>(entry)].name;
        if (rest.size() < name.size() || !EqualIgnoringAsciiCase(rest.substr(0, name.size()), name)) continue;
        std::string masked(line.substr(0, start + name.size()));
        if (rest.size() > name.size()) masked += " ****";
        return masked;
    }
    return std::string(line);
}

}  // namespace corvane
