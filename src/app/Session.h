#pragma once
// The headless application: what the application object and the main dialog own, and every
// operator command. The window draws this state and forwards clicks; corvane-cli and the
// tests drive it directly. It talks to the person only through its Operator.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ConnectionChoice.h"
#include "app/MessageTable.h"
#include "app/Operator.h"
#include "app/Transfer.h"
#include "model/ConfigCatalogue.h"
#include "model/PrinterModel.h"
#include "pages/AdvancedPage.h"
#include "pages/InformationPage.h"
#include "pages/StandardPage.h"
#include "protocol/CommandWriter.h"
#include "protocol/ListingParser.h"

namespace corvane {

// The wireless and EAP secrets: "WLAN WEP KEY 1" to "4", "WLAN PSK", "EAP PASSWORD". The
// start-up preset never holds them; a settings file that does is readable by its owner only.
constexpr std::array<int, 6> CREDENTIAL_ENTRIES = {WLAN_WEP_KEY_1_ENTRY, WLAN_WEP_KEY_2_ENTRY,
                                                   WLAN_WEP_KEY_3_ENTRY, WLAN_WEP_KEY_4_ENTRY,
                                                   WLAN_PSK_ENTRY,       EAP_PASSWORD_ENTRY};

constexpr std::string_view PRESET_FILE_NAME = "Filename.ini";

// The tabs of the main dialog.
constexpr int TAB_STANDARD = 0;
constexpr int TAB_ADVANCED = 1;
constexpr int TAB_INFORMATION = 2;

// Import's reading of a settings file as text lines (AppendSettingsLines); nothing when it
// cannot be read: `person` was shown why, in `language`.
std::optional<std::string> ReadSettingsFile(Operator& person, UiLanguage language, const std::string& path);

class Session {
public:
    // languageNumber: the primary language number (17 Japanese). applicationFolder ends in
    // "/"; the preset lives there.
    Session(Operator& op, uint16_t languageNumber, std::string applicationFolder);

    UiLanguage Language() const { return LanguageFromNumber(m_language); }
    uint16_t LanguageNumber() const { return m_language; }
    // The model of the name in the current connection, by its list position (doubled in
    // Japanese); 0 when the name is not in the list. The pages work with this one.
    PrinterModel CurrentModel() const;
    // The model of the chosen model-list position: what the catalogue's model is set from.
    PrinterModel ListModel() const;
    WriterContext Writer() const { return {m_advancedEnabled, Language()}; }

    // The application's whole start, in order: the profile, the connection controls, then
    // Start. Returns the profile loader's status (0, or 11 when keys were missing).
    int StartWithProfile(const DiscoveryRoots& roots = {});
    // The window's start once the stored connection is known: select the stored model in the
    // model list, bring the pages to its defaults, then load the start-up preset.
    void Start();

    // Numbered messages; `reason` says why (the box's details), empty when nothing more is known.
    MessageAnswer ShowMessage(int32_t resource, MessageStyle style, std::string_view appended = {},
                              std::string_view reason = {});
    void ShowErrorCode(int32_t errorNumber, std::string_view reason = {});
    // A box of no numbered message: a report the window makes of its own.
    MessageAnswer ShowBox(const MessageBoxRequest& request) { return m_operator.ShowMessageBox(request); }
    // Asks the question of an English resource number in the interface language; true when
    // the answer is OK or Yes.
    bool Ask(int32_t englishResource, std::string_view appended = {});

    // ---- Operator commands ----
    void OnSelchangeModel(int position);
    // The receive scope list 178: only the selection; Receive reads it when it runs.
    void OnSelchangeScope(int position);
    void OnCheckAll(bool checked);
    // Answers the tab shown afterwards.
    int OnSelchangeTab(int position);
    // What accepting the Advanced warning does, for good; corvane-cli's --advanced.
    void UnlockAdvanced() { m_advancedEnabled = 1; }
    // Whether a network printer is pinged before the connect; on unless corvane-cli's --no-probe.
    void SetReachabilityProbe(bool enabled) { m_probe = enabled; }
    bool ReachabilityProbe() const { return m_probe; }
    void OnRestoreDefaults();
    // True when the file's values reached the pages (also when some were invalid).
    bool OnImport();
    // Import from the parsing on, of the lines ReadSettingsFile read from `path` (named in the
    // messages): a file that can be read only once, such as standard input, imported for more
    // than one model.
    bool ImportSettings(const std::string& path, std::string lines);
    void OnExport();
    // "Send Configuration" and "Receive": PrepareX, Transfer and Finish in sequence.
    void OnSendConfiguration();
    void OnReceive();
    // Exit button and window close: true when the operator confirmed and the dialog ends
    // (ExitCode 0 for Exit, 2 for the close box).
    bool OnExit();
    bool OnClose();

