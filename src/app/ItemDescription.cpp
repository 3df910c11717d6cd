#include "app/ItemDescription.h"

#include <cstdio>

#include "app/ItemText.h"
#include "model/ModelTraits.h"
#include "model/ValueRules.h"
#include "pages/Ipv6Forms.h"

namespace corvane {

namespace {

// Rules hold fixed-point integers: 8128 with one decimal gives "812.8", 25 with two gives "0.25".
// Decimals other than 0 and 1 divide by 100, so callers pass 0, 1 or 2.
std::string Scaled(int32_t value, int decimals) {
    if (decimals == 0) return std::to_string(value);
    char text[24];
    std::snprintf(text, sizeof text, "%.*f", decimals, value / (decimals == 1 ? 10.0 : 100.0));
    return text;
}

ItemRange RangeOf(ValueRange range, int decimals, std::string unit) {
    return {Scaled(range.minimum, decimals), Scaled(range.maximum, decimals), std::move(unit)};
}

// The rule that reads the item's value on the model; null for list items.
const ValueRule* RuleOf(int entry, PrinterModel model) {
    // The target entry depends on the model, so it is looked up for each rule; the first rule that
    // matches wins.
    for (int k = 0; k < VALUE_RULE_COUNT; ++k) {
        if (ValueRuleTarget(k, model) == entry) return &VALUE_RULES[static_cast<size_t>(k)];
    }
    return nullptr;
}

// Takes millimetres first, as the rules store them, but lists inches first. Inches are in
// hundredths, millimetres in tenths.
std::vector<ItemRange> LengthRanges(ValueRange millimetres, ValueRange inches) {
    return {RangeOf(inches, 2, "INCH"), RangeOf(millimetres, 1, "MM")};
}

// The widest a rule takes: a paper position reaches further with some FUNCTION SELECT settings.
ValueRange Widest(ValueRange a, ValueRange b) {
    return {std::min(a.minimum, b.minimum), std::max(a.maximum, b.maximum)};
}

std::vector<ItemRange> RangesOf(const ValueRule& rule, const PageRow& row, PrinterModel model) {
    const std::string unit(row.fixedUnitLabel);
    const auto& r = rule.ranges;
    switch (rule.reading) {
        case RuleReading::Length: return LengthRanges(r[0], r[1]);
        // Ranges 0 and 1 are one millimetre and inch pair, 2 and 3 the other. Each unit is widened
        // separately, so 0 to 50 and -10 to 40 would show as -10 to 50.
        case RuleReading::PaperPosition: return LengthRanges(Widest(r[0], r[2]), Widest(r[1], r[3]));
        case RuleReading::VerticalImageShift:
            // Under Zebra emulation the rule's third range applies, a whole number in the row's
            // own unit instead of a length.
            if (TraitsOf(model).zebraEmulation) return {RangeOf(r[2], 0, unit)};
            return LengthRanges(r[0], r[1]);
        case RuleReading::Integer:
        case RuleReading::Digits: return {RangeOf(r[0], 0, unit)};
        case RuleReading::Tenths:
        case RuleReading::SensorLevel: return {RangeOf(r[0], 1, unit)};
        case RuleReading::Volts: return {RangeOf(r[0], 2, unit)};
        case RuleReading::HeadCheckStart:
        case RuleReading::HeadCheckStop: {
            // Wide heads use ranges 2 and 3, other heads 0 and 1; the first of each pair is for
            // 203dpi, the second for 300dpi.
            const bool wide = TraitsOf(model).wideHead;
            return {RangeOf(r[wide ? 2 : 0], 0, "203dpi"), RangeOf(r[wide ? 3 : 1], 0, "300dpi")};
        }
        // These readings have no numeric bounds to show. They are listed instead of covered by a
        // default so that a compiler can warn about a new reading that lacks a case.
        case RuleReading::IPv4Address:
        case RuleReading::IPv6Address:
        case RuleReading::KeyboardLock:
        case RuleReading::Text:
        case RuleReading::UpperText:
        case RuleReading::UncheckedText:
        case RuleReading::SymbolSet: return {};
    }
    return {};
}

// The order of the tests matters: address rows are picked out before the edit box test, which
// would otherwise class a row without an edit box as a list. An edit box without a rule counts as
// text, and a rule that is neither text nor address makes the item a number.
ItemKind KindOf(const PageRow& row, const ValueRule* rule) {
    if (row.ipAddressBox || row.ipv6GroupForm) return ItemKind::IpAddress;
    if (!row.editBox) return ItemKind::List;
    if (!rule) return ItemKind::Text;
    switch (rule->reading) {
        case RuleReading::Text:
        case RuleReading::UpperText:
        case RuleReading::UncheckedText: return ItemKind::Text;
        case RuleReading::IPv4Address:
        case RuleReading::IPv6Address: return ItemKind::IpAddress;
        default: return ItemKind::Number;
    }
}

// Copies the entries into strings, so a description stays valid after the list box changes.
std::vector<std::string> Entries(const ListBoxState& list) {
    return {list.Entries().begin(), list.Entries().end()};
}

// Without a rule nothing but the edit box's Latin-1 limits a text.
TextCharacters CharactersOf(const ValueRule* rule) {
    if (!rule) return TextCharacters::Latin1;
    switch (rule->reading) {
        case RuleReading::Text: return TextCharacters::Printable;
        case RuleReading::UpperText: return TextCharacters::PrintableUpper;
        default: return TextCharacters::Latin1;
    }
}

std::string CharactersText(int limit, TextCharacters characters) {
    const std::string count = "up to " + std::to_string(limit);
    switch (characters) {
        case TextCharacters::Printable: return count + " printable ASCII characters (space to ~)";
        case TextCharacters::PrintableUpper:
            return count + " printable ASCII characters (space to ~), sent in upper case";
        case TextCharacters::Latin1: return count + " Latin-1 characters";
    }
    return count + " characters";
}

}  // namespace

std::string_view ItemKindName(ItemKind kind) {
    switch (kind) {
        case ItemKind::List: return "list";
        case ItemKind::Number: return "number";
        case ItemKind::Text: return "text";
        case ItemKind::IpAddress: return "IP address";
    }
    return "text";
}

// Reads the pages as they stand, so defaultText is the default only while the session has not been
// changed.
std::vector<ItemDescription> DescribeItems(const Session& session) {
    std::vector<ItemDescription> descriptions;
    const PrinterModel model = session.ListModel();
    for (const OfferedItem& item : OfferedItems(session)) {
        const SettingsPage& page = PageOf(session, item);
        const PageRow& row = page.Row(item.row);
        const RowState& state = page.State(item.row);
        const ValueRule* rule = RuleOf(item.entry, model);
        ItemDescription& description = descriptions.emplace_back();
        description.item = item;
        description.kind = KindOf(row, rule);
        description.textLimit = row.editBox ? row.textLimit : 0;
        description.defaultText = ItemText(session, item);
        if (row.unitList != NO_LIST) description.choices = Entries(state.unitList);
        // Comes after the unit list and replaces its entries when a row has both lists.
        if (row.valueList != NO_LIST) description.choices = Entries(state.valueList);
        if (description.kind == ItemKind::Number && rule) description.ranges = RangesOf(*rule, row, model);
        // A text must fit both the edit box and its rule, so the smaller limit counts: a box of 40
        // with a rule of 31 gives 31.
        if (description.kind == ItemKind::Text && rule)
            description.textLimit = std::min<int>(row.textLimit, rule->maxLength);
        if (description.kind == ItemKind::Text) description.characters = CharactersOf(rule);
    }
    return descriptions;
}

std::string AllowedText(const ItemDescription& description) {
    switch (description.kind) {
        case ItemKind::List: {
            std::string text = "one of ";
            for (size_t i = 0; i < description.choices.size(); ++i)
                text += (i ? ", " : "") + description.choices[i];
            return text;
        }
        case ItemKind::Number: {
            std::string text;
            for (const ItemRange& range : description.ranges) {
                if (!text.empty()) text += " or ";
                text += range.minimum + " to " + range.maximum;
                if (!range.unit.empty()) text += " " + range.unit;
            }
            return text.empty() ? "a number" : text;
        }
        case ItemKind::Text: {
            std::string text = CharactersText(description.textLimit, description.characters);
            for (size_t i = 0; i < description.choices.size(); ++i)
                text += (i ? ", " : ", then one of ") + description.choices[i];
            return text;
        }
        case ItemKind::IpAddress:
            return description.item.entry == IPV6_ADDRESS_ENTRY ||
                           description.item.entry == IPV6_GATEWAY_ENTRY
                       ? std::string(IPV6_FORMS_TEXT) +
                             " in set, sixteen numbers 0-255 joined by commas in settings files "
                             "(254,128,0,...,1)"
                       : "four numbers 0-255, joined by dots in set (192.168.0.50) and by commas in "
                         "settings files (192,168,0,50)";
    }
    return {};
}

}  // namespace corvane
