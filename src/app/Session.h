#pragma once
// The headless application: what the application object and the main dialog own, and every
// operator command. The window draws this state and forwards clicks; corvane-cli and the
// tests drive it directly. It talks to the person only through its Operator.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/ConnectionLists.h"
#include "app/MessageTable.h"
#include "app/Operator.h"
#include "cups/PrinterDiversion.h"
#include "model/ConfigCatalogue.h"
#include "model/PrinterModel.h"
#include "pages/AdvancedPage.h"
#include "pages/InformationPage.h"
#include "pages/StandardPage.h"
#include "port/ConnectionSettings.h"
#include "port/PrinterPort.h"
#include "protocol/CommandWriter.h"
#include "protocol/ListingParser.h"

namespace corvane {

// The wireless and EAP secrets: "WLAN WEP KEY 1" to "4", "WLAN PSK", "EAP PASSWORD". The
// start-up preset never holds them; a settings file that does is readable by its owner only.
constexpr std::array<int, 6> CREDENTIAL_ENTRIES = {82, 83, 84, 85, 86, 89};

constexpr std::string_view PRESET_FILE_NAME = "Filename.ini";

// The tabs of the main dialog.
constexpr int TAB_STANDARD = 0;
constexpr int TAB_ADVANCED = 1;
constexpr int TAB_INFORMATION = 2;

// What the interface controls of the main dialog show: the radio choice and the text of
// each interface's control. The window keeps these in step with its widgets.
struct ConnectionControls {
    int interfaceChoice = 0;                // 0 driver, 1 COM, 2 LPT, 3 USB, 4 IP address
    std::string driverName;                 // list 128
    std::string comName;                    // list 129
    std::string lptName;                    // list 130
    std::string usbName;                    // list 131
    std::string ipAddress = "192.168.0.1";  // IP address control 132, dotted
    std::string portNumber = "9100";        // edit 133
};

class Session {
public:
    // languageNumber: the primary language number (17 Japanese). applicationFolder ends in
    // "/"; the preset lives there.
    Session(Operator& op, uint16_t languageNumber, std::string applicationFolder);

    UiLanguage Language() const { return LanguageFromNumber(m_language); }
    // The model of the name in m_currentConnection, by its list position (doubled in
    // Japanese); 0 when the name is not in the list. The pages work with this one.
    PrinterModel CurrentModel() const;
    // The model of the chosen model-list position: what the catalogue's model is set from.
    PrinterModel ListModel() const;
    WriterContext Writer() const { return {m_advancedEnabled, Language()}; }

    // The window's start once the stored connection is known: select the stored model in the
    // model list, bring the pages to its defaults, then load the start-up preset.
    void Start();

    // Numbered messages; `reason` says why (the box's details), empty when nothing more is known.
    MessageAnswer ShowMessage(int32_t resource, MessageStyle style, std::string_view appended = {},
                              std::string_view reason = {});
    void ShowErrorCode(int32_t errorNumber, std::string_view reason = {});
    // Asks the question of an English resource number in the interface language; true when
    // the answer is OK or Yes.
    bool Ask(int32_t englishResource, std::string_view appended = {});

    // Operator commands.
    void OnSelchangeModel(int position);
    void OnCheckAll(bool checked);
    // Answers the tab shown afterwards.
    int OnSelchangeTab(int position);
    void OnRestoreDefaults();
    // True when the file's values reached the pages (also when some were invalid).
    bool OnImport();
    void OnExport();
    // "Send Configuration" and "Receive" (SendReceive.cpp).
    void OnSendConfiguration();
    void OnReceive();
    // What the port is closed with: the current port type, or for a driver printer the type
    // of the port behind it.
    PortType PortTypeToClose() const;
    // Exit button and window close: true when the operator confirmed and the dialog ends
    // (m_exitCode 0 for Exit, 2 for the close box).
    bool OnExit();
    bool OnClose();

    bool PrepareConfigurationText();
    void LoadStartupPreset();
    void SavePreset();

    // Pieces of the flows above, for callers that write elsewhere than a chosen file.
    // Export step 1: model, clear, check, re-show; true when the text may be written.
    bool PrepareExport();
    // Export steps 4 and 5 into `path`; code 22 on failure. True when written.
    bool ExportTo(const std::string& path);
    // SavePreset up to the bytes it writes.
    const std::string& ComposePreset();
    // COMMAND_PREFIX and the catalogue's text, built in the send area.
    const std::string& BuildSendArea();
    // True when a credential item is selected in the catalogue.
    bool HoldsCredential() const;

    // The interface controls into m_currentConnection: at each radio choice, and before the
    // port is used or the profile is saved.
    void UpdateInterfaceControls();
    void ReadConnectionControls();

    FileDialogRequest SettingsFileDialog(FileDialogKind kind) const;

    // State. Public as the application object's members are: the window and the transports
    // read and write them directly.
    Operator& m_operator;
    uint16_t m_language = 0;
    std::vector<std::string> m_modelNames;
    std::vector<std::string> m_scopeNames;
    ConfigCatalogue m_catalogue;
    ListingParser m_parser;
    ConnectionSettings m_storedConnection;
    ConnectionSettings m_currentConnection;
    PortType m_driverPortType = PORT_NONE;
    std::map<std::string, PortType> m_printerKinds;  // driver printer name -> PortType of its port
    ConnectionControls m_connectionControls;
    ConnectionLists m_connectionLists;  // entries of the printer and port lists
    std::string m_applicationFolder;
    std::string m_profilePath;
    std::string m_presetPath;
    int32_t m_advancedEnabled = 0;  // g_advancedEnabled: 0 until unlocked, then 1 for good
    int m_modelPosition = 0;        // chosen entry of the model list
    int m_scopePosition = 0;        // chosen entry of the receive-scope list
    bool m_checkAllItems = false;   // box 190 "Check/Uncheck All Items"
    int m_tab = TAB_STANDARD;       // tab selected and page shown
    int32_t m_exitCode = 0;
    std::string m_sendArea;     // sized to what is sent or written
    std::string m_receiveArea;  // what the printer answered
    CupsQueueDiversion m_queueDiversion;
    PrinterPort m_port{std::string{DEFAULT_DEVICE_ROOT},
                       &m_queueDiversion};  // open only during a Send or Receive
    StandardPage m_standardPage;
    AdvancedPage m_advancedPage;
    InformationPage m_informationPage;

private:
    // Import step 3 onwards, after the file was chosen and remembered.
    bool ImportFile(const std::string& path);
    void RememberLocation(const std::string& path);
    bool ConfirmExit();
};

}  // namespace corvane
