#include "model/ModelTraits.h"

#include <array>

namespace corvane {

namespace {

using enum RibbonEndChoices;

// Columns: Zebra emulation, LCD standby, ignores language flags, wide head, rewinder, fixed
// sensor pairs, later cal levels, FIX REFLECT items, ribbon end choices, speeds TT, speeds DT.
// clang-format off
constexpr std::array<ModelTraits, MODEL_COUNT> MODEL_TRAITS{{
    {false, false, false, false, false, false, false, true,  NormalSlow,        5, 5},  // 0 LP-100
    {true,  false, false, false, false, false, false, false, NormalSlow,        5, 5},  // 1
    {false, false, false, false, false, false, false, false, NormalSlow,        5, 5},  // 2 LP-200
    {true,  false, false, false, false, false, false, false, NormalSlow,        5, 5},  // 3
    {false, false, false, false, false, false, false, false, QuickNormalSlow,   3, 5},  // 4 LP-300
    {true,  false, false, false, false, false, false, false, QuickNormalSlow,   3, 5},  // 5
    {false, false, false, false, true,  true,  true,  false, NormalSlowNoQuick, 9, 9},  // 6 LP-400
    {true,  false, false, false, true,  true,  true,  false, NormalSlowNoQuick, 9, 9},  // 7
    {false, false, false, true,  false, false, false, false, QuickNormalSlow,   5, 5},  // 8 LP-350
    {true,  false, false, true,  false, false, false, false, QuickNormalSlow,   5, 5},  // 9
    {false, true,  true,  false, false, false, true,  false, NormalSlowNoQuick, 5, 7},  // 10 LP-500
    {true,  true,  true,  false, false, false, true,  false, NormalSlowNoQuick, 5, 7},  // 11
}};
// clang-format on

constexpr ModelTraits NO_TRAITS{false, false, false, false, false, false, false, false, NormalSlow, 5, 5};

}  // namespace

const ModelTraits& TraitsOf(PrinterModel model) {
    if (model < 0 || model >= MODEL_COUNT) return NO_TRAITS;
    return MODEL_TRAITS[static_cast<size_t>(model)];
}

}  // namespace corvane
