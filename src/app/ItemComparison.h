#pragma once
// Two configurations compared item by item, each in the normal form Export writes: what
// `diff` prints, and what a send's read-back verification reports.

#include <cstdint>
#include <optional>
#include <string>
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

// Every item whose text differs between the sides or that one side lacks, in catalogue order.
std::vector<ItemDifference> CompareItems(const std::vector<ItemValue>& a, const std::vector<ItemValue>& b);

// The sent items the printer's answer does not confirm: its value differs or is missing
// (`a` the sent value, `b` the received one).
std::vector<ItemDifference> UnconfirmedItems(const std::vector<ItemValue>& sent,
                                             const std::vector<ItemValue>& received);

// The receive scope whose answer holds every one of the items.
int32_t ScopeHolding(const std::vector<ItemValue>& items);

// What a difference shows of a value: "-" when absent, "(hidden)" for a credential.
constexpr const char* ABSENT_TEXT = "-";
constexpr const char* HIDDEN_TEXT = "(hidden)";

}  // namespace corvane
