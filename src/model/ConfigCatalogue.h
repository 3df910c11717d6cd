#pragma once
// The configuration catalogue: the command vocabulary and the state of every item.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/EntryNumbers.h"
#include "model/PrinterModel.h"

namespace corvane {

constexpr int ENTRY_COUNT = 139;
constexpr int STANDARD_ENTRY_COUNT = 93;
constexpr int ITEM_COUNT = 143;
// Items 139..142: serial number, print counter, service counter, cut counter.
constexpr int FIRST_INFORMATION_ITEM = 139;
constexpr int INFORMATION_ITEM_COUNT = 4;

// Texts are bytes in the printer's code page (Latin-1): what the wire and the files carry.
struct ConfigItem {
    int32_t selected = 0;
    std::string value;
    std::string unit;
    int32_t invalid = 0;
    int32_t choiceIndex = 0;
    int32_t unitIndex = 0;
};

struct CatalogueEntry {
    ConfigItem* item = nullptr;  // not owning: always the item of the same index
    std::string name;
    std::string fixedUnit;
};

struct EntryDefinition {
    EntryNumber entry;  // the row's own number, so that a row out of place cannot go unnoticed
    std::string_view name;
    std::string_view fixedUnit;
    std::string_view label;  // English caption of the item's check box
};

extern const std::array<EntryDefinition, ENTRY_COUNT> ENTRY_DEFINITIONS;
static_assert(PRINT_PREFERENCE_ENTRY + 1 == ENTRY_COUNT &&
              EAP_ANONYMOUS_NAME_ENTRY + 1 == STANDARD_ENTRY_COUNT);

// The English check box caption of an entry's row, the same on both pages.
std::string_view EntryLabel(int entry);

class ConfigCatalogue {
public:
    ConfigCatalogue();
    ConfigCatalogue(const ConfigCatalogue& other);
    ConfigCatalogue& operator=(const ConfigCatalogue& other);

    // Empties the text and resets selection, value, unit and invalid of the 139 entries'
    // items; list positions, the model, the unrecognised line and the information items stay.
    void Clear();

    std::string text;
    std::string unrecognisedLineNumber;
    std::string unrecognisedLineText;
    PrinterModel model = 0;
    std::array<ConfigItem, ITEM_COUNT> items{};
    std::array<CatalogueEntry, ENTRY_COUNT> entries{};

private:
    void BindEntries();
};

// 139 when the Advanced set is unlocked (exactly 1), else the Standard 93.
int EntryCount(int32_t advancedEnabled);

}  // namespace corvane
