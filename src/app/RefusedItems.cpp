/*
 * Explains a refusal item by item, in the words the person used. RefusedItemsReason walks the
 * described items, keeps those the catalogue marks invalid and looks up each one's name and value
 * in the catalogue's text. RefusedItem replaces that value where the line would not show what was
 * really given. The session is only read, so its catalogue and pages must still be in the state
 * that was refused.
 */
#include "app/RefusedItems.h"

#include "app/CredentialMask.h"
#include "app/ItemDescription.h"
#include "base/TextEncoding.h"
#include "base/TextHelpers.h"
#include "protocol/ListingConversion.h"

namespace corvane {

namespace {

// The name and value of the first line that begins with `name` (any case).
std::optional<WrittenItem> LineNamed(const std::string& text, std::string_view name) {
    // Matches at the start of a line, after blanks and tabs. For "PRINT SPEED", the line " print
    // speed : 4" gives the name "print speed" and the value "4".
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Moved on before the checks below, so that every continue goes to the next line. After a
        // last line without a newline it passes the end and stops the loop.
        start = end + 1;
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue;
        line.remove_prefix(first);
        if (line.size() < name.size() || !EqualIgnoringAsciiCase(line.substr(0, name.size()), name)) continue;
        std::string_view rest = line.substr(name.size());
        // The name must end the line or be followed by a separator: "PRINT SPEEDS: 4" is not taken
        // for "PRINT SPEED". A name alone on its line gives an empty value.
        if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t' && rest.front() != ':') continue;
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == ':'))
            rest.remove_prefix(1);
        WrittenItem written{std::string(line.substr(0, name.size())), std::string(rest)};
        for (char& c : written.value) {
            if (c == '\t') c = ' ';
        }
        return written;
    }
    return std::nullopt;
}

}  // namespace

WrittenItem WrittenItemOf(const std::string& text, int entry, PrinterModel model) {
    // The whole text is searched for one name before the next is tried, so an earlier name wins
    // even when its line comes later.
    for (const std::string_view name : NamesReadingInto(entry, model)) {
        if (std::optional<WrittenItem> written = LineNamed(text, name)) return std::move(*written);
    }
    return {std::string(ENTRY_DEFINITIONS[static_cast<size_t>(entry)].name), {}};
}

std::string WrittenName(const WrittenItem& written, std::string_view catalogueName) {
    // A difference in case alone adds no second name, and the person's spelling is kept.
    if (EqualIgnoringAsciiCase(written.name, catalogueName)) return written.name;
    return written.name + " (" + std::string(catalogueName) + ")";
}

std::optional<std::string> UncarriedItemReason(const Session& session, const OfferedItem& item) {
    const std::optional<std::string_view> reason = PageOf(session, item).UncarriedTextReasonOf(item.row);
    if (!reason) return std::nullopt;
    return std::string(*reason);
}

namespace {

// The refused item as the person gave it. The line's reading would show a text without the
// blanks it was refused for, and an IPv6 address that is none goes as an empty value.
WrittenItem RefusedItem(const Session& session, const OfferedItem& item, bool uncarried) {
    const SettingsPage& page = PageOf(session, item);
    WrittenItem written = WrittenItemOf(session.Catalogue().text, item.entry, session.Catalogue().model);
    if (uncarried) written.value = session.Catalogue().items[static_cast<size_t>(item.entry)].value;
    // Comes last, so for such a row the text in the edit field wins over both other sources.
    if (page.Row(item.row).ipv6GroupForm) written.value = page.State(item.row).editText;
    return written;
}

}  // namespace

std::string RefusedItemsReason(const Session& session, bool advancedIncluded) {
    std::string reason;
    for (const ItemDescription& description : DescribeItems(session)) {
        const OfferedItem& item = description.item;
        const SettingsPage& page = PageOf(session, item);
        // Compared by address: the item is skipped when its page is the session's Advanced page
        // itself.
        if (!advancedIncluded && &page == &session.Advanced()) continue;
        if (session.Catalogue().items[static_cast<size_t>(item.entry)].invalid != 1) continue;
        const std::optional<std::string> uncarried = UncarriedItemReason(session, item);
        const WrittenItem written = RefusedItem(session, item, uncarried.has_value());
        // Masked after the value is chosen, so the mask holds whichever source it came from. Other
        // values are turned from Latin-1 into UTF-8.
        const std::string value =
            IsCredentialEntry(item.entry) ? std::string("****") : Latin1ToUtf8(written.value);
        // The newline goes in front of each line but the first, so the text has none at its end
        // and stays empty when no item was refused.
        if (!reason.empty()) reason += "\n";
        // A PRINT SPEED of 99 would read: PRINT SPEED "99": and then the reason. What the line
        // could not carry is named first; the allowed values stand in only when there is no such
        // reason.
        reason += WrittenName(written, item.name) + " \"" + value +
                  "\": " + uncarried.value_or(Latin1ToUtf8(AllowedText(description)));
    }
    return reason;
}

}  // namespace corvane
