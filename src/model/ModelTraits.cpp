#include "model/ModelTraits.h"

#include "model/PerModel.h"

namespace corvane {

namespace {

using enum RibbonEndChoices;

// One row for each model, in model order.
// clang-format off
constexpr PerModel<ModelTraits> MODEL_TRAITS = ByModel<ModelTraits>({
    {.fixReflectItems = true, .ribbonEndChoices = NormalSlow, .speedsTT = 5, .speedsDT = 5},  // 0 LP-100
    {.zebraEmulation = true, .ribbonEndChoices = NormalSlow, .speedsTT = 5, .speedsDT = 5},  // 1 LP-100Z
    {.ribbonEndChoices = NormalSlow, .speedsTT = 5, .speedsDT = 5},  // 2 LP-200
    {.zebraEmulation = true, .ribbonEndChoices = NormalSlow, .speedsTT = 5, .speedsDT = 5},  // 3 LP-200Z
    {.ribbonEndChoices = QuickNormalSlow, .speedsTT = 3, .speedsDT = 5},  // 4 LP-300
    {.zebraEmulation = true, .ribbonEndChoices = QuickNormalSlow, .speedsTT = 3, .speedsDT = 5},  // 5 LP-300Z
    {.rewinder = true, .fixedSensorPairs = true, .laterCalLevels = true, .ribbonEndChoices = NormalSlowNoQuick, .speedsTT = 9, .speedsDT = 9},  // 6 LP-400
    {.zebraEmulation = true, .rewinder = true, .fixedSensorPairs = true, .laterCalLevels = true, .ribbonEndChoices = NormalSlowNoQuick, .speedsTT = 9, .speedsDT = 9},  // 7 LP-400Z
    {.wideHead = true, .ribbonEndChoices = QuickNormalSlow, .speedsTT = 5, .speedsDT = 5},  // 8 LP-350
    {.zebraEmulation = true, .wideHead = true, .ribbonEndChoices = QuickNormalSlow, .speedsTT = 5, .speedsDT = 5},  // 9 LP-350Z
    {.lcdStandby = true, .ignoresLanguageFlags = true, .laterCalLevels = true, .ribbonEndChoices = NormalSlowNoQuick, .speedsTT = 5, .speedsDT = 7},  // 10 LP-500
    {.zebraEmulation = true, .lcdStandby = true, .ignoresLanguageFlags = true, .laterCalLevels = true, .ribbonEndChoices = NormalSlowNoQuick, .speedsTT = 5, .speedsDT = 7},  // 11 LP-500Z
});
// clang-format on

constexpr ModelTraits NO_TRAITS{};

}  // namespace

const ModelTraits& TraitsOf(PrinterModel model) {
    if (model < 0 || model >= MODEL_COUNT) return NO_TRAITS;
    return MODEL_TRAITS[static_cast<size_t>(model)];
}

}  // namespace corvane
