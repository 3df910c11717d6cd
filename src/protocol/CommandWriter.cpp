/*
 * Builds the text that goes to the printer in catalogue.text, either a command made of the
 * selected items or a request for data. WriteConfiguration appends to that text while WriteRequest
 * clears it first, so only the former depends on what the text held before. Frame makes the bytes
 * to transmit from a copy, which leaves the catalogue's text without a prefix, the form that
 * ListingParser reads in check mode.
 */
#include "protocol/CommandWriter.h"

#include "model/ModelTraits.h"
#include "protocol/WireConstants.h"

namespace corvane {

namespace {

void WriteLine(std::string& text, std::string_view name, std::string_view value) {
    text.append(name).append(ITEM_SEPARATOR).append(value).append(LINE_END);
}

}  // namespace

// `entry` must be a valid index into ENTRY_DEFINITIONS. The names that depend on model and
// language are tried first, because the table's own name would otherwise win.
std::string_view CommandName(PrinterModel model, int entry, UiLanguage language) {
    if (language == UiLanguage::Japanese && TraitsOf(model).fixReflectItems) {
        if (entry == FIX_REFLECT_SENSOR_POSITION_ENTRY) return "FIX REFLECT SENSOR POSITION";
        if (entry == FIX_REFLECT_SENSOR_ENTRY) return "FIX REFLECT SENSOR";
    }
    if (entry == STANDBY_MODE_ENTRY) return TraitsOf(model).lcdStandby ? "LCD STANDBY" : "STANDBY MODE";
    return ENTRY_DEFINITIONS[static_cast<size_t>(entry)].name;
}

void WriteConfiguration(ConfigCatalogue& catalogue, const WriterContext& context) {
    std::string& text = catalogue.text;
    const int count = EntryCount(context.advancedEnabled);
    for (int k = 0; k < count; ++k) {
        const CatalogueEntry& entry = catalogue.entries[k];
        const ConfigItem& item = *entry.item;
        if (item.selected != 1) continue;

        // In the Japanese interface this entry takes the ordinary line at the end of the chain.
        // Elsewhere "ZPL2" is expressed by the machine code alone, and other values need both
        // lines.
        if (k == EMULATION_SELECT_ENTRY && context.language != UiLanguage::Japanese) {
            if (item.value == "ZPL2") {
                WriteLine(text, "MACHINE EMULATION CODE", "CODE_ZEBRA");
            } else {
                WriteLine(text, "MACHINE EMULATION CODE", "CODE_ORVANTE");
                WriteLine(text, entry.name, item.value);
            }
        } else if (k == DOUBLE_HEAT_MENU_ENTRY) {
            // On reading back, only "DOUBLE HEAT" reaches the item; ENUMERATION_ROUTES gives
            // "DOUBLE HEAT MENU" no entry.
            WriteLine(text, "DOUBLE HEAT MENU", item.value);
            WriteLine(text, "DOUBLE HEAT", item.value);
        } else if (k == HEAD_CHECK_START_POS_ENTRY || k == HEAD_CHECK_STOP_POS_ENTRY) {
            // The unit stands before the value here, whereas the ordinary line puts it behind.
            text.append(entry.name).append(ITEM_SEPARATOR).append(entry.fixedUnit).append("\t");
            text.append(item.value).append(LINE_END);
        } else if (k == USB_SERIAL_NUMBER_ENTRY) {
            // One item carries both numbers, the USB one in its unit text.
            WriteLine(text, "USB SERIAL NUMBER", item.unit);
            WriteLine(text, "SERIAL NUMBER", item.value);
        } else if (k == STANDBY_MODE_ENTRY) {
            WriteLine(text, CommandName(catalogue.model, k, context.language), item.value);
        } else {
            text.append(CommandName(catalogue.model, k, context.language))
                .append(ITEM_SEPARATOR)
                .append(item.value);
            // Only the item's own unit gets a tab in front; fixedUnit is joined on as it stands.
            if (!item.unit.empty()) text.append("\t").append(item.unit);
            text.append(entry.fixedUnit).append(LINE_END);
        }
    }
    text.append(END_LINE);
}

void WriteRequest(ConfigCatalogue& catalogue, int32_t scope) {
    std::string& text = catalogue.text;
    text.clear();
    // This request already ends with its own "EXIT" line, so it returns before END_LINE is added.
    if (scope == SCOPE_INFORMATION) {
        text.append(INFORMATION_REQUEST);
        return;
    }
    text.append(CONFIG_REQUEST_NAME).append(ITEM_SEPARATOR);
    switch (scope) {
        case SCOPE_STANDARD: text.append("STANDARD"); break;
        case SCOPE_ADVANCED: text.append("ADVANCED"); break;
        case SCOPE_ALL: text.append("ALL"); break;
        default: break;
    }
    text.append(LINE_END).append(END_LINE);
}

std::string Frame(const std::string& text) {
    std::string bytes(COMMAND_PREFIX);
    bytes += text;
    return bytes;
}

}  // namespace corvane
