/*
 * Keeps one printer's settings, filled from the item table for a given model, changed by
 * configuration lines and written out again as a listing. A line enters at ApplyLine, which
 * separates name from value and finds the entry; ApplyValue then checks the value by the item's
 * kind and stores it in that entry's value and unit. ListingLines goes the other way through
 * AppendEntry, so the constructor, ApplyValue and AppendEntry must agree on what the two strings
 * hold for each kind. The order of lines matters: a speed is judged by the print method held at
 * that moment, and an emulation code by the language held.
 */
#include "PrinterConfig.h"

#include <algorithm>
#include <cstdio>

namespace corvane::sim {
namespace {

// A line longer than this would be cut by a reader with a 99-character line buffer.
constexpr size_t MAX_VALUE_LENGTH = 64;

// Changes only a to z, whatever the locale, so other bytes pass through as they are.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Upper(a) == Upper(b);
}

// Accepts space to tilde and up to 64 characters. Empty text passes too, so a caller that needs
// content must check for it.
bool PrintableText(std::string_view text) {
    if (text.size() > MAX_VALUE_LENGTH) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

// "a,b,c,d": `count` decimal parts 0..255; dots are taken as separators too.
bool NormaliseAddress(std::string_view text, int count, std::string& out) {
    std::string result;
    int parts = 0;
    size_t i = 0;
    // The bound includes text.size() so that a trailing separator yields one more, empty part and
    // is refused: "1,2," fails at its third part, and an empty text at its first.
    while (i <= text.size()) {
        size_t end = text.find_first_of(".,", i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(i, end - i);
        // Three digits at most keeps value at 999 or below, so it cannot overflow before the range
        // check.
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255) return false;
        if (parts) result += ',';
        result += std::to_string(value);
        ++parts;
        i = end + 1;
    }
    if (parts != count) return false;
    // Written only on success, because ApplyValue passes the stored value itself as out.
    out = result;
    return true;
}

// Splits the part of a line after the name's ":" into its tab-separated fields.
std::vector<std::string_view> ValueFields(std::string_view rest) {
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < rest.size()) {
        size_t end = rest.find('\t', i);
        if (end == std::string_view::npos) end = rest.size();
        // Empty fields are dropped, so a run of tabs counts as one separator. The fields are views
        // into the caller's text and must not outlive it.
        if (end > i) fields.push_back(rest.substr(i, end - i));
        i = end + 1;
    }
    return fields;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

PrinterConfig::PrinterConfig(int model) : m_model(model) {
    for (int entry = 0; entry < PRINTER_ITEM_COUNT; ++entry) {
        const PrinterItem& definition = PRINTER_ITEMS[entry];
        // Disabled entries get their factory values as well, but stay out of name lookup and
        // listings.
        m_enabled[entry] = HasModel(definition.models, model);
        SimItem& item = m_items[entry];
        switch (definition.kind) {
            case ValueKind::Length:
                item.value = FactoryValue(definition, model);
                item.unit = "INCH";  // lengths leave the factory in inches
                break;
            // The factory value here is the ON/OFF switch, kept in unit; the serial number in
            // value stays empty until a line sets it.
            case ValueKind::UsbSerial: item.unit = FactoryValue(definition, model); break;
            default: item.value = FactoryValue(definition, model); break;
        }
    }
}

std::string_view PrinterConfig::ListingName(int entry) const {
    return ListedName(PRINTER_ITEMS[entry], m_model);
}

// Names in use on this model win over the table's own names, which are tried only in a second
// pass. The name must already be upper case, since the comparison is exact.
int PrinterConfig::EntryNamed(std::string_view upperName) const {
    for (int entry = 0; entry < PRINTER_ITEM_COUNT; ++entry)
        if (m_enabled[entry] && ListingName(entry) == upperName) return entry;
    // An item listed under another name still takes its own.
    for (int entry = 0; entry < PRINTER_ITEM_COUNT; ++entry)
        if (m_enabled[entry] && PRINTER_ITEMS[entry].name == upperName) return entry;
    return -1;
}

// Stores the table's spelling of the word, not the sender's. The canonical string must come in
// empty, because its being empty afterwards is what means no match; on a refused speed or function
// it is already filled, so use it only when the answer is true.
bool PrinterConfig::AcceptWord(int entry, std::string_view word, std::string& canonical) const {
    const PrinterItem& definition = PRINTER_ITEMS[entry];
    for (std::string_view choice : definition.words)
        if (definition.wordCase == EXACT_CASE ? choice == word : EqualsIgnoringCase(choice, word))
            canonical = std::string(choice);
    if (canonical.empty()) return false;
    // What this model can do: its speeds for the print method, its paper handling.
    if (entry == PRINT_SPEED) {
        // The model's speeds are the first so many of the shared list, so that list's order
        // matters and the count must not exceed its length.
        const std::span<const std::string_view> speeds =
            SpeedWords().first(static_cast<size_t>(SpeedCount(m_model, m_items[PRINT_METHOD].value == "DT")));
        for (std::string_view speed : speeds)
            if (speed == canonical) return true;
        return false;
    }
    if (entry == FUNCTION_SELECT) return canonical != "REWIND" || HasRewind(m_model);
    return true;
}

bool PrinterConfig::ApplyValue(int entry, std::string_view upperName,
                               const std::vector<std::string_view>& fields) {
    SimItem& item = m_items[entry];
    // A line without a value is read as empty text, which a Word item refuses and a Number item
    // stores.
    std::string_view first = fields.empty() ? std::string_view{} : fields[0];
    switch (PRINTER_ITEMS[entry].kind) {
        case ValueKind::Word: {
            std::string word;
            if (!AcceptWord(entry, first, word)) return false;
            item.value = word;
            return true;
        }
        case ValueKind::Emulation: {
            if (upperName == "MACHINE EMULATION CODE") {
                if (EqualsIgnoringCase(first, "CODE_ZEBRA")) {
                    item.value = "ZPL2";
                    return true;
                }
                // CODE_ORVANTE: the language follows on its own line; leave ZPL2 for it.
                if (EqualsIgnoringCase(first, "CODE_ORVANTE")) {
                    // DM4 stands in only when ZPL2 was held; another language is kept. Without
                    // this step AppendEntry would go on listing CODE_ZEBRA.
                    if (item.value == "ZPL2") item.value = "DM4";
                    return true;
                }
                return false;
            }
            std::string word;
            if (!AcceptWord(entry, first, word)) return false;
            item.value = word;
            return true;
        }
        case ValueKind::Length: {
            // Number and unit are both checked before either is stored, so a wrong unit cannot
            // leave half a change.
            if (fields.size() < 2 || !PrintableText(first)) return false;
            std::string unit = Upper(fields[1]);
            if (unit != "INCH" && unit != "MM") return false;
            item.value = std::string(first);
            item.unit = unit;
            return true;
        }
        case ValueKind::Address4:
        case ValueKind::Address6: {
            // The address parts may come as separate fields when a reader splits at commas.
            std::string joined;
            for (std::string_view field : fields) {
                if (!joined.empty()) joined += ',';
                joined += field;
            }
            // Tab-separated parts count like comma-separated ones: "192,168" and "10,20" join to
            // "192,168,10,20", four parts.
            return NormaliseAddress(joined, PRINTER_ITEMS[entry].kind == ValueKind::Address4 ? 4 : 16,
                                    item.value);
        }
        case ValueKind::HeadCheck:
            if (fields.size() < 2 || Upper(fields[0]) != "DOT" || !PrintableText(fields[1])) return false;
            item.value = std::string(fields[1]);
            return true;
        case ValueKind::UsbSerial:
            // Two lines share this entry, and the name tells which one came: the serial number
            // goes to value, the switch to unit.
            if (upperName == "SERIAL NUMBER") {
                if (!PrintableText(first) || first.size() > 32) return false;
                item.value = std::string(first);
                return true;
            }
            if (!EqualsIgnoringCase(first, "ON") && !EqualsIgnoringCase(first, "OFF")) return false;
            item.unit = Upper(first);
            return true;
        case ValueKind::Number:
            // The value as sent; a fixed unit after it is the printer's own and not stored.
            if (!PrintableText(first)) return false;
            item.value = std::string(first);
            return true;
    }
    return false;
}

// Only the first colon divides the line. For " serial number", tab, colon, tab, "AB12", the name
// becomes "SERIAL NUMBER" and the single field "AB12", which is stored if the model has the item.
bool PrinterConfig::ApplyLine(std::string_view line) {
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    std::string name = Upper(Trim(line.substr(0, colon)));
    // The value starts behind the separators that follow the name; from there a text runs to
    // a tab, its commas, colons and semicolons its own.
    std::string_view rest = line.substr(colon + 1);
    // With nothing but separators left, the search gives npos; the min turns that into the whole
    // length, as removing more than the view holds is undefined.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of("\t,:")));
    std::vector<std::string_view> fields = ValueFields(rest);
    // Comes before the lookup, so an ignored name is answered as taken even if unknown or with a
    // bad value. The name on the line is compared, not the entry, so an item's other names still
    // work.
    if (!m_ignoredName.empty() && name == m_ignoredName) return true;

    // These three names belong to second lines or aliases that AppendEntry writes, so they are
    // mapped by hand.
    int entry = -1;
    if (name == "MACHINE EMULATION CODE")
        entry = EMULATION_SELECT;
    else if (name == "DOUBLE HEAT")
        entry = DOUBLE_HEAT_MENU;
    else if (name == "SERIAL NUMBER")
        entry = USB_SERIAL_NUMBER;
    else
        entry = EntryNamed(name);
    // The names mapped by hand skip EntryNamed and its check of the model, so it is made here.
    if (entry < 0 || !m_enabled[entry]) return false;
    return ApplyValue(entry, name, fields);
}

void PrinterConfig::IgnoreItem(std::string_view name) { m_ignoredName = Upper(Trim(name)); }

void PrinterConfig::AppendEntry(int entry, std::string& out) const {
    const SimItem& item = m_items[entry];
    // Leaves the line open so that a unit or second field can follow; the last CR LF is added
    // after the switch, and two-line items add the one between.
    auto line = [&out](std::string_view name, std::string_view value) {
        out.append(name).append("\t:\t").append(value);
    };
    std::string_view name = ListingName(entry);
    switch (PRINTER_ITEMS[entry].kind) {
        case ValueKind::Emulation:
            // ZPL2 is told by the code line alone; other languages need the second line to name
            // them.
            if (item.value == "ZPL2") {
                line("MACHINE EMULATION CODE", "CODE_ZEBRA");
            } else {
                line("MACHINE EMULATION CODE", "CODE_ORVANTE");
                out += "\r\n";
                line(name, item.value);
            }
            break;
        case ValueKind::UsbSerial:
            line(name, item.unit);
            out += "\r\n";
            line("SERIAL NUMBER", item.value);
            break;
        case ValueKind::HeadCheck:
            line(name, "DOT\t");
            out += item.value;
            break;
        case ValueKind::Length:
            line(name, item.value);
            out.append("\t").append(item.unit);
            break;
        case ValueKind::Number:
            line(name, item.value);
            // Joined on directly, so any separator has to be part of the unit text.
            out += PRINTER_ITEMS[entry].fixedUnit;
            break;
        case ValueKind::Word:
            line(name, item.value);
            // The printer reports the double-heat setting under both of its names.
            if (entry == DOUBLE_HEAT_MENU) {
                out += "\r\n";
                line("DOUBLE HEAT", item.value);
            }
            break;
        case ValueKind::Address4:
        case ValueKind::Address6: line(name, item.value); break;
    }
    out += "\r\n";
}

std::string PrinterConfig::ListingLines(ListingScope scope) const {
    // The range excludes last: Standard covers entries 0 to 92, Advanced 93 to 138, All both.
    int first = scope == ListingScope::Advanced ? STANDARD_ITEM_COUNT : 0;
    int last = scope == ListingScope::Standard ? STANDARD_ITEM_COUNT : PRINTER_ITEM_COUNT;
    std::string out;
    for (int entry = first; entry < last; ++entry)
        if (m_enabled[entry]) AppendEntry(entry, out);
    out.append("MAC ADDRESS\t:\t").append(SIM_MAC_ADDRESS).append("\r\n");
    return out;
}

}  // namespace corvane::sim
