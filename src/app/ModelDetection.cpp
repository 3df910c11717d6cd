#include "app/ModelDetection.h"

#include <array>
#include <set>
#include <string>

#include "base/TextHelpers.h"
#include "model/ConfigCatalogue.h"
#include "model/PageRows.h"
#include "protocol/CommandWriter.h"
#include "protocol/WireConstants.h"

namespace corvane {

namespace {

using NameSet = std::set<std::string>;

const PageRow& RowOfEntry(int entry) {
    return entry < STANDARD_ENTRY_COUNT ? StandardRows[static_cast<size_t>(StandardRowOfEntry(entry))]
                                        : AdvancedRows[static_cast<size_t>(AdvancedRowOfEntry(entry))];
}

bool InScope(int entry, int32_t scope) {
    if (scope == SCOPE_STANDARD) return entry < STANDARD_ENTRY_COUNT;
    if (scope == SCOPE_ADVANCED) return entry >= STANDARD_ENTRY_COUNT;
    return true;
}

// The name the model lists an item under.
std::string ListedName(PrinterModel model, int entry) {
    return std::string(CommandName(model, entry, UiLanguage::English));
}

// A listed name, its second form folded onto the first: the model that has the "FIX REFLECT"
// items may list them under either.
std::string FoldedName(std::string name) {
    if (name == "FIX REFLECT SENSOR POSITION") return "REFLECT SENSOR POSITION";
    if (name == "FIX REFLECT SENSOR") return "REFLECT SENSOR";
    return name;
}

// The items of the model in the scope by name. The emulation item is left out: in Zebra
// emulation its own line is not listed at all, only the emulation code.
NameSet ModelNames(PrinterModel model, int32_t scope) {
    NameSet names;
    for (int entry = 0; entry < ENTRY_COUNT; ++entry) {
        if (entry == EMULATION_SELECT_ENTRY || !InScope(entry, scope)) continue;
        if (RowOfEntry(entry).available[static_cast<size_t>(model)] == 1)
            names.insert(ListedName(model, entry));
    }
    return names;
}

NameSet ListingNames(std::string_view listing) {
    NameSet names;
    for (const std::string& line : SplitText(listing, "\n")) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        names.insert(
            FoldedName(ToUpperAscii(std::string(TrimBlanks(std::string_view(line).substr(0, colon))))));
    }
    return names;
}

}  // namespace

std::vector<PrinterModel> ModelsMatchingListing(std::string_view listing, int32_t scope) {
    std::array<NameSet, MODEL_COUNT> modelNames;
    NameSet known;
    for (PrinterModel model = 0; model < MODEL_COUNT; ++model) {
        NameSet& names = modelNames[static_cast<size_t>(model)];
        names = ModelNames(model, scope);
        known.insert(names.begin(), names.end());
    }
    NameSet listed;
    for (const std::string& name : ListingNames(listing)) {
        if (known.count(name)) listed.insert(name);
    }
    std::vector<PrinterModel> matching;
    for (PrinterModel model = 0; model < MODEL_COUNT; ++model) {
        if (modelNames[static_cast<size_t>(model)] == listed) matching.push_back(model);
    }
    return matching;
}

}  // namespace corvane
