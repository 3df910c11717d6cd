#pragma once
// The texts of every list box of the Standard and Advanced pages, numbered in the order in
// which each page fills its list boxes, and the lists the pages swap in at run time for
// some models and for the interface language.

#include <array>
#include <span>
#include <string_view>

#include "model/PrinterModel.h"

namespace corvane {

using ChoiceList = std::span<const std::string_view>;

constexpr int STANDARD_LIST_COUNT = 61;
constexpr int ADVANCED_LIST_COUNT = 16;

// List position = index. Standard list 14 is the symbol-set list (SYMBOL_SETS).
extern const std::array<ChoiceList, STANDARD_LIST_COUNT> STANDARD_CHOICE_LISTS;
extern const std::array<ChoiceList, ADVANCED_LIST_COUNT> ADVANCED_CHOICE_LISTS;

// Standard list numbers of the lists replaced at run time.
constexpr int PRINT_SPEED_LIST = 1;
constexpr int SYMBOL_SET_LIST = 14;
constexpr int EMULATION_SELECT_LIST = 26;
constexpr int FUNCTION_SELECT_LIST = 31;
// Advanced list number of "RIBBON END DETECTION".
constexpr int RIBBON_END_DETECTION_LIST = 9;

// "PRINT METHOD" list positions (also its printer codes).
constexpr int PRINT_METHOD_TT = 0;
constexpr int PRINT_METHOD_DT = 1;

// "ZPL2", "DM4", "DMI", "DPP" in English; the plain "DM4", "DMI", "DPP" in Japanese.
ChoiceList EmulationSelectList(UiLanguage language);

// The print speeds offered: "2 IPS".."10 IPS" on models 6, 7; on models 4, 5 "2 IPS".."4 IPS"
// with TT and up to "6 IPS" otherwise; on models 10, 11 up to "6 IPS" with TT and up to
// "8 IPS" otherwise; "2 IPS".."6 IPS" on all other models whatever the method.
ChoiceList SpeedList(PrinterModel model, int printMethodIndex);

// The speed list a model change leaves: as SpeedList with the print method "TT".
ChoiceList SpeedListAfterModelChange(PrinterModel model);

// "OFF", "TEAR", "PEEL ON", "CUT ON", and "REWIND" on models 6 and 7.
ChoiceList FunctionSelectList(PrinterModel model);

// "QUICK", "NORMAL", "SLOW" on models 4, 5, 8, 9; "NORMAL", "SLOW" on all others.
ChoiceList RibbonEndDetectionList(PrinterModel model);

// The list a Standard list box shows for a model after a model change and a restore, in the
// given interface language (speed list as SpeedListAfterModelChange).
ChoiceList StandardListFor(int listNumber, PrinterModel model, UiLanguage language);
// The same for the Advanced page.
ChoiceList AdvancedListFor(int listNumber, PrinterModel model);

}  // namespace corvane
