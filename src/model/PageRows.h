#pragma once
// The rows of the Standard and Advanced pages: which controls each row has and the fixed
// per-model data (availability, defaults, up-down range, language flags). Pure data.

#include <array>
#include <cstdint>
#include <string_view>

#include "base/FixedText.h"
#include "model/PerModel.h"
#include "model/PrinterModel.h"
#include "model/RowPlacement.h"

namespace corvane {

constexpr int STANDARD_ROW_COUNT = 93;
constexpr int ADVANCED_ROW_COUNT = 46;

// A row's list box is absent.
constexpr int8_t NO_LIST = -1;

// The rows' texts are held in the rows (the tables hold no pointers). The longest default
// text is an IPv6 address in group form.
using RowText = FixedText<39>;
using UnitLabelText = FixedText<7>;

// A row's edit box text per model, each distinct text held once: a row has at most two besides
// the empty one, where twelve full texts took three quarters of the row tables.
class ModelTexts {
public:
    constexpr ModelTexts() = default;
    // A row with a third distinct text stops the build.
    consteval ModelTexts(const PerModel<RowText>& texts) {
        for (size_t m = 0; m < texts.size(); ++m) {
            if (texts[m].size() == 0) continue;
            size_t k = 0;
            while (k < m_held && m_texts[k].View() != texts[m].View()) ++k;
            if (k == m_held) {
                if (m_held == m_texts.size())
                    throw "more distinct default texts in a row than ModelTexts holds";
                m_texts[m_held++] = texts[m];
            }
            m_which[m] = static_cast<uint8_t>(k + 1);
        }
    }
    constexpr const RowText& operator[](size_t model) const {
        return m_which[model] == 0 ? NONE : m_texts[m_which[model] - 1];
    }

private:
    static constexpr RowText NONE{};
    std::array<RowText, 2> m_texts{};
    PerModel<uint8_t> m_which{};  // 0: the empty text, k: m_texts[k - 1]
    uint8_t m_held = 0;
};

// Which item field the value list box's selection goes into on collect.
enum class ListTarget : uint8_t {
    Value,      // the entry's text into `value` (shown from `choiceIndex`)
    UnitIndex,  // the selected index into `unitIndex` (head-check resolution)
    Unit,       // the entry's text into `unit` (USB serial number ON/OFF)
};

// One row, written by field name; a field a row does not name has the value written here.
struct PageRow {
    int16_t entry = 0;  // catalogue entry (and item) the row shows
    // Controls. Every row has exactly one main value control; Advanced rows 36, 37 (list box
    // + edit box + up-down) and 41 (list box + edit box) are the exceptions with two.
    int8_t valueList = NO_LIST;  // number of the page's choice list its value list box shows
    int8_t unitList = NO_LIST;   // number of the page's choice list its unit list box shows
    bool upDown = false;         // an up-down control attached to the edit box
    bool editBox = false;
    bool ipv6GroupForm = false;  // edit text converted between group and byte form (IPv6 rows)
    bool masked = false;         // edit text shown masked (keys, pass phrase, password)
    bool ipAddressBox = false;
    ListTarget listTarget = ListTarget::Value;
    int16_t textLimit = 0;           // edit box text limit in characters; 0 without edit box
    UnitLabelText fixedUnitLabel{};  // static unit text beside the edit box ("DOTS", "V", …)
    // Model data.
    int32_t unitDefault = 0;   // unit list position restored (0, "INCH")
    int32_t rangeMinimum = 0;  // up-down range; both 0 without up-down
    int32_t rangeMaximum = 0;
    PerModel<int32_t> defaultChoice{};  // value list position restored, per model
    ModelTexts defaultText{};           // edit box text restored, per model
    ModelSet available;                 // the models that support the item
    int32_t offInEnglishUi = 0;
    int32_t offInJapaneseUi = 0;
    RowPlacement placement;  // where the row stands on its page
};

extern const std::array<PageRow, STANDARD_ROW_COUNT> StandardRows;
extern const std::array<PageRow, ADVANCED_ROW_COUNT> AdvancedRows;

// The row showing a catalogue entry: Standard rows for entries 0..92, Advanced rows for
// 93..138; -1 for anything else.
int StandardRowOfEntry(int entry);
int AdvancedRowOfEntry(int entry);

// Row enabled for model m: available[m], then switched off again by the flag of the
// interface language, except on models 10 and 11, which ignore the language flags.
bool RowEnabled(const PageRow& row, PrinterModel model, UiLanguage language);

// The check box caption for a model: the entry's label, except that the standby row reads
// "LCD Standby" on the models that call the item so. The page texts are English in either
// interface language, so the caption takes none.
std::string_view CheckBoxLabel(const PageRow& row, PrinterModel model);

// A default the same on every model: a list position, an edit text.
constexpr PerModel<int32_t> EveryModelChoice(int32_t position) {
    PerModel<int32_t> all{};
    all.fill(position);
    return all;
}
consteval PerModel<RowText> EveryModelText(std::string_view text) {
    PerModel<RowText> all{};
    all.fill(RowText(text));
    return all;
}

// Rows of the Standard page that the page rebuilds at run time.
constexpr int PRINT_SPEED_ROW = 1;
constexpr int PRINT_METHOD_ROW = 4;
constexpr int STANDBY_MODE_ROW = 28;
constexpr int EMULATION_SELECT_ROW = 33;
constexpr int FUNCTION_SELECT_ROW = 38;
constexpr int IPV6_ADDRESS_ROW = 62;
constexpr int IPV6_GATEWAY_ROW = 64;

// Rows of the Advanced page with model-dependent lists or ranges.
constexpr int HEAD_CHECK_START_ROW = 36;
constexpr int HEAD_CHECK_STOP_ROW = 37;
constexpr int RIBBON_END_DETECTION_ROW = 38;
constexpr int USB_SERIAL_NUMBER_ROW = 41;

// Upper bound of a head-check position for the chosen resolution (0 "203dpi", any other
// "300dpi"): 848 / 1264, on models 8 and 9 1344 / 1984.
int32_t HeadCheckMaximum(PrinterModel model, int32_t resolutionIndex);

// The up-down range maximum a restore gives a row: the row's own maximum, except the
// head-check rows on models 8 and 9 (1344).
int32_t RestoredRangeMaximum(const PageRow& row, PrinterModel model);

}  // namespace corvane
