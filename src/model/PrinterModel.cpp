/*
 * Builds model names and converts between model numbers and positions in the model list, whose
 * Japanese form leaves out the odd models. The list builder and both converters must agree on the
 * step of 2, or a chosen position would stand for another model than its text shows.
 */
#include "model/PrinterModel.h"

#include <array>

namespace corvane {

namespace {
constexpr std::array<std::string_view, MODEL_COUNT / 2> FAMILY_NAMES = {"LP-100", "LP-200", "LP-300",
                                                                        "LP-400", "LP-350", "LP-500"};
constexpr std::string_view EMULATION_SUFFIX = "Z (Zebra\u00AE Emulation)";
}  // namespace

UiLanguage LanguageFromNumber(uint16_t languageNumber) {
    return languageNumber == JAPANESE_LANGUAGE_NUMBER ? UiLanguage::Japanese : UiLanguage::English;
}

std::string ModelName(PrinterModel model) {
    // Halving drops the parity, so 6 and 7 both take index 3, "LP-400"; at() throws for a model of
    // 12 or more.
    std::string name(FAMILY_NAMES.at(static_cast<size_t>(model / 2)));
    if (model % 2 == 1) name += EMULATION_SUFFIX;
    return name;
}

std::vector<std::string> ModelListNames(UiLanguage language) {
    std::vector<std::string> names;
    const int step = language == UiLanguage::Japanese ? 2 : 1;
    for (PrinterModel model = 0; model < MODEL_COUNT; model += step) names.push_back(ModelName(model));
    return names;
}

PrinterModel ModelAtListPosition(int position, UiLanguage language) {
    return language == UiLanguage::Japanese ? position * 2 : position;
}

std::optional<int> ListPositionOfModel(PrinterModel model, UiLanguage language) {
    if (model < 0 || model >= MODEL_COUNT) return std::nullopt;
    if (language == UiLanguage::English) return model;
    // Odd models have no Japanese entry, while model 8 is found at position 4.
    if (model % 2 != 0) return std::nullopt;
    return model / 2;
}

}  // namespace corvane
