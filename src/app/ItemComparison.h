#pragma once
// Two configurations compared item by item, each in the normal form Export writes: what
// `diff` prints, and what a send's read-back verification reports.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/OfferedItems.h"
#include "app/Session.h"

namespace corvane {

struct ItemValue {
    OfferedItem item;
    std::string text;  // as ItemText shows it (Latin-1)
};

// The ticked items of the session's pages, in catalogue order.
std::vector<ItemValue> TickedItems(const Session& session);
// Whether any item is ticked: TickedItems not empty, without the text of every value.
bool AnyTicked(const Session& session);

// The items a Send or an Export is about to write (its catalogue items are selected), as the
// pages show them sent.
std::vector<ItemValue> SentItems(const Session& session);

// What an Import or a Receive left on the pages, brought to the normal form of Export (the
// Advanced items too, as they were read rather than typed). Nothing when a value is invalid
// (code 23 was shown); no item when nothing was ticked.
std::optional<std::vector<ItemValue>> NormalisedItems(Session& session);

struct ItemDifference {
    int entry = 0;
    std::string name;
    bool credential = false;
    std::optional<std::string> a;  // absent: the side lacks the item
    std::optional<std::string> b;
};

// Which items a comparison looks at: every item either side holds, or only those one side
// holds (a settings file against a printer, which lists every item it has).
enum class ComparedItems : uint8_t { Every, OfA, OfB };

struct ItemComparison {
    std::vector<ItemDifference> differences;
    size_t compared = 0;  // the items looked at
};

// Every item looked at whose text differs between the sides or that one side lacks, in
// catalogue order.
ItemComparison CompareItems(const std::vector<ItemValue>& a, const std::vector<ItemValue>& b,
                            ComparedItems which);
inline std::vector<ItemDifference> CompareItems(const std::vector<ItemValue>& a,
                                                const std::vector<ItemValue>& b) {
    return CompareItems(a, b, ComparedItems::Every).differences;
}

// The sent items the printer's answer does not confirm: its value differs or is missing
// (`a` the sent value, `b` the received one).
std::vector<ItemDifference> UnconfirmedItems(const std::vector<ItemValue>& sent,
                                             const std::vector<ItemValue>& received);

// The receive scope whose answer holds every one of the items.
int32_t ScopeHolding(const std::vector<ItemValue>& items);

// What a difference shows of a value: "-" when absent, "(hidden)" for a credential.
constexpr const char* ABSENT_TEXT = "-";
constexpr const char* HIDDEN_TEXT = "(hidden)";

// A side's value as a difference shows it (UTF-8): nothing when absent, "(hidden)" for a
// credential; `safe` makes a value fit where it is shown (a terminal, a box).
using ShownTextFilter = std::function<std::string(std::string_view)>;
std::optional<std::string> ShownValue(const ItemDifference& difference,
                                      const std::optional<std::string>& value,
                                      const ShownTextFilter& safe = {});

// One line per item, NAME<TAB>value in A<TAB>value in B, "-" where an item is absent.
std::string DifferenceListing(const std::vector<ItemDifference>& differences,
                              const ShownTextFilter& safe = {});

}  // namespace corvane
