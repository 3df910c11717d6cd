#pragma once
// What the simulated printer knows of itself: its items in listing order, on which models
// each exists, its factory value, the words it takes, and the speeds and paper functions of
// each model.
//
// This is the printer's own copy, written down a second time on purpose. The simulator shares
// only the wire constants with the application, none of its catalogue, model tables, lists or
// enumerations: a test that sends to the simulator and reads its listing back can then catch
// a fault in the application's tables (a wrong default, a missing word, an item on the wrong
// model), which a table both sides read would hide.

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>

namespace corvane::sim {

constexpr int PRINTER_MODEL_COUNT = 12;
constexpr int PRINTER_ITEM_COUNT = 139;
constexpr int STANDARD_ITEM_COUNT = 93;  // the items a STANDARD listing holds; ADVANCED the rest

// Items the printer treats in its own way, by their position in its listing.
constexpr int PRINT_SPEED = 1;
constexpr int PRINT_METHOD = 4;
constexpr int EMULATION_SELECT = 33;
constexpr int FUNCTION_SELECT = 38;
constexpr int DOUBLE_HEAT_MENU = 123;
constexpr int USB_SERIAL_NUMBER = 134;

// How a value travels on the wire.
enum class ValueKind {
    Word,       // a word of a fixed set ("4 IPS", "ON")
    Number,     // a number or free text, followed by the item's fixed unit
    Length,     // a number and "INCH" or "MM"
    Address4,   // four decimal parts joined by ","
    Address6,   // sixteen decimal parts joined by ","
    HeadCheck,  // "DOT", then the number of dots
    UsbSerial,  // "USB SERIAL NUMBER" ON/OFF and a "SERIAL NUMBER" line
    Emulation,  // "MACHINE EMULATION CODE" and, for the native ones, "EMULATION SELECT"
};

enum WordCase : bool { ANY_CASE = false, EXACT_CASE = true };

// A name an item goes by on some models instead of its own.
struct ListedAs {
    std::string_view name;
    std::string_view models;
};

struct PrinterItem {
    std::string_view name;
    std::string_view fixedUnit;  // written after a Number value
    ValueKind kind;
    std::string_view models;   // "all", "even", "odd", "none", or numbers and ranges: "0-5 8-11"
    std::string_view factory;  // one value for every model, or "MODELS=VALUE|MODELS=VALUE"
    std::span<const std::string_view> words = {};  // Word and Emulation items: the words taken
    WordCase wordCase = ANY_CASE;
    ListedAs listedAs = {};
};

extern const std::array<PrinterItem, PRINTER_ITEM_COUNT> PRINTER_ITEMS;

using ModelSet = std::bitset<PRINTER_MODEL_COUNT>;
ModelSet ParseModels(std::string_view text);
bool HasModel(std::string_view models, int model);

// The item's factory value on a model; empty where its groups do not name the model.
std::string FactoryValue(const PrinterItem& item, int model);

// The name the item carries in a model's listing.
std::string_view ListedName(const PrinterItem& item, int model);

// "2 IPS" to "10 IPS", and how many of them a model offers for its print method.
std::span<const std::string_view> SpeedWords();
int SpeedCount(int model, bool directThermal);

// Whether "FUNCTION SELECT" takes "REWIND" on a model.
bool HasRewind(int model);

}  // namespace corvane::sim
