/*
 * Maps a model name to a model through its list position; an unmatched name gives the same result
 * as the first entry.
 */
#include "pages/CurrentModel.h"

namespace corvane {

PrinterModel CurrentModel(std::string_view modelName, const std::vector<std::string>& modelNames,
                          UiLanguage language) {
    for (size_t i = 0; i < modelNames.size(); ++i)
        if (modelNames[i] == modelName) return ModelAtListPosition(static_cast<int>(i), language);
    return 0;
}

}  // namespace corvane
