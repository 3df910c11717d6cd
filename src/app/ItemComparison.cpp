#include "app/ItemComparison.h"

#include <algorithm>

#include "app/ItemText.h"
#include "base/TextEncoding.h"

namespace corvane {

std::vector<ItemValue> TickedItems(const Session& session) {
    std::vector<ItemValue> ticked;
    for (const OfferedItem& item : OfferedItems(session)) {
        if (PageOf(session, item).State(item.row).checked) ticked.push_back({item, ItemText(session, item)});
    }
    return ticked;
}

bool AnyTicked(const Session& session) {
    const std::vector<OfferedItem> offered = OfferedItems(session);
    return std::any_of(offered.begin(), offered.end(), [&](const OfferedItem& item) {
        return PageOf(session, item).State(item.row).checked;
    });
}

std::vector<ItemValue> SentItems(const Session& session) {
    std::vector<ItemValue> sent;
    for (ItemValue& value : TickedItems(session)) {
        if (session.Catalogue().items[static_cast<size_t>(value.item.entry)].selected == 1)
            sent.push_back(std::move(value));
    }
    return sent;
}

std::optional<std::vector<ItemValue>> NormalisedItems(Session& session) {
    if (!AnyTicked(session)) return std::vector<ItemValue>{};
    session.UnlockAdvanced();
    if (!session.PrepareExport()) return std::nullopt;
    return TickedItems(session);
}

ItemComparison CompareItems(const std::vector<ItemValue>& a, const std::vector<ItemValue>& b,
                            ComparedItems which) {
    ItemComparison comparison;
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() || j < b.size()) {
        const bool takeA = j == b.size() || (i < a.size() && a[i].item.entry <= b[j].item.entry);
        const bool takeB = i == a.size() || (j < b.size() && b[j].item.entry <= a[i].item.entry);
        const OfferedItem& item = takeA ? a[i].item : b[j].item;
        ItemDifference difference{item.entry, item.name, item.credential, std::nullopt, std::nullopt};
        if (takeA) difference.a = a[i++].text;
        if (takeB) difference.b = b[j++].text;
        if ((which == ComparedItems::OfA && !takeA) || (which == ComparedItems::OfB && !takeB)) continue;
        ++comparison.compared;
        if (difference.a != difference.b) comparison.differences.push_back(std::move(difference));
    }
    return comparison;
}

std::vector<ItemDifference> UnconfirmedItems(const std::vector<ItemValue>& sent,
                                             const std::vector<ItemValue>& received) {
    return CompareItems(sent, received, ComparedItems::OfA).differences;
}

// An empty list gives SCOPE_STANDARD.
int32_t ScopeHolding(const std::vector<ItemValue>& items) {
    bool standard = false;
    bool advanced = false;
    for (const ItemValue& value : items)
        (value.item.entry < STANDARD_ENTRY_COUNT ? standard : advanced) = true;
    if (standard && advanced) return SCOPE_ALL;
    return advanced ? SCOPE_ADVANCED : SCOPE_STANDARD;
}

std::optional<std::string> ShownValue(const ItemDifference& difference,
                                      const std::optional<std::string>& value, const ShownTextFilter& safe) {
    // Absence is tested before the credential flag, so a missing credential shows as absent, while
    // two different ones both show as hidden.
    if (!value) return std::nullopt;
    if (difference.credential) return std::string(HIDDEN_TEXT);
    const std::string text = Latin1ToUtf8(*value);
    return safe ? safe(text) : text;
}

std::string DifferenceListing(const std::vector<ItemDifference>& differences, const ShownTextFilter& safe) {
    std::string lines;
    for (const ItemDifference& difference : differences) {
        lines += difference.name + "\t" + ShownValue(difference, difference.a, safe).value_or(ABSENT_TEXT) +
                 "\t" + ShownValue(difference, difference.b, safe).value_or(ABSENT_TEXT) + "\n";
    }
    return lines;
}

}  // namespace corvane