    // ---- Send and Receive in three steps ----
    // On the interface thread: the checks and questions, the frame and a copy of the
    // connection. Nothing when the command ended there (its message, if any, was shown).
    std::optional<TransferRequest> PrepareSend();
    std::optional<TransferRequest> PrepareReceive();
    // Then Transfer(request, cancel) on any thread; then, back on the interface
    // thread, the answer's alignment, parsing and showing, and the numbered message. True when
    // the transfer went through and, for a Receive, its answer was read onto the page whole.
    bool Finish(const TransferRequest& request, const TransferResult& result);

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

    FileDialogRequest SettingsFileDialog(FileDialogKind kind) const;

    // ---- State the window draws ----
    const std::vector<std::string>& ModelNames() const { return m_modelNames; }
    const std::vector<std::string>& ScopeNames() const { return m_scopeNames; }
    int ModelPosition() const { return m_modelPosition; }
    int ScopePosition() const { return m_scopePosition; }
    bool CheckAllItems() const { return m_checkAllItems; }  // box 190
    int Tab() const { return m_tab; }
    int32_t AdvancedEnabled() const { return m_advancedEnabled; }
    int32_t ExitCode() const { return m_exitCode; }
    const std::string& ApplicationFolder() const { return m_applicationFolder; }
    // The catalogue: a row's red mark is its item's `invalid` (SettingsPage::IsMarked).
    const ConfigCatalogue& Catalogue() const { return m_catalogue; }
    // The status line: what the last command did, in the interface language. Empty from the
    // start of a command until it ends, and after one the person declined.
    const std::string& StatusLine() const { return m_statusLine; }
    // What the printer answered at the last Receive that read.
    const std::string& ReceiveArea() const { return m_receiveArea; }

    ConnectionChoice& Connection() { return m_connection; }
    const ConnectionChoice& Connection() const { return m_connection; }
    StandardPage& Standard() { return m_standardPage; }
    const StandardPage& Standard() const { return m_standardPage; }
    AdvancedPage& Advanced() { return m_advancedPage; }
    const AdvancedPage& Advanced() const { return m_advancedPage; }
    InformationPage& Information() { return m_informationPage; }
    const InformationPage& Information() const { return m_informationPage; }
    // The Standard and the Advanced page, in the order every command walks them.
    std::array<SettingsPage*, 2> SettingsPages() { return {&m_standardPage, &m_advancedPage}; }

private:
    // Whether a page takes part in Send and Export: the Advanced one only once unlocked.
    bool InPlay(const SettingsPage& page) const;
    // Whether a Receive of `scope` shows its answer on the page.
    bool Receives(const SettingsPage& page, int32_t scope) const;
    bool FinishReceive(const TransferRequest& request, const TransferResult& result);
    // A request of `kind` for the frame in the send area, on the current connection.
    TransferRequest RequestOnConnection(TransferKind kind);
    // Import step 3 onwards, after the file was chosen and remembered.
    bool ImportFile(const std::string& path);
    void RememberLocation(const std::string& path);
    bool ConfirmExit();
    // A command starts: the status line is cleared, and a numbered error from here on
    // leaves `failure` with its code there.
    void BeginCommand(StatusText failure);
    void SetStatus(StatusText which, std::initializer_list<std::string_view> values = {});
    // How many configuration items the catalogue holds as read: a file's or an answer's.
    int SelectedItemCount() const;

    Operator& m_operator;
    uint16_t m_language = 0;
    std::vector<std::string> m_modelNames;
    std::vector<std::string> m_scopeNames;
    ConfigCatalogue m_catalogue;
    ListingParser m_parser;
    ConnectionChoice m_connection;
    std::string m_applicationFolder;
    std::string m_presetPath;
    int32_t m_advancedEnabled = 0;  // g_advancedEnabled: 0 until unlocked, then 1 for good
    int m_modelPosition = 0;        // chosen entry of the model list
    int m_scopePosition = 0;        // chosen entry of the receive-scope list
    bool m_checkAllItems = false;   // box 190 "Check/Uncheck All Items"
    int m_tab = TAB_STANDARD;       // tab selected and page shown
    int32_t m_exitCode = 0;
    std::string m_sendArea;     // sized to what is sent or written
    std::string m_receiveArea;  // what the printer answered
    bool m_probe = true;
    std::string m_statusLine;
    std::optional<StatusText> m_failureStatus;  // of the command under way
    StandardPage m_standardPage;
    AdvancedPage m_advancedPage;
    InformationPage m_informationPage;
};

}  // namespace corvane
