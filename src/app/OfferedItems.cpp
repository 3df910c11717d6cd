/*
 * Walks the catalogue entries, keeps those whose row is enabled on its page, and records page, row
 * and English or Japanese command name, so callers can find an item by name and get back to its
 * page.
 */
#include "app/OfferedItems.h"

#include "app/CredentialMask.h"
#include "base/TextHelpers.h"

namespace corvane {

std::vector<OfferedItem> OfferedItems(const Session& session) {
    std::vector<OfferedItem> items;
    for (int entry = 0; entry < ENTRY_COUNT; ++entry) {
        const bool standard = entry < STANDARD_ENTRY_COUNT;
        const int row = standard ? StandardRowOfEntry(entry) : AdvancedRowOfEntry(entry);
        const SettingsPage& page = standard ? static_cast<const SettingsPage&>(session.Standard())
                                            : static_cast<const SettingsPage&>(session.Advanced());
        // The row is tested first because a negative one must not reach State.
        if (row < 0 || !page.State(row).enabled) continue;
        items.push_back({entry, standard ? TAB_STANDARD : TAB_ADVANCED, row,
                         std::string(CommandName(session.ListModel(), entry, session.Language())),
                         IsCredentialEntry(entry)});
    }
    return items;
}

// The first match in entry order wins; the result is a copy and may outlive the list.
std::optional<OfferedItem> FindOfferedItem(const std::vector<OfferedItem>& items, std::string_view name) {
    for (const OfferedItem& item : items) {
        if (EqualIgnoringAsciiCase(item.name, name)) return item;
    }
    return std::nullopt;
}

const SettingsPage& PageOf(const Session& session, const OfferedItem& item) {
    if (item.tab == TAB_STANDARD) return session.Standard();
    return session.Advanced();
}

}  // namespace corvane
