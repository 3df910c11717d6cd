#pragma once
// The details of code 23: each refused item with its value and what it takes.

#include <optional>
#include <string>
#include <string_view>

#include "app/Session.h"

namespace corvane {

// The value a settings text gives the item `name`: what follows the name and its separators on
// the first line that begins with it (any case), tabs shown as blanks. Empty when no line does.
std::string ValueInText(const std::string& text, std::string_view name);

// Why the session's free-text item `entry` was refused: what its line would not carry.
// Nothing when its value is not such a text.
std::optional<std::string> UncarriedItemReason(const Session& session, int entry);

// One line per offered item the catalogue marks invalid (the Advanced ones only when
// `advancedIncluded`): NAME "value": what it takes. Values come from the catalogue's text
// (the file imported, or the command written for the check), credentials masked; UTF-8.
std::string RefusedItemsReason(const Session& session, bool advancedIncluded);

}  // namespace corvane
