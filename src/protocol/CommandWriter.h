#pragma once
// The configuration command, the requests and the transmission frame.

#include <cstdint>
#include <string>

#include "model/ConfigCatalogue.h"
#include "protocol/WireConstants.h"

namespace corvane {

// What the writer reads besides the catalogue.
struct WriterContext {
    int32_t advancedEnabled = 0;  // g_advancedEnabled
    UiLanguage language = UiLanguage::English;
};

// The name the command gives an ordinary entry on `model`: the entry's name, except that in
// the Japanese interface two Advanced items go by their "FIX" names on the model that has
// them, and the standby item by "LCD STANDBY" on the models that call it so.
std::string_view CommandName(PrinterModel model, int entry, UiLanguage language);

// Appends the command for the selected items to catalogue.text (callers empty it first).
void WriteConfiguration(ConfigCatalogue& catalogue, const WriterContext& context);

// Replaces catalogue.text with the request of `scope`.
void WriteRequest(ConfigCatalogue& catalogue, int32_t scope);

// COMMAND_PREFIX followed by the text; the text is already in the printer's code page.
std::string Frame(const std::string& text);

}  // namespace corvane
