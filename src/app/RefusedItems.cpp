#include "app/RefusedItems.h"

#include "app/CredentialMask.h"
#include "app/ItemDescription.h"
#include "base/TextEncoding.h"
#include "base/TextHelpers.h"
#include "model/CarriedText.h"

namespace corvane {

std::string ValueInText(const std::string& text, std::string_view name) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue;
        line.remove_prefix(first);
        if (line.size() < name.size() || !EqualIgnoringAsciiCase(line.substr(0, name.size()), name)) continue;
        std::string_view rest = line.substr(name.size());
        if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t' && rest.front() != ':') continue;
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == ':'))
            rest.remove_prefix(1);
        std::string value(rest);
        for (char& c : value) {
            if (c == '\t') c = ' ';
        }
        return value;
    }
    return {};
}

std::optional<std::string> UncarriedItemReason(const Session& session, int entry) {
    if (!TakesFreeText(entry)) return std::nullopt;
    const auto reason = UncarriedTextReason(session.Catalogue().items[static_cast<size_t>(entry)].value);
    if (!reason) return std::nullopt;
    return std::string(*reason);
}

namespace {

// The refused value as the person gave it. The line's reading would show a text without the
// blanks it was refused for, and an IPv6 address that is none goes as an empty value.
std::string RefusedValue(const Session& session, const OfferedItem& item, bool uncarried) {
    const SettingsPage& page = PageOf(session, item);
    if (uncarried) return session.Catalogue().items[static_cast<size_t>(item.entry)].value;
    if (page.Row(item.row).ipv6GroupForm) return page.State(item.row).editText;
    return ValueInText(session.Catalogue().text, item.name);
}

}  // namespace

std::string RefusedItemsReason(const Session& session, bool advancedIncluded) {
    std::string reason;
    for (const ItemDescription& description : DescribeItems(session)) {
        const OfferedItem& item = description.item;
        const SettingsPage& page = PageOf(session, item);
        if (!advancedIncluded && &page == &session.Advanced()) continue;
        if (session.Catalogue().items[static_cast<size_t>(item.entry)].invalid != 1) continue;
        const std::optional<std::string> uncarried = UncarriedItemReason(session, item.entry);
        const std::string value = IsCredentialEntry(item.entry)
                                      ? std::string("****")
                                      : Latin1ToUtf8(RefusedValue(session, item, uncarried.has_value()));
        if (!reason.empty()) reason += "\n";
        reason +=
            item.name + " \"" + value + "\": " + uncarried.value_or(Latin1ToUtf8(AllowedText(description)));
    }
    return reason;
}

}  // namespace corvane
