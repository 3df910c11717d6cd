#pragma once
// The COM settings dialog without its widgets: the five lists, their captions, the selection
// taken from the current connection, and what OK stores. The window draws this model.

#include <array>
#include <string>
#include <vector>

#include "model/PrinterModel.h"
#include "port/ConnectionSettings.h"

namespace corvane {

// One drop-down list: its entries in the order added (never sorted) and the selected entry.
struct ComSettingsList {
    std::vector<std::string> entries;
    int selected = -1;

    std::string SelectedText() const;
    // Selects the entry equal to `text`; false (selection unchanged) when there is none.
    bool SelectText(const std::string& text);
};

class ComSettingsModel {
public:
    // The dialog reads and writes the serial settings of `current` directly.
    ComSettingsModel(ConnectionSettings& current, UiLanguage language);

    // Fills the lists, selects from the current settings and, in Japanese, sets the captions.
    bool OnInitDialog();
    // Stores the five selections in the current settings.
    void OnOK();
    // Ends the dialog; nothing is stored.
    void OnCancel() {}

    ComSettingsList m_baudRate;
    ComSettingsList m_dataBits;
    ComSettingsList m_stopBits;
    ComSettingsList m_parity;
    ComSettingsList m_flowControl;

    std::string m_title = "COM Settings";
    // Texts of 151 (group) to 156: group, baud rate, data bits, stop bits, parity, flow control.
    std::array<std::string, 6> m_captions = {
        "COM Settings:", "Baud rate:", "Data bits:", "Stop bits:", "Parity:", "Flow control:"};
    // Texts of 170 and 171.
    std::string m_okText = "&OK";
    std::string m_cancelText = "&Cancel";

private:
    ConnectionSettings& m_current;
    UiLanguage m_language;
};

}  // namespace corvane
