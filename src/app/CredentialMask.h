#pragma once
// Lines quoted back to the person (a faulty line in a file, a refused value) never show the
// value of a wireless key, the pass phrase or the EAP password.

#include <string>
#include <string_view>

namespace corvane {

// True for the six credential entries (CREDENTIAL_ENTRIES).
bool IsCredentialEntry(int entry);

// A line that begins with a credential item's name (any case, after leading blanks) keeps
// the name and shows "****" for whatever followed it; any other line comes back unchanged.
std::string MaskCredentialLine(std::string_view line);

}  // namespace corvane
