#pragma once
// The JSON that `corvane-cli show` prints: the numbered messages of the run and what every
// row of the Standard and Advanced page shows.

#include <string>
#include <vector>

#include "app/Session.h"
#include "cli/CliOperator.h"

namespace corvane::cli {

// {"messages":[{"number":N,"text":"…"}…],"standard":[…],"advanced":[…]}, compact, one line.
std::string PagesJson(const Session& session, const std::vector<ShownMessage>& messages);

}  // namespace corvane::cli
