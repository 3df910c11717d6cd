#pragma once
// The Information page: the printer's serial number and its print, service and cut counters,
// read only. The values stay as last shown until the next information Receive.

#include <array>
#include <string>
#include <string_view>

#include "model/ConfigCatalogue.h"

namespace corvane {

// clang-format off
constexpr std::array<std::string_view, INFORMATION_ITEM_COUNT> INFORMATION_CAPTIONS = {
    "Serial Number : ", "Print Counter : ", "Service Counter : ", "Cut Counter : "};

class InformationPage {
public:
    // Serial number, print counter, service counter, cut counter; empty until shown.
    const std::array<std::string, INFORMATION_ITEM_COUNT>& Values() const { return m_values; }

    // Takes the values of information items 139 to 142. Always succeeds.
    bool ShowInformation(const ConfigCatalogue& catalogue);

private:
    std::array<std::string, INFORMATION_ITEM_COUNT> m_values{};
};
// clang-format on

}  // namespace corvane
