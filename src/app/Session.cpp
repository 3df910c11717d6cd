#include "app/Session.h"

#include <sys/stat.h>

#include <utility>

#include "app/SessionConnection.h"
#include "app/SettingsFile.h"
#include "base/AtomicFileWriter.h"
#include "base/TextEncoding.h"
#include "base/TextHelpers.h"
#include "pages/CurrentModel.h"
#include "profile/ApplicationFolder.h"

namespace corvane {

namespace {

std::vector<std::string> ScopeNames(UiLanguage language) {
    if (language == UiLanguage::Japanese) return {"基本", "拡張", "全て", "情報"};
    return {"STANDARD", "ADVANCED", "ALL", "INFORMATION"};
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

}  // namespace

Session::Session(Operator& op, uint16_t languageNumber, std::string applicationFolder)
    : m_operator(op),
      m_language(languageNumber),
      m_modelNames(ModelListNames(LanguageFromNumber(languageNumber))),
      m_scopeNames(ScopeNames(LanguageFromNumber(languageNumber))),
      m_applicationFolder(std::move(applicationFolder)),
      m_presetPath(m_applicationFolder + std::string(PRESET_FILE_NAME)),
      m_standardPage(LanguageFromNumber(languageNumber), 0),
      m_advancedPage(LanguageFromNumber(languageNumber), 0) {
    // Until a profile says otherwise the first model is chosen.
    m_currentConnection.modelName = m_modelNames.front();
}

PrinterModel Session::CurrentModel() const {
    return corvane::CurrentModel(m_currentConnection.modelName, m_modelNames, Language());
}

PrinterModel Session::ListModel() const { return ModelAtListPosition(m_modelPosition, Language()); }

void Session::Start() {
    m_modelPosition = 0;
    for (size_t position = 0; position < m_modelNames.size(); ++position) {
        if (m_modelNames[position] == m_currentConnection.modelName) {
            m_modelPosition = static_cast<int>(position);
            break;
        }
    }
    const PrinterModel model = CurrentModel();
    m_standardPage.ApplyModel(model);
    m_advancedPage.ApplyModel(model);
    LoadStartupPreset();
}

// ---- Numbered messages ----

MessageAnswer Session::ShowMessage(int32_t resource, MessageStyle style, std::string_view appended,
                                   std::string_view reason) {
    MessageBoxRequest request;
    request.resource = resource;
    request.text = std::string(ResourceText(resource));
    request.text += appended;
    request.style = style;
    request.reason = std::string(reason);
    return m_operator.ShowMessageBox(request);
}

void Session::ShowErrorCode(int32_t errorNumber, std::string_view reason) {
    const MessageDefinition* message = FindError(errorNumber);
    if (!message) return;
    ShowMessage(MessageResource(*message, Language()), MessageStyleOf(*message, Language()), {}, reason);
}

bool Session::Ask(int32_t englishResource, std::string_view appended) {
    const MessageDefinition* message = FindMessage(englishResource);
    if (!message) return false;
    return Proceeds(
        ShowMessage(MessageResource(*message, Language()), MessageStyleOf(*message, Language()), appended));
}

// ---- Model, check-all, tabs ----

void Session::OnSelchangeModel(int position) {
    if (position < 0 || position >= static_cast<int>(m_modelNames.size())) return;
    m_modelPosition = position;
    m_currentConnection.modelName = m_modelNames[static_cast<size_t>(position)];
    m_catalogue.clear();
    const PrinterModel model = CurrentModel();
    m_standardPage.ApplyModel(model);
    m_advancedPage.ApplyModel(model);
    m_checkAllItems = false;
}

void Session::OnCheckAll(bool checked) {
    m_checkAllItems = checked;
    if (checked) {
        m_standardPage.CheckAll();
        m_advancedPage.CheckAll();
    } else {
        m_standardPage.UncheckAll();
        m_advancedPage.UncheckAll();
    }
}

int Session::OnSelchangeTab(int position) {
    switch (position) {
        case TAB_STANDARD:
        case TAB_INFORMATION: m_tab = position; break;
        case TAB_ADVANCED:
            if (m_advancedEnabled == 1 || Ask(MSG_ADVANCED_WARNING)) {
                m_advancedEnabled = 1;
                m_tab = TAB_ADVANCED;
            } else {
                m_tab = TAB_STANDARD;
            }
            break;
        default: break;
    }
    return m_tab;
}

// ---- Restore defaults and exit ----

void Session::OnRestoreDefaults() {
    if (!Ask(MSG_CONFIRM_RESTORE)) return;
    m_catalogue.clear();
    const PrinterModel model = CurrentModel();
    m_standardPage.RestoreDefaults(model);
    m_advancedPage.RestoreDefaults(model);
}

bool Session::ConfirmExit() {
    ReadConnectionControls();
    const ProfileKeySet changedKeys = corvane::ProfileChanges(*this);
    if (!Ask(MSG_CONFIRM_EXIT)) return false;
    corvane::WriteProfileChanges(*this, changedKeys);
    SavePreset();
    return true;
}

bool Session::OnExit() {
    if (!ConfirmExit()) return false;
    m_exitCode = 0;
    return true;
}

bool Session::OnClose() {
    if (!ConfirmExit()) return false;
    // Nothing is open between commands; closing costs nothing and holds if that ever changes.
    m_port.Close(PortTypeToClose());
    // The close box ends the dialog with its cancel result.
    m_exitCode = 2;
    return true;
}

const std::string& Session::ComposePreset() {
    m_advancedEnabled = 1;
    m_catalogue.model = ListModel();
    m_standardPage.CheckAllHidden();
    m_advancedPage.CheckAllHidden();
    // Not cleared first: items an earlier operation selected stay selected.
    m_standardPage.CollectSelected(m_catalogue);
    m_advancedPage.CollectSelected(m_catalogue);
    for (const int entry : CREDENTIAL_ENTRIES) m_catalogue.items[static_cast<size_t>(entry)].selected = 0;
    m_catalogue.text.clear();
    writeConfiguration(m_catalogue, Writer());
    return BuildSendArea();
}

void Session::SavePreset() {
    const std::string& bytes = ComposePreset();
    // An installed copy's first exit finds ~/.config/corvane/ missing.
    if (!m_applicationFolder.empty()) EnsureFolder(m_applicationFolder);
    // Silent by design: a preset that cannot be written leaves the previous one.
    WriteFileAtomically(m_presetPath, bytes, FileAccess::Shared);
}

// ---- Pre-send check ----

bool Session::PrepareConfigurationText() {
    const bool advanced = m_advancedEnabled == 1;
    const bool standardTaken = m_standardPage.CollectSelected(m_catalogue);
    const bool advancedTaken = advanced && m_advancedPage.CollectSelected(m_catalogue);
    if (!standardTaken && !advancedTaken) {
        ShowErrorCode(ERROR_NOTHING_SELECTED);
        return false;
    }
    writeConfiguration(m_catalogue, Writer());
    m_parser.parseListing(m_catalogue, PARSE_CHECK, Language());
    const bool standardValid = m_standardPage.VerifySelected(m_catalogue);
    const bool advancedValid = !advanced || m_advancedPage.VerifySelected(m_catalogue);
    if (!standardValid || !advancedValid) {
        ShowErrorCode(ERROR_INVALID_ITEM);
        return false;
    }
    m_catalogue.text.clear();
    writeConfiguration(m_catalogue, Writer());
    return true;
}

// ---- Files ----

FileDialogRequest Session::SettingsFileDialog(FileDialogKind kind) const {
    FileDialogRequest request;
    request.kind = kind;
    if (Language() == UiLanguage::Japanese) {
        request.filters = {{"PRN ファイル (*.prn)", "*.prn"}, {"すべてのファイル (*.*)", "*.*"}};
    } else {
        request.filters = {{"PRN Files (*.prn)", "*.prn"}, {"All Files (*.*)", "*.*"}};
    }
    request.fileName = m_currentConnection.fileName;
    const std::string& folder =
        m_currentConnection.defaultFolder.empty() ? m_applicationFolder : m_currentConnection.defaultFolder;
    request.initialFolder = folder + ".";
    return request;
}

void Session::RememberLocation(const std::string& path) {
    RememberedLocation location = SplitChosenPath(path);
    m_currentConnection.defaultFolder = std::move(location.folder);
    m_currentConnection.fileName = std::move(location.fileName);
}

const std::string& Session::BuildSendArea() {
    m_sendArea = frame(m_catalogue.text);
    return m_sendArea;
}

bool Session::HoldsCredential() const {
    for (const int entry : CREDENTIAL_ENTRIES) {
        if (m_catalogue.items[static_cast<size_t>(entry)].selected == 1) return true;
    }
    return false;
}

bool Session::PrepareExport() {
    m_catalogue.model = ListModel();
    m_catalogue.clear();
    const bool ready = PrepareConfigurationText();
    m_standardPage.ShowSentValues(m_catalogue);
    m_advancedPage.ShowSentValues(m_catalogue);
    return ready;
}

bool Session::ExportTo(const std::string& path) {
    const std::string& bytes = BuildSendArea();
    const FileAccess access = HoldsCredential() ? FileAccess::OwnerOnly : FileAccess::Shared;
    if (WriteFileAtomically(path, bytes, access) != 0) {
        ShowErrorCode(ERROR_EXPORT);
        return false;
    }
    return true;
}

void Session::OnExport() {
    if (!PrepareExport()) return;
    const std::optional<std::string> path = m_operator.ChooseFile(SettingsFileDialog(FileDialogKind::Save));
    if (!path) return;
    RememberLocation(*path);
    ExportTo(*path);
}

bool Session::OnImport() {
    const std::optional<std::string> path = m_operator.ChooseFile(SettingsFileDialog(FileDialogKind::Open));
    if (!path) return false;
    RememberLocation(*path);
    return ImportFile(*path);
}

bool Session::ImportFile(const std::string& path) {
    m_catalogue.model = ListModel();
    m_catalogue.clear();
    if (AppendSettingsLines(path, m_catalogue.text) != SettingsReadResult::Ok) {
        ShowErrorCode(ERROR_IMPORT);
        return false;
    }
    const std::optional<int> lineShift = AlignPrefixLines(m_catalogue.text);
    if (!lineShift) {
        ShowErrorCode(ERROR_IMPORT);
        return false;
    }
    const int answer = m_parser.parseListing(m_catalogue, PARSE_LOAD, Language());
    std::array<int32_t, ENTRY_COUNT> invalid{};
    for (int entry = 0; entry < ENTRY_COUNT; ++entry)
        invalid[static_cast<size_t>(entry)] = m_catalogue.items[static_cast<size_t>(entry)].invalid;
    if (answer != 0) {
        // No red marks while the question is up.
        for (int entry = 0; entry < ENTRY_COUNT; ++entry)
            m_catalogue.items[static_cast<size_t>(entry)].invalid = 0;
        std::string faultyLine = *lineShift == 0 ? "\r\n" : "\n";
        faultyLine += std::to_string(ReadLeadingInteger(m_catalogue.unrecognisedLineNumber) - *lineShift);
        faultyLine += ":";
        faultyLine += Latin1ToUtf8(m_catalogue.unrecognisedLineText);
        if (!Ask(MSG_IMPORT_INVALID, faultyLine)) {
            m_operator.Repaint();
            return false;
        }
    }
    for (int entry = 0; entry < ENTRY_COUNT; ++entry)
        m_catalogue.items[static_cast<size_t>(entry)].invalid = invalid[static_cast<size_t>(entry)];
    m_standardPage.UncheckAll();
    m_advancedPage.UncheckAll();
    m_checkAllItems = false;
    const PrinterModel model = CurrentModel();
    const bool standardValid = m_standardPage.ShowItems(m_catalogue, model);
    const bool advancedValid = m_advancedPage.ShowItems(m_catalogue, model);
    if (!standardValid || !advancedValid) ShowErrorCode(ERROR_INVALID_ITEM);
    return true;
}

void Session::LoadStartupPreset() {
    m_presetPath = m_applicationFolder + std::string(PRESET_FILE_NAME);
    if (!FileExists(m_presetPath)) return;
    m_catalogue.model = ListModel();
    std::string text;
    if (AppendSettingsLines(m_presetPath, text) != SettingsReadResult::Ok) return;
    if (!AlignPrefixLines(text)) return;
    m_catalogue.text = std::move(text);
    m_parser.parseListing(m_catalogue, PARSE_LOAD, Language());
    const PrinterModel model = CurrentModel();
    m_standardPage.ShowItems(m_catalogue, model);
    m_advancedPage.ShowItems(m_catalogue, model);
    // The preset gives values but selects nothing.
    m_standardPage.UncheckAll();
    m_advancedPage.UncheckAll();
}

// ---- Connection controls ----

void Session::UpdateInterfaceControls() {
    const ConnectionControls& controls = m_connectionControls;
    switch (controls.interfaceChoice) {
        case 0: {
            m_currentConnection.portType = PORT_PRT;
            const auto kind = m_printerKinds.find(controls.driverName);
            m_driverPortType = kind == m_printerKinds.end() ? PORT_NONE : kind->second;
            m_currentConnection.portName = controls.driverName;
            break;
        }
        case 1:
            m_currentConnection.portName = controls.comName;
            m_currentConnection.portType = PORT_COM;
            break;
        case 2:
            m_currentConnection.portName = controls.lptName;
            m_currentConnection.portType = PORT_LPT;
            break;
        case 3:
            m_currentConnection.portName = controls.usbName;
            m_currentConnection.portType = PORT_USB;
            break;
        case 4:
            m_currentConnection.portName = controls.ipAddress;
            m_currentConnection.portNumber = controls.portNumber;
            m_currentConnection.portType = PORT_NET;
            break;
        default: break;
    }
}

void Session::ReadConnectionControls() {
    const ConnectionControls& controls = m_connectionControls;
    switch (m_currentConnection.portType) {
        case PORT_PRT: {
            m_currentConnection.portName = controls.driverName;
            const auto kind = m_printerKinds.find(controls.driverName);
            m_driverPortType = kind == m_printerKinds.end() ? PORT_NONE : kind->second;
            break;
        }
        case PORT_COM: m_currentConnection.portName = controls.comName; break;
        case PORT_LPT: m_currentConnection.portName = controls.lptName; break;
        case PORT_USB: m_currentConnection.portName = controls.usbName; break;
        case PORT_NET:
            m_currentConnection.portName = controls.ipAddress;
            m_currentConnection.portNumber = controls.portNumber;
            break;
        default: break;
    }
}

}  // namespace corvane
