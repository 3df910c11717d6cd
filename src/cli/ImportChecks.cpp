/*
 * Decides whether the items of an imported settings file may go on to a printer. Three queries
 * compare the catalogue's invalid and selected marks with the enabled state of the page rows, and
 * ImportedFileMayGoOn turns their lists into stops or notes. They read the session as it stands,
 * so the import, the choice of model and any unlocking of the Advanced items have to come first.
 */
#include "cli/ImportChecks.h"

#include "app/CredentialMask.h"
#include "app/RefusedItems.h"
#include "base/TextEncoding.h"
#include "base/TextHelpers.h"
#include "cli/CommandLine.h"

namespace corvane::cli {

namespace {

// The value is masked here, before it enters a FileItem, so neither a note nor the joined reason
// built from the item can show a credential.
FileItem ItemOfEntry(const Session& session, int entry) {
    const WrittenItem written = WrittenItemOf(session.Catalogue().text, entry, session.Catalogue().model);
    std::string value = IsCredentialEntry(entry) ? std::string("****") : Latin1ToUtf8(written.value);
    return {entry, WrittenName(written, ENTRY_DEFINITIONS[static_cast<size_t>(entry)].name),
            std::move(value)};
}

// Every row of the pages that take part (the Advanced ones only once unlocked) and whether
// the chosen model offers it.
template <typename Visit>
void ForEachRowInPlay(const Session& session, Visit visit) {
    const SettingsPage* pages[] = {&session.Standard(), &session.Advanced()};
    for (const SettingsPage* page : pages) {
        // Advanced rows count only when AdvancedEnabled() is exactly 1. Otherwise
        // LockedAdvancedItems looks at them instead, so no item is reported both as unavailable
        // and as locked.
        if (page == &session.Advanced() && session.AdvancedEnabled() != 1) continue;
        for (int row = 0; row < page->RowCount(); ++row) visit(page->Row(row), page->State(row).enabled);
    }
}

std::string Quoted(const FileItem& item) { return item.name + " \"" + OneLine(item.value) + "\""; }

}  // namespace

std::vector<FileItem> RefusedItems(const Session& session) {
    std::vector<FileItem> refused;
    ForEachRowInPlay(session, [&](const PageRow& row, bool enabled) {
        const ConfigItem& item = session.Catalogue().items[static_cast<size_t>(row.entry)];
        // A refused value on a row the model does not offer is no refusal here: the row has to be
        // enabled as well.
        if (item.invalid == 1 && enabled) refused.push_back(ItemOfEntry(session, row.entry));
    });
    return refused;
}

std::vector<FileItem> UnavailableItems(const Session& session) {
    std::vector<FileItem> unavailable;
    ForEachRowInPlay(session, [&](const PageRow& row, bool enabled) {
        const ConfigItem& item = session.Catalogue().items[static_cast<size_t>(row.entry)];
        if (item.selected == 1 && !enabled) unavailable.push_back(ItemOfEntry(session, row.entry));
    });
    return unavailable;
}

std::vector<FileItem> LockedAdvancedItems(const Session& session) {
    std::vector<FileItem> locked;
    if (session.AdvancedEnabled() == 1) return locked;
    const SettingsPage& page = session.Advanced();
    for (int row = 0; row < page.RowCount(); ++row) {
        const int entry = page.Row(row).entry;
        if (session.Catalogue().items[static_cast<size_t>(entry)].selected == 1 && page.State(row).enabled)
            locked.push_back(ItemOfEntry(session, entry));
    }
    return locked;
}

bool ImportedFileMayGoOn(const Session& session, CliOperator& person, const SharedOptions& options,
                         std::string* stopped) {
    std::vector<std::string> stops;
    for (const FileItem& item : RefusedItems(session)) stops.push_back("refused: " + Quoted(item));
    // Marks where the refusals end, since --skip-unavailable cannot lift them. With 2 refused and
    // 1 not offered, 3 > 2 adds the hint below; with the 2 refused alone, 2 > 2 is false and the
    // hint is left out.
    const size_t refusedCount = stops.size();
    const std::string modelName = ModelName(session.CurrentModel());
    for (const FileItem& item : UnavailableItems(session)) {
        if (options.skipUnavailable) {
            PrintNote(options.json, "skipped: " + item.name + " (" + modelName + " does not offer it)");
        } else {
            stops.push_back("not offered by " + modelName + ": " + item.name);
        }
    }
    for (const FileItem& item : LockedAdvancedItems(session)) {
        if (options.skipUnavailable) {
            PrintNote(options.json, "skipped: " + item.name + " (an Advanced item: --advanced sends it)");
        } else {
            stops.push_back("sent only with --advanced: " + item.name);
        }
    }
    // With --skip-unavailable only refusals can have filled the list, so skipped items are noted
    // and the run goes on without being marked failed.
    if (stops.empty()) return true;
    std::string joined;
    for (const std::string& stop : stops) {
        PrintNote(options.json, stop);
        joined += (joined.empty() ? "" : "; ") + stop;
    }
    // Many printers may be of several models: the others' printers still get theirs.
    std::string note =
        stopped ? "nothing is sent to a printer of model " + modelName : "nothing was sent or written";
    if (stops.size() > refusedCount) note += " (--skip-unavailable leaves those items out)";
    PrintNote(options.json, note);
    person.MarkFailed();
    if (stopped) *stopped = std::move(joined);
    return false;
}

}  // namespace corvane::cli
