#pragma once
// What an item takes, for `corvane-cli items`: its kind, its choices or its ranges and
// units, the edit box's text limit and the model's default, read from the page rows of a
// session at its model's defaults and from the value rules.

#include <string>
#include <string_view>
#include <vector>

#include "app/OfferedItems.h"
#include "app/Session.h"

namespace corvane {

enum class ItemKind { List, Number, Text, IpAddress };

// What a text item's value rule lets through: printable ASCII (space to "~"), the same sent in
// upper case, or any Latin-1 character (only the length is checked).
enum class TextCharacters { Printable, PrintableUpper, Latin1 };

// "list", "number", "text", "IP address".
std::string_view ItemKindName(ItemKind kind);

// One range a number is taken in, in the unit written after it ("" when it has none).
struct ItemRange {
    std::string minimum;
    std::string maximum;
    std::string unit;
};

struct ItemDescription {
    OfferedItem item;
    ItemKind kind = ItemKind::Text;
    std::vector<std::string> choices;  // a list's entries; the units or resolutions beside a number
    std::vector<ItemRange> ranges;     // a number's
    int textLimit = 0;                 // characters the edit box takes; 0 without one
    TextCharacters characters = TextCharacters::Latin1;  // a text's
    std::string defaultText;                             // as ItemText shows it
};

// Every item the session's model offers, as its pages show it now (a fresh session shows the
// defaults), in catalogue order. Texts are Latin-1.
std::vector<ItemDescription> DescribeItems(const Session& session);

// "0 to 30", "0.25 to 32.00 INCH or 6.4 to 812.8 MM", "one of 2 IPS, 3 IPS", "up to 31 printable
// ASCII characters (space to ~)"; an IPv4 address as `set` and settings files write it.
std::string AllowedText(const ItemDescription& description);

}  // namespace corvane
