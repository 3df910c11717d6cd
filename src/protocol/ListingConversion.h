#pragma once
// Turns what one parse recorded into the catalogue items: selection, value texts in their
// output forms, list positions, units and invalid flags, with every per-model target and check.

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

}  // namespace corvane
