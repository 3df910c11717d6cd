/*
 * Copies a run of consecutive catalogue items into the page, replacing whatever it showed before.
 */
#include "pages/InformationPage.h"

namespace corvane {

bool InformationPage::ShowInformation(const ConfigCatalogue& catalogue) {
    for (size_t k = 0; k < m_values.size(); ++k)
        m_values[k] = catalogue.items[FIRST_INFORMATION_ITEM + k].value;
    return true;
}

}  // namespace corvane
