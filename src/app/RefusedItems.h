#pragma once
// The details of code 23: each refused item with its value and what it takes.

#include <optional>
#include <string>
#include <string_view>

#include "app/OfferedItems.h"
#include "app/Session.h"

namespace corvane {

// An item as a settings text or a listing wrote it: the name on its line and the value.
struct WrittenItem {
    std::string name;   // as written; the catalogue's name when no line names the item
    std::string value;  // what follows the name and its separators, tabs shown as blanks
};

// The first line of `text` that reads into catalogue entry `entry` on `model`, by the entry's
// own name or another that the listing uses for it ("LCD STANDBY" for "STANDBY MODE").
WrittenItem WrittenItemOf(const std::string& text, int entry, PrinterModel model);

// The item named as written, with the catalogue's name beside it when that is another:
// "LCD STANDBY (STANDBY MODE)".
std::string WrittenName(const WrittenItem& written, std::string_view catalogueName);

// Why the free text typed or given for `item` was refused: what its line would not carry.
// Nothing when it is not such a text.
std::optional<std::string> UncarriedItemReason(const Session& session, const OfferedItem& item);

// One line per offered item the catalogue marks invalid (the Advanced ones only when
// `advancedIncluded`): NAME "value": what it takes. Values come from the catalogue's text
// (the file imported, or the command written for the check), credentials masked; UTF-8.
std::string RefusedItemsReason(const Session& session, bool advancedIncluded);

}  // namespace corvane
