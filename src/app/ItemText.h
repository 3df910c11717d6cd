#pragma once
// An item's value as one line of text, read from and put into its page row as the operator's
// controls would: what `corvane-cli set` takes and what `diff` and `items` show.
//   a list:                      the chosen entry             "6 IPS"
//   an edit box:                 its text                     "15" (a trailing fixed unit is taken too)
//   an edit box and a list:      the text, a blank, the entry "4.00 INCH", "848 203dpi", "SN1 ON"
//   an IP address box:           dotted                       "192.168.0.50"
// Texts are the printer's bytes (Latin-1).

#include <optional>
#include <string>
#include <string_view>

#include "app/OfferedItems.h"
#include "app/Session.h"

namespace corvane {

std::string ItemText(const Session& session, const OfferedItem& item);

// Puts `text` into the item's row and ticks it. When the text does not fit the row's
// controls (no such entry in the list, longer than the edit box takes, not a dotted address),
// the row is left alone and the answer says what is allowed. Numbers and texts are checked
// by the value rules when the configuration is written.
std::optional<std::string> SetItemText(Session& session, const OfferedItem& item, std::string_view text);

// The entries a row's list offers, joined by ", ".
std::string ChoicesText(const ListBoxState& list);

}  // namespace corvane
