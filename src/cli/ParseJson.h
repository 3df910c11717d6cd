#pragma once
// The JSON that `corvane-cli parse` and `parse-information` print: the parser's answer, the
// unrecognised line and all 143 items.

#include <cstdint>
#include <string>

#include "model/ConfigCatalogue.h"

namespace corvane::cli {

// {"result":…,"unrecognisedLineNumber":"…","unrecognisedLineText":"…","items":[…]}, compact,
// one line; texts are the catalogue's Latin-1 bytes written as UTF-8.
std::string ParseResultJson(int32_t result, const ConfigCatalogue& catalogue);

}  // namespace corvane::cli
