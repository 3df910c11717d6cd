#pragma once
// The printer model the pages work with, from the model name the main window keeps.

#include <string>
#include <string_view>
#include <vector>

#include "model/PrinterModel.h"

namespace corvane {

// The position of the first name in `modelNames` equal to `modelName` (exactly, case
// included), doubled in the Japanese interface, whose list holds the native models only;
// 0 when no name matches.
PrinterModel CurrentModel(std::string_view modelName, const std::vector<std::string>& modelNames,
                          UiLanguage language);

}  // namespace corvane
