#pragma once
// Printer models, the interface language and the model list of the model combo box.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// 0..11: even values are the native families, each odd value the family before it in
// Zebra emulation.
using PrinterModel = int32_t;
constexpr int MODEL_COUNT = 12;

enum class UiLanguage { English, Japanese };

// m_language 17 (the primary language number of Japanese) picks the Japanese interface.
constexpr uint16_t JAPANESE_LANGUAGE_NUMBER = 17;
UiLanguage LanguageFromNumber(uint16_t languageNumber);

// English name of a model in UTF-8: "LP-100", "LP-100Z (Zebra® Emulation)", …
std::string ModelName(PrinterModel model);

// The names the model list offers, in list order: 12 in English, the 6 native families in
// Japanese.
std::vector<std::string> ModelListNames(UiLanguage language);

// The model that list position `position` stands for: the position itself in English,
// twice it in Japanese.
PrinterModel ModelAtListPosition(int position, UiLanguage language);

// The list position of a model, or nothing when the list does not show it.
std::optional<int> ListPositionOfModel(PrinterModel model, UiLanguage language);

}  // namespace corvane
