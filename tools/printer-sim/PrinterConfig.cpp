#include "PrinterConfig.h"

#include <cstdio>

#include "model/ChoiceLists.h"
#include "model/ListingEnumerations.h"
#include "model/PageRows.h"
#include "model/SymbolSets.h"

namespace corvane::sim {
namespace {

// Entries the printer treats in its own way.
constexpr int STANDBY_MODE = 28;
constexpr int EMULATION_SELECT = 33;
constexpr int PRINT_SPEED = 1;
constexpr int PRINT_METHOD = 4;
constexpr int FUNCTION_SELECT = 38;
constexpr int FIX_REFLECT_SENSOR_POSITION = 96;
constexpr int FIX_REFLECT_SENSOR = 107;
constexpr int DOUBLE_HEAT_MENU = 123;
constexpr int HEAD_CHECK_START = 129;
constexpr int HEAD_CHECK_STOP = 130;
constexpr int USB_SERIAL_NUMBER = 134;

// A line longer than this would be cut by a reader with a 99-character line buffer.
constexpr size_t MAX_VALUE_LENGTH = 64;

const PageRow& RowOfEntry(int entry) {
    return entry < STANDARD_ENTRY_COUNT ? StandardRows[StandardRowOfEntry(entry)]
                                        : AdvancedRows[AdvancedRowOfEntry(entry)];
}

ChoiceList ListOfRow(int entry, int listNumber, PrinterModel model) {
    if (listNumber == NO_LIST) return {};
    return entry < STANDARD_ENTRY_COUNT ? StandardListFor(listNumber, model, UiLanguage::English)
                                        : AdvancedListFor(listNumber, model);
}

std::string_view At(ChoiceList list, int position) {
    return position >= 0 && static_cast<size_t>(position) < list.size() ? list[position] : std::string_view{};
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Upper(a) == Upper(b);
}

bool PrintableText(std::string_view text) {
    if (text.size() > MAX_VALUE_LENGTH) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

bool IsModel0(PrinterModel model) { return model == 0; }
bool HasLcdStandby(PrinterModel model) { return model == 10 || model == 11; }

// "a,b,c,d": `count` decimal parts 0..255; dots are taken as separators too.
bool NormaliseAddress(std::string_view text, int count, std::string& out) {
    std::string result;
    int parts = 0;
    size_t i = 0;
    while (i <= text.size()) {
        size_t end = text.find_first_of(".,", i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(i, end - i);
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
    out = result;
    return true;
}

// "fe80:0000:…" (eight groups of four hexadecimal digits) into sixteen decimal bytes.
std::string GroupsToBytes(std::string_view groups) {
    std::string out;
    size_t start = 0;
    for (int g = 0; g < 8; ++g) {
        size_t end = groups.find(':', start);
        std::string_view group =
            start <= groups.size()
                ? groups.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)
                : std::string_view{};
        unsigned value = 0;
        for (char c : group) {
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) break;
            value = (value * 16 + static_cast<unsigned>(digit)) & 0xFFFF;
        }
        if (g) out += ',';
        out += std::to_string(value >> 8) + ',' + std::to_string(value & 0xFF);
        start = end == std::string_view::npos ? groups.size() + 1 : end + 1;
    }
    return out;
}

ValueKind KindOfEntry(int entry, const PageRow& row) {
    if (entry == EMULATION_SELECT) return ValueKind::Emulation;
    if (entry == USB_SERIAL_NUMBER) return ValueKind::UsbSerial;
    if (entry == HEAD_CHECK_START || entry == HEAD_CHECK_STOP) return ValueKind::HeadCheck;
    if (row.ipAddressBox) return ValueKind::Address4;
    if (row.ipv6GroupForm) return ValueKind::Address6;
    if (row.editBox && row.unitList != NO_LIST) return ValueKind::Length;
    if (row.valueList != NO_LIST && !row.editBox) return ValueKind::Word;
    return ValueKind::Number;
}

// Splits the part of a line after the name's ":" into its tab-separated fields.
std::vector<std::string_view> ValueFields(std::string_view rest) {
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < rest.size()) {
        size_t end = rest.find('\t', i);
        if (end == std::string_view::npos) end = rest.size();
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

PrinterConfig::PrinterConfig(PrinterModel model) : m_model(model) {
    for (int entry = 0; entry < ENTRY_COUNT; ++entry) {
        const PageRow& row = RowOfEntry(entry);
        m_kind[entry] = KindOfEntry(entry, row);
        m_enabled[entry] = row.available[model] == 1 || (entry == STANDBY_MODE && HasLcdStandby(model));
        SimItem& item = m_items[entry];
        ChoiceList values = ListOfRow(entry, row.valueList, model);
        switch (m_kind[entry]) {
            case ValueKind::Word: item.value = std::string(At(values, row.defaultChoice[model])); break;
            case ValueKind::Emulation:
                // A Zebra-emulation model starts in ZPL2, a native one in its first own language.
                item.value = model % 2 == 1 ? "ZPL2"
                                            : std::string(At(EmulationSelectList(UiLanguage::Japanese),
                                                             row.defaultChoice[model]));
                break;
            case ValueKind::Length:
                item.value = std::string(row.defaultText[model]);
                item.unit = std::string(At(ListOfRow(entry, row.unitList, model), row.unitDefault));
                break;
            case ValueKind::Address4: item.value = "0,0,0,0"; break;
            case ValueKind::Address6: item.value = GroupsToBytes(row.defaultText[model]); break;
            case ValueKind::UsbSerial:
                item.unit = std::string(At(values, row.defaultChoice[model]));
                item.value = std::string(row.defaultText[model]);
                break;
            case ValueKind::HeadCheck:
            case ValueKind::Number: item.value = std::string(row.defaultText[model]); break;
        }
    }
}

std::string_view PrinterConfig::listingName(int entry) const {
    if (entry == STANDBY_MODE && HasLcdStandby(m_model)) return "LCD STANDBY";
    // On model 0 both sensor pairs exist; the fixed ones carry their own names.
    if (IsModel0(m_model) && entry == FIX_REFLECT_SENSOR_POSITION) return "FIX REFLECT SENSOR POSITION";
    if (IsModel0(m_model) && entry == FIX_REFLECT_SENSOR) return "FIX REFLECT SENSOR";
    return ENTRY_DEFINITIONS[entry].name;
}

int PrinterConfig::entryNamed(std::string_view upperName) const {
    for (int entry = 0; entry < ENTRY_COUNT; ++entry)
        if (m_enabled[entry] && listingName(entry) == upperName) return entry;
    if (upperName == "STANDBY MODE" && m_enabled[STANDBY_MODE]) return STANDBY_MODE;
    return -1;
}

bool PrinterConfig::acceptWord(int entry, std::string_view word, std::string& canonical) const {
    std::string_view name = ENTRY_DEFINITIONS[entry].name;
    int enumeration = FindListingEnumeration(name);
    if (enumeration >= 0) {
        for (const EnumerationChoice& choice : LISTING_ENUMERATIONS[enumeration].choices)
            if (EqualsIgnoringCase(choice.word, word)) canonical = std::string(choice.word);
        if (canonical.empty()) return false;
    } else {
        // Items read by a value rule instead (symbol set, keyboard lock): their page list.
        const PageRow& row = RowOfEntry(entry);
        for (std::string_view choice : ListOfRow(entry, row.valueList, m_model))
            if (entry == 18 ? choice == word : EqualsIgnoringCase(choice, word))
                canonical = std::string(choice);
        if (canonical.empty()) return false;
    }
    // What this model can do: its speeds for the print method, its paper handling.
    auto within = [&](ChoiceList list) {
        for (std::string_view choice : list)
            if (choice == canonical) return true;
        return false;
    };
    if (entry == PRINT_SPEED) {
        int method = m_items[PRINT_METHOD].value == "DT" ? PRINT_METHOD_DT : PRINT_METHOD_TT;
        return within(SpeedList(m_model, method));
    }
    if (entry == FUNCTION_SELECT) return within(FunctionSelectList(m_model));
    return true;
}

bool PrinterConfig::applyValue(int entry, std::string_view upperName,
                               const std::vector<std::string_view>& fields) {
    SimItem& item = m_items[entry];
    std::string_view first = fields.empty() ? std::string_view{} : fields[0];
    switch (m_kind[entry]) {
        case ValueKind::Word: {
            std::string word;
            if (!acceptWord(entry, first, word)) return false;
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
                    if (item.value == "ZPL2") item.value = "DM4";
                    return true;
                }
                return false;
            }
            std::string word;
            if (!acceptWord(entry, first, word)) return false;
            item.value = word;
            return true;
        }
        case ValueKind::Length: {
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
            return NormaliseAddress(joined, m_kind[entry] == ValueKind::Address4 ? 4 : 16, item.value);
        }
        case ValueKind::HeadCheck:
            if (fields.size() < 2 || Upper(fields[0]) != "DOT" || !PrintableText(fields[1])) return false;
            item.value = std::string(fields[1]);
            return true;
        case ValueKind::UsbSerial:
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

bool PrinterConfig::applyLine(std::string_view line) {
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    std::string name = Upper(Trim(line.substr(0, colon)));
    std::vector<std::string_view> fields = ValueFields(line.substr(colon + 1));

    int entry = -1;
    if (name == "MACHINE EMULATION CODE")
        entry = EMULATION_SELECT;
    else if (name == "DOUBLE HEAT")
        entry = DOUBLE_HEAT_MENU;
    else if (name == "SERIAL NUMBER")
        entry = USB_SERIAL_NUMBER;
    else
        entry = entryNamed(name);
    if (entry < 0 || !m_enabled[entry]) return false;
    return applyValue(entry, name, fields);
}

void PrinterConfig::appendEntry(int entry, std::string& out) const {
    const SimItem& item = m_items[entry];
    auto line = [&out](std::string_view name, std::string_view value) {
        out.append(name).append("\t:\t").append(value);
    };
    std::string_view name = listingName(entry);
    switch (m_kind[entry]) {
        case ValueKind::Emulation:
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
            out += ENTRY_DEFINITIONS[entry].fixedUnit;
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

std::string PrinterConfig::listingLines(ListingScope scope) const {
    int first = scope == ListingScope::Advanced ? STANDARD_ENTRY_COUNT : 0;
    int last = scope == ListingScope::Standard ? STANDARD_ENTRY_COUNT : ENTRY_COUNT;
    std::string out;
    for (int entry = first; entry < last; ++entry)
        if (m_enabled[entry]) appendEntry(entry, out);
    out.append("MAC ADDRESS\t:\t").append(SIM_MAC_ADDRESS).append("\r\n");
    return out;
}

}  // namespace corvane::sim
