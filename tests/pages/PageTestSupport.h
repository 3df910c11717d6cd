/*
 * Turns row state into plain values a test can compare, copying list entries out of their string
 * views so that the result no longer depends on the page.
 */
#pragma once
// Small readers over the page models for the page tests.

#include <string>
#include <vector>

#include "pages/SettingsPage.h"

namespace corvane::test {

inline std::string Shown(const SettingsPage& page, int row) {
    return page.State(row).valueList.SelectedText();
}

inline std::vector<std::string> Entries(const SettingsPage& page, int row) {
    const std::vector<std::string_view>& entries = page.State(row).valueList.Entries();
    return {entries.begin(), entries.end()};
}

inline std::vector<int> EnabledRows(const SettingsPage& page) {
    std::vector<int> rows;
    for (int r = 0; r < page.RowCount(); ++r)
        if (page.State(r).enabled) rows.push_back(r);
    return rows;
}

// Indexes the catalogue by the row's entry, not by the row number.
inline ConfigItem& ItemOfRow(ConfigCatalogue& catalogue, const SettingsPage& page, int row) {
    return catalogue.items[static_cast<size_t>(page.Row(row).entry)];
}

}  // namespace corvane::test
