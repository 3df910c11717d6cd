#pragma once
// The items a session's model offers, by the command names the printer knows them by: what
// `corvane-cli items` lists, what `set` and `diff` name, in catalogue order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Session.h"

namespace corvane {

struct OfferedItem {
    int entry = 0;
    int tab = TAB_STANDARD;  // TAB_STANDARD or TAB_ADVANCED: the page whose row shows it
    int row = 0;
    std::string name;  // the command name ("PRINT SPEED", "LCD STANDBY")
    bool credential = false;
};

// Every entry whose row is enabled for the session's model and language, in entry order.
std::vector<OfferedItem> OfferedItems(const Session& session);

// The offered item called `name`, compared without regard to case; nothing when none is.
std::optional<OfferedItem> FindOfferedItem(const std::vector<OfferedItem>& items, std::string_view name);

// The page of the session that shows the item.
const SettingsPage& PageOf(const Session& session, const OfferedItem& item);

}  // namespace corvane
