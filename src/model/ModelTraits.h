#pragma once
// What sets one printer model apart from the others. Code asks the model's traits a question
// ("does it have the rewinder?") instead of testing model numbers, so that each per-model fact
// is written down once, in the table beside the model list.

#include <cstdint>

#include "model/PrinterModel.h"

namespace corvane {

// Which "RIBBON END DETECTION" choices a model has, and how its codes map onto them.
enum class RibbonEndChoices : uint8_t {
    NormalSlow,         // "NORMAL", "SLOW": the code is the position; codes above 1 show as 0
    QuickNormalSlow,    // "QUICK", "NORMAL", "SLOW": the code is the position
    NormalSlowNoQuick,  // "NORMAL", "SLOW": the position is the code minus 1; "QUICK" is invalid
};

// One model's traits, written by name; what a model's row does not name it does not have.
struct ModelTraits {
    bool zebraEmulation = false;        // the family running its Zebra emulation (the odd models)
    bool lcdStandby = false;            // "STANDBY MODE" goes by "LCD STANDBY" ("LCD Standby" on the page)
    bool ignoresLanguageFlags = false;  // rows hidden in one interface language stay enabled
    bool wideHead = false;              // head-check positions up to 1344 dots (1984 at 300 dpi)
    bool rewinder = false;              // "FUNCTION SELECT" offers "REWIND", with a longer paper position
    bool fixedSensorPairs = false;      // the sensor readings land in the "Fix …" items 95, 96, 106, 107
    bool laterCalLevels = false;        // the "ADJ … CAL LEVEL" readings land in items 119 to 121
    bool fixReflectItems = false;       // items 96 and 107 also go by "FIX REFLECT SENSOR POSITION" and
                                        // "FIX REFLECT SENSOR"
    RibbonEndChoices ribbonEndChoices = RibbonEndChoices::NormalSlow;
    uint8_t speedsTT = 5;  // print speeds offered from "2 IPS" on with "TT", and with "DT"
    uint8_t speedsDT = 5;
};

// The traits of a model; a number outside 0..11 has none of the special ones.
const ModelTraits& TraitsOf(PrinterModel model);

// Whether the speeds a model offers depend on its print method.
inline bool SpeedsFollowPrintMethod(PrinterModel model) {
    return TraitsOf(model).speedsTT != TraitsOf(model).speedsDT;
}

}  // namespace corvane
