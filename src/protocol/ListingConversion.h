#pragma once
// Turns what one parse recorded into the catalogue items: selection, value texts in their
// output forms, list positions, units and invalid flags, with every per-model target and check.

#include <string_view>
#include <vector>

#include "model/ConfigCatalogue.h"
#include "protocol/SettingsImage.h"

namespace corvane {

// The enumerations, in table order. The per-model checks may raise an enumeration's invalid
// flag in `states`.
void ConvertEnumerations(const SettingsImage& image, EnumerationStates& states, ConfigCatalogue& catalogue,
                         ParseMode mode, UiLanguage language);

// The value rules, in table order.
void ConvertValueRules(const SettingsImage& image, const RuleStates& states, ConfigCatalogue& catalogue,
                       ParseMode mode);

// The catalogue entry an enumeration writes, or -1 ("DOUBLE HEAT MENU").
int EnumerationTarget(int enumerationIndex);

// What the models with an LCD call "STANDBY MODE" in their listings.
constexpr std::string_view LCD_STANDBY_NAME = "LCD STANDBY";

// The names whose lines read into catalogue entry `entry` on `model`: the entry's own name
// first, then those of the enumerations and value rules that write it under another one
// ("MACHINE EMULATION CODE", "SERIAL NUMBER", "LCD STANDBY", ...).
std::vector<std::string_view> NamesReadingInto(int entry, PrinterModel model);

}  // namespace corvane
