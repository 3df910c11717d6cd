#pragma once
// The simulated printer's configuration: one value per catalogue entry its model supports,
// starting from the factory defaults of the model tables. It reads configuration lines with
// its own small reader and writes its listing in its own words; it shares no parsing or
// writing code with the application, so a fault on either side shows in a round trip.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/ConfigCatalogue.h"
#include "model/PrinterModel.h"

namespace corvane::sim {

enum class ListingScope { Standard, Advanced, All };

// How a value travels on the wire.
enum class ValueKind {
    Word,       // a word of a fixed set ("4 IPS", "ON")
    Number,     // a number or free text, followed by the entry's fixed unit
    Length,     // a number and "INCH" or "MM"
    Address4,   // four decimal parts joined by ","
    Address6,   // sixteen decimal parts joined by ","
    HeadCheck,  // "DOT", then the number of dots
    UsbSerial,  // "USB SERIAL NUMBER" ON/OFF and a "SERIAL NUMBER" line
    Emulation,  // "MACHINE EMULATION CODE" and, for the native ones, "EMULATION SELECT"
};

struct SimItem {
    std::string value;
    std::string unit;  // "INCH"/"MM" for lengths; ON/OFF for the USB serial number
};

class PrinterConfig {
public:
    explicit PrinterConfig(PrinterModel model);

    PrinterModel model() const { return m_model; }
    bool enabled(int entry) const { return m_enabled[entry]; }
    ValueKind kind(int entry) const { return m_kind[entry]; }
    const SimItem& item(int entry) const { return m_items[entry]; }

    // Applies one configuration line (without its line end). Answers false when the line
    // names nothing this model has or carries a value the printer does not take; the
    // configuration is then unchanged.
    bool applyLine(std::string_view line);

    // The item lines of a listing, each ended by CR LF: one per enabled entry of the scope
    // in catalogue order, then the "MAC ADDRESS" line.
    std::string listingLines(ListingScope scope) const;

    // The name this printer uses for an entry in its listing.
    std::string_view listingName(int entry) const;

private:
    bool applyValue(int entry, std::string_view name, const std::vector<std::string_view>& fields);
    bool acceptWord(int entry, std::string_view word, std::string& canonical) const;
    int entryNamed(std::string_view upperName) const;
    void appendEntry(int entry, std::string& out) const;

    PrinterModel m_model;
    std::array<bool, ENTRY_COUNT> m_enabled{};
    std::array<ValueKind, ENTRY_COUNT> m_kind{};
    std::array<SimItem, ENTRY_COUNT> m_items{};
};

// The printer's MAC address line value; the application ignores the line.
constexpr std::string_view SIM_MAC_ADDRESS = "00:80:92:5A:11:E7";

}  // namespace corvane::sim
