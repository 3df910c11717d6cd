/*
 * Turns the serial settings of a connection into list selections and back. OnInitDialog fills the
 * five lists and picks an entry in each from the connection. The window may then move the
 * selections, and OnOK translates the selected texts back into codes in that same connection
 * object. OnInitDialog has to run before OnOK, since the lists start empty with nothing selected.
 */
#include "port/ComSettingsModel.h"

#include <string_view>

#include "base/TextHelpers.h"

namespace corvane {

namespace {
// The order is tied to the switch in OnInitDialog, which selects by position: 38400 is entry 2.
constexpr std::string_view BAUD_ENTRIES[] = {"9600", "19200", "38400", "57600", "115200"};
constexpr std::string_view DATA_BITS_ENTRIES[] = {"7", "8"};
constexpr std::string_view STOP_BITS_ENTRIES[] = {"1", "2"};
constexpr std::string_view PARITY_ENTRIES[] = {"None", "Odd", "Even"};
constexpr std::string_view FLOW_ENTRIES_ENGLISH[] = {"Xon/Xoff", "Hardware", "None"};
constexpr std::string_view FLOW_ENTRIES_JAPANESE[] = {"Xon/Xoff", "ハードウェア", "なし"};
// These positions hold for both language arrays, so their entries must stay in the same order.
constexpr int FLOW_XON = 0;
constexpr int FLOW_HARDWARE = 1;
constexpr int FLOW_NONE = 2;

constexpr std::string_view JAPANESE_TITLE = "COM設定";
constexpr std::string_view JAPANESE_CAPTIONS[] = {"COM設定：",        "ボーレート：", "データビット：",
                                                  "ストップビット：", "パリティ：",   "フロー制御："};

template <size_t N>
void Fill(ComSettingsList& list, const std::string_view (&entries)[N]) {
    list.entries.assign(std::begin(entries), std::end(entries));
}

// Only this entry needs the language in OnOK: "Xon/Xoff" reads the same in both lists, and
// whatever else is selected is stored as "N".
std::string_view HardwareEntry(UiLanguage language) {
    return language == UiLanguage::Japanese ? FLOW_ENTRIES_JAPANESE[FLOW_HARDWARE]
                                            : FLOW_ENTRIES_ENGLISH[FLOW_HARDWARE];
}
}  // namespace

std::string ComSettingsList::SelectedText() const {
    // The negative test comes before the cast, which would turn -1 into a huge index; no selection
    // gives an empty text.
    if (selected < 0 || static_cast<size_t>(selected) >= entries.size()) return {};
    return entries[static_cast<size_t>(selected)];
}

bool ComSettingsList::SelectText(const std::string& text) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == text) {
            selected = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

ComSettingsModel::ComSettingsModel(ConnectionSettings& current, UiLanguage language)
    : m_current(current), m_language(language) {}

bool ComSettingsModel::OnInitDialog() {
    Fill(m_baudRate, BAUD_ENTRIES);
    Fill(m_dataBits, DATA_BITS_ENTRIES);
    Fill(m_stopBits, STOP_BITS_ENTRIES);
    Fill(m_parity, PARITY_ENTRIES);
    if (m_language == UiLanguage::Japanese) {
        Fill(m_flowControl, FLOW_ENTRIES_JAPANESE);
    } else {
        Fill(m_flowControl, FLOW_ENTRIES_ENGLISH);
    }

    // Values the lists do not offer (only an edited profile holds them) fall to the last
    // baud entry, eight data bits, two stop bits and no parity.
    switch (m_current.baudRate) {
        case 9600: m_baudRate.selected = 0; break;
        case 19200: m_baudRate.selected = 1; break;
        case 38400: m_baudRate.selected = 2; break;
        case 57600: m_baudRate.selected = 3; break;
        default: m_baudRate.selected = 4; break;
    }
    m_dataBits.selected = m_current.dataBits == 7 ? 0 : 1;
    // Code 1 (one and a half) also selects "2", so confirming the dialog untouched changes a
    // stored 1 to 2.
    m_stopBits.selected = m_current.stopBits == 0 ? 0 : 1;
    m_parity.selected = m_current.parity == 2 ? 2 : m_current.parity == 1 ? 1 : 0;
    m_flowControl.selected = m_current.flowControl == "X"   ? FLOW_XON
                             : m_current.flowControl == "H" ? FLOW_HARDWARE
                                                            : FLOW_NONE;

    if (m_language == UiLanguage::Japanese) {
        m_title = JAPANESE_TITLE;
        for (size_t i = 0; i < m_captions.size(); ++i) m_captions[i] = JAPANESE_CAPTIONS[i];
        m_okText = "OK";
        m_cancelText = "キャンセル";
    }
    return true;
}

void ComSettingsModel::OnOK() {
    m_current.baudRate = static_cast<uint32_t>(ReadLeadingInteger(m_baudRate.SelectedText()));
    m_current.dataBits = static_cast<uint8_t>(ReadLeadingInteger(m_dataBits.SelectedText()));
    // Stores the code, not the count: "1" becomes 0 and "2" becomes 2.
    m_current.stopBits = m_stopBits.SelectedText() == "1" ? 0 : 2;
    const std::string parity = m_parity.SelectedText();
    // Comparing with English words works in Japanese too, because the parity list is not
    // translated.
    m_current.parity = parity == "None" ? 0 : parity == "Odd" ? 1 : 2;
    const std::string flow = m_flowControl.SelectedText();
    m_current.flowControl = flow == HardwareEntry(m_language) ? "H" : flow == "Xon/Xoff" ? "X" : "N";
}

}  // namespace corvane
