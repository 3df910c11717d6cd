#pragma once
// The simulated printer's configuration: one value per item its model has, starting from
// the factory values of its own item table (PrinterItems.h). It reads configuration lines
// with its own small reader and writes its listing in its own words; it shares no tables,
// parsing or writing code with the application, so a fault on either side shows in a round
// trip.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "PrinterItems.h"

namespace corvane::sim {

enum class ListingScope { Standard, Advanced, All };

struct SimItem {
    std::string value;
    std::string unit;  // "INCH"/"MM" for lengths; ON/OFF for the USB serial number
};

class PrinterConfig {
public:
    explicit PrinterConfig(int model);

    int Model() const { return m_model; }
    bool Enabled(int entry) const { return m_enabled[entry]; }
    ValueKind Kind(int entry) const { return PRINTER_ITEMS[entry].kind; }
    const SimItem& Item(int entry) const { return m_items[entry]; }

    // Applies one configuration line (without its line end). Answers false when the line
    // names nothing this model has or carries a value the printer does not take; the
    // configuration is then unchanged.
    bool ApplyLine(std::string_view line);

    // From now on a line naming `name` (any case) is answered as taken but changes nothing.
    void IgnoreItem(std::string_view name);

    // The item lines of a listing, each ended by CR LF: one per enabled item of the scope
    // in listing order, then the "MAC ADDRESS" line.
    std::string ListingLines(ListingScope scope) const;

    // The name this printer uses for an item in its listing.
    std::string_view ListingName(int entry) const;

private:
    bool ApplyValue(int entry, std::string_view name, const std::vector<std::string_view>& fields);
    bool AcceptWord(int entry, std::string_view word, std::string& canonical) const;
    int EntryNamed(std::string_view upperName) const;
    void AppendEntry(int entry, std::string& out) const;

    int m_model;
    std::string m_ignoredName;  // upper case; empty: none
    std::array<bool, PRINTER_ITEM_COUNT> m_enabled{};
    std::array<SimItem, PRINTER_ITEM_COUNT> m_items{};
};

// The printer's MAC address line value; the application ignores the line.
constexpr std::string_view SIM_MAC_ADDRESS = "00:80:92:5A:11:E7";

}  // namespace corvane::sim
