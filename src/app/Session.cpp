/*
 * Runs the operator's commands: start-up, model and tab choice, export, import, restoring defaults
 * and exit. Two settings pages and one catalogue carry the data. An export collects the ticked
 * items from the pages into the catalogue, writes them as text, checks that text and frames it in
 * the send area; an import parses a file's text into the catalogue and shows the result on the
 * pages. Since the catalogue is shared, both set its model and clear it before they begin. The
 * Advanced page counts in an export only once unlocked, and questions and errors go out through
 * the Operator.
 */
#include "app/Session.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "app/CommandStatus.h"
#include "app/CredentialMask.h"
#include "app/NumberedMessages.h"
#include "app/RefusedItems.h"
#include "app/SettingsFile.h"
#include "base/AtomicFileWriter.h"
#include "base/TextEncoding.h"
#include "base/TextHelpers.h"
#include "pages/CurrentModel.h"
#include "profile/ApplicationFolder.h"

namespace corvane {

namespace {

// Both lists keep one order, so a position given to OnSelchangeScope picks the same scope in
// either language.
std::vector<std::string> ScopeListNames(UiLanguage language) {
    if (language == UiLanguage::Japanese) return {"基本", "拡張", "全て", "情報"};
    return {"STANDARD", "ADVANCED", "ALL", "INFORMATION"};
}

// An empty home folder gives "/" and "/data" gives "/data/", so a caller can append to the result
// directly.
std::string HomeFolderWithSlash() {
    std::string home = HomeFolder();
    if (home.empty() || home.back() != '/') home += '/';
    return home;
}

// True for whatever stat can reach, a directory included; LoadStartupPreset leaves it to its
// regularOnly read to turn such a thing away.
bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

}  // namespace

// The preset path is built from m_applicationFolder, not from the moved-from parameter. That works
// because the header declares the folder member before the path member; swapping those two
// declarations would read a string not yet constructed.
Session::Session(Operator& op, uint16_t languageNumber, std::string applicationFolder)
    : m_operator(op),
      m_language(languageNumber),
      m_modelNames(ModelListNames(LanguageFromNumber(languageNumber))),
      m_scopeNames(ScopeListNames(LanguageFromNumber(languageNumber))),
      m_applicationFolder(std::move(applicationFolder)),
      m_presetPath(m_applicationFolder + std::string(PRESET_FILE_NAME)),
      m_standardPage(LanguageFromNumber(languageNumber), 0),
      m_advancedPage(LanguageFromNumber(languageNumber), 0) {
    // Until a profile says otherwise the first model is chosen.
    m_connection.Current().modelName = m_modelNames.front();
}

PrinterModel Session::CurrentModel() const {
    return corvane::CurrentModel(m_connection.Current().modelName, m_modelNames, Language());
}

// Follows the list position, where CurrentModel follows the name in the connection. Start and
// OnSelchangeModel keep the two in step.
PrinterModel Session::ListModel() const { return ModelAtListPosition(m_modelPosition, Language()); }

int Session::StartWithProfile(const DiscoveryRoots& roots) {
    // The profile goes first because Start reads the model name and the default folder from the
    // connection. Its status is only handed back; it does not stop the start.
    const int status = m_connection.LoadProfile(m_applicationFolder, m_modelNames);
    m_connection.InitControls(roots);
    Start();
    return status;
}

void Session::Start() {
    // A remembered system folder is no place to start a file dialog: the home folder replaces it.
    std::string& folder = m_connection.Current().defaultFolder;
    if (IsSystemFolder(folder)) {
        folder = HomeFolderWithSlash();
        m_connection.Current().fileName.clear();
    }
    // A stored name that is not in the list leaves position 0, the first model, while the
    // connection keeps the unknown name.
    m_modelPosition = 0;
    for (size_t position = 0; position < m_modelNames.size(); ++position) {
        if (m_modelNames[position] == m_connection.Current().modelName) {
            m_modelPosition = static_cast<int>(position);
            break;
        }
    }
    const PrinterModel model = CurrentModel();
    // The model's defaults go in before the preset, so that the preset's values replace them and
    // not the other way round.
    for (SettingsPage* page : SettingsPages()) page->ApplyModel(model);
    LoadStartupPreset();
}

// Pages are told apart by address, so the argument must be this session's own page, never a copy.
// The Standard page is in play whatever the lock says.
bool Session::InPlay(const SettingsPage& page) const {
    return &page != &m_advancedPage || m_advancedEnabled == 1;
}

bool Session::Receives(const SettingsPage& page, int32_t scope) const {
    return scope == SCOPE_ALL || scope == (&page == &m_advancedPage ? SCOPE_ADVANCED : SCOPE_STANDARD);
}

// ---- Numbered messages ----

MessageAnswer Session::ShowMessage(int32_t resource, MessageStyle style, std::string_view appended,
                                   std::string_view reason) {
    return corvane::ShowMessage(m_operator, resource, style, appended, reason);
}

void Session::ShowErrorCode(int32_t errorNumber, std::string_view reason) {
    // A number FindError does not know leaves the status line as it was, but the message call
    // below is still made.
    const MessageDefinition* message = FindError(errorNumber);
    if (message && m_failureStatus) SetStatus(*m_failureStatus, {std::to_string(message->code)});
    corvane::ShowErrorCode(m_operator, Language(), errorNumber, reason);
}

void Session::BeginCommand(StatusText failure) {
    m_statusLine.clear();
    m_failureStatus = failure;
}

int Session::SelectedItemCount() const {
    int count = 0;
    for (int entry = 0; entry < ENTRY_COUNT; ++entry)
        count += m_catalogue.items[static_cast<size_t>(entry)].selected == 1;
    return count;
}

void Session::SetStatus(StatusText which, std::initializer_list<std::string_view> values) {
    m_statusLine = StatusLineText(which, Language(), values);
}

bool Session::Ask(int32_t englishResource, std::string_view appended) {
    return corvane::Ask(m_operator, Language(), englishResource, appended);
}

// ---- Model, check-all, tabs ----

void Session::OnSelchangeModel(int position) {
    if (position < 0 || position >= static_cast<int>(m_modelNames.size())) return;
    m_modelPosition = position;
    // The name has to change before CurrentModel runs, since that looks the model up by name.
    // Clearing the catalogue drops the items gathered for the previous model.
    m_connection.Current().modelName = m_modelNames[static_cast<size_t>(position)];
    m_catalogue.Clear();
    const PrinterModel model = CurrentModel();
    for (SettingsPage* page : SettingsPages()) page->ApplyModel(model);
    m_checkAllItems = false;
}

void Session::OnSelchangeScope(int position) {
    if (position >= 0 && position < static_cast<int>(m_scopeNames.size())) m_scopePosition = position;
}

void Session::OnCheckAll(bool checked) {
    m_checkAllItems = checked;
    for (SettingsPage* page : SettingsPages()) {
        if (checked) {
            page->CheckAll();
        } else {
            page->UncheckAll();
        }
    }
}

int Session::OnSelchangeTab(int position) {
    switch (position) {
        case TAB_STANDARD:
        case TAB_INFORMATION: m_tab = position; break;
        case TAB_ADVANCED:
            // The question comes only while the page is locked. Declining lands on the Standard
            // tab, even when the person came from Information.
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
    m_statusLine.clear();
    if (!Ask(MSG_CONFIRM_RESTORE)) return;
    m_catalogue.Clear();
    const PrinterModel model = CurrentModel();
    for (SettingsPage* page : SettingsPages()) page->RestoreDefaults(model);
    SetStatus(StatusText::Restored, {m_connection.Current().modelName});
}

bool Session::ConfirmExit() {
    // The controls are read before the changes are worked out, so that the comparison sees what
    // they hold now. Both happen ahead of the question, and neither the profile nor the preset is
    // written until it is confirmed.
    m_connection.ReadConnectionControls();
    const ProfileKeySet changedKeys = m_connection.ProfileChanges();
    if (!Ask(MSG_CONFIRM_EXIT)) return false;
    // Said, and the exit goes on: the next start then finds the old connection or none.
    if (const std::string problem = m_connection.WriteProfileChanges(changedKeys); !problem.empty())
        ShowErrorCode(ERROR_EXPORT, "the connection profile could not be saved: " + problem);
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
    // The close box ends the dialog with its cancel result.
    m_exitCode = 2;
    return true;
}

const std::string& Session::ComposePreset() {
    // Writer() passes this flag on, so it is set before the text is written. It stays set
    // afterwards: a caller that carries on with the session finds the Advanced page in play.
    m_advancedEnabled = 1;
    m_catalogue.model = ListModel();
    for (SettingsPage* page : SettingsPages()) page->CheckAllHidden();
    // Not cleared first: items an earlier operation selected stay selected.
    for (SettingsPage* page : SettingsPages()) page->CollectSelected(m_catalogue);
    // This must follow the collecting, which could select these entries again. SavePreset relies
    // on it when it writes the file with shared access.
    for (const int entry : CREDENTIAL_ENTRIES) m_catalogue.items[static_cast<size_t>(entry)].selected = 0;
    m_catalogue.text.clear();
    WriteConfiguration(m_catalogue, Writer());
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
    // In the loop below the page call stands before "|| taken" on purpose: the other way round, a
    // first page with ticked items would short-circuit the second page's collecting.
    bool taken = false;
    for (SettingsPage* page : SettingsPages())
        if (InPlay(*page)) taken = page->CollectSelected(m_catalogue) || taken;
    if (!taken) {
        ShowErrorCode(
            ERROR_NOTHING_SELECTED,
            ReasonLine(m_advancedEnabled == 1 ? ReasonText::NothingTickedEither : ReasonText::NothingTicked,
                       Language()));
        return false;
    }
    // A trial run: the text is parsed back with PARSE_CHECK, and the pages in play then judge what
    // the catalogue holds. Only when they accept it is the text emptied and written anew, and that
    // last write is what BuildSendArea frames.
    WriteConfiguration(m_catalogue, Writer());
    m_parser.ParseListing(m_catalogue, PARSE_CHECK, Language());
    for (SettingsPage* page : SettingsPages())
        if (InPlay(*page)) page->MarkUncarriedTexts(m_catalogue);
    // As with the collecting, the call comes before "&& valid", so a refusal on the first page
    // does not keep the second from being verified.
    bool valid = true;
    for (SettingsPage* page : SettingsPages())
        if (InPlay(*page)) valid = page->VerifySelected(m_catalogue) && valid;
    if (!valid) {
        ShowErrorCode(ERROR_INVALID_ITEM, RefusedItemsReason(*this, m_advancedEnabled == 1));
        return false;
    }
    m_catalogue.text.clear();
    WriteConfiguration(m_catalogue, Writer());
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
    // The folders RememberLocation stores keep their final slash, so the added dot still names the
    // same folder: "/data/prn/" becomes "/data/prn/.".
    const ConnectionSettings& current = m_connection.Current();
    request.fileName = current.fileName;
    // The folder used last, else the home folder: where the person's files are.
    request.initialFolder =
        (current.defaultFolder.empty() ? HomeFolderWithSlash() : current.defaultFolder) + ".";
    return request;
}

void Session::RememberLocation(const std::string& path) {
    RememberedLocation location = SplitChosenPath(path);
    // A file chosen among the system's own is used, but its folder never offered again.
    if (IsSystemFolder(location.folder)) return;
    m_connection.Current().defaultFolder = std::move(location.folder);
    m_connection.Current().fileName = std::move(location.fileName);
}

const std::string& Session::BuildSendArea() {
    // Callers get a reference to this member, so the bytes they hold change with the next call.
    m_sendArea = Frame(m_catalogue.text);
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
    m_catalogue.Clear();
    const bool ready = PrepareConfigurationText();
    // Runs whether or not the check passed, so the pages are refreshed after a refusal too.
    for (SettingsPage* page : SettingsPages()) page->ShowSentValues(m_catalogue);
    return ready;
}

bool Session::ExportTo(const std::string& path) {
    // Frames the text already in the catalogue, so PrepareExport must have returned true first.
    // The access is chosen from the same catalogue, which must not change in between.
    const std::string& bytes = BuildSendArea();
    const FileAccess access = HoldsCredential() ? FileAccess::OwnerOnly : FileAccess::Shared;
    if (const int error = WriteFileAtomically(path, bytes, access); error != 0) {
        ShowErrorCode(ERROR_EXPORT, path + ": " + WriteErrorText(path, error));
        return false;
    }
    SetStatus(StatusText::Exported, {ShownPath(path, HomeFolder())});
    return true;
}

void Session::OnExport() {
    BeginCommand(StatusText::ExportFailed);
    // The check comes before the file dialog, so nobody is asked for a name when there is nothing
    // valid to write. The location is remembered before the writing, hence also when that fails.
    if (!PrepareExport()) return;
    const std::optional<std::string> path = m_operator.ChooseFile(SettingsFileDialog(FileDialogKind::Save));
    if (!path) return;
    RememberLocation(*path);
    ExportTo(*path);
}

bool Session::OnImport() {
    BeginCommand(StatusText::ImportFailed);
    const std::optional<std::string> path = m_operator.ChooseFile(SettingsFileDialog(FileDialogKind::Open));
    if (!path) return false;
    RememberLocation(*path);
    return ImportFile(*path);
}

std::optional<std::string> ReadSettingsFile(Operator& person, UiLanguage language, const std::string& path) {
    std::string lines;
    // Zeroed so that a failure which sets no errno can be told apart and gets the general reason
    // instead of a stale system error.
    errno = 0;
    switch (AppendSettingsLines(path, lines)) {
        case SettingsReadResult::Ok: return lines;
        case SettingsReadResult::CannotOpen:
            ShowErrorCode(person, language, ERROR_IMPORT,
                          ReasonLine(ReasonText::SystemError, language,
                                     {ShownFileName(path),
                                      errno != 0 ? std::strerror(errno)
                                                 : ReasonLine(ReasonText::CannotBeRead, language)}));
            return std::nullopt;
        case SettingsReadResult::TooLarge:
            ShowErrorCode(person, language, ERROR_IMPORT,
                          ReasonLine(ReasonText::FileTooLarge, language,
                                     {ShownFileName(path), std::to_string(MAX_SETTINGS_FILE_BYTES / 1024)}));
            return std::nullopt;
    }
    return std::nullopt;
}

bool Session::ImportFile(const std::string& path) {
    // Done ahead of the reading, so an unreadable file also leaves the catalogue empty.
    // ImportSettings repeats both steps because it can be called without this method.
    m_catalogue.model = ListModel();
    m_catalogue.Clear();
    std::optional<std::string> lines = ReadSettingsFile(m_operator, Language(), path);
    return lines && ImportSettings(path, std::move(*lines));
}

bool Session::ImportSettings(const std::string& path, std::string lines) {
    m_catalogue.model = ListModel();
    m_catalogue.Clear();
    m_catalogue.text = std::move(lines);
    const std::optional<int> lineShift = AlignPrefixLines(m_catalogue.text);
    if (!lineShift) {
        ShowErrorCode(ERROR_IMPORT,
                      ReasonLine(ReasonText::NotASettingsFile, Language(), {ShownFileName(path)}));
        return false;
    }
    const int answer = m_parser.ParseListing(m_catalogue, PARSE_LOAD, Language());
    // The marks are set aside here, zeroed while the question is up and put back before the pages
    // read them. After a refusal they stay zero.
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
        faultyLine += Latin1ToUtf8(MaskCredentialLine(m_catalogue.unrecognisedLineText));
        if (!Ask(MSG_IMPORT_INVALID, faultyLine)) {
            m_operator.Repaint();
            return false;
        }
    }
    for (int entry = 0; entry < ENTRY_COUNT; ++entry)
        m_catalogue.items[static_cast<size_t>(entry)].invalid = invalid[static_cast<size_t>(entry)];
    // Unticking comes before ShowItems, so the ticks left afterwards are the file's own.
    // LoadStartupPreset uses the reverse order to end with none.
    for (SettingsPage* page : SettingsPages()) page->UncheckAll();
    m_checkAllItems = false;
    const PrinterModel model = CurrentModel();
    bool valid = true;
    // A value is refused only where it would be sent: the Advanced page takes part once unlocked.
    for (SettingsPage* page : SettingsPages())
        valid = (page->ShowItems(m_catalogue, model) || !InPlay(*page)) && valid;
    // The failure status this sets is replaced by the Imported one below, so the order of the two
    // matters.
    if (!valid) ShowErrorCode(ERROR_INVALID_ITEM, RefusedItemsReason(*this, m_advancedEnabled == 1));
    // Imported also when some values show in red: the pages hold the file now.
    SetStatus(StatusText::Imported,
              {ShownPath(ShownFileName(path), HomeFolder()), std::to_string(SelectedItemCount())});
    return true;
}

void Session::LoadStartupPreset() {
    m_presetPath = m_applicationFolder + std::string(PRESET_FILE_NAME);
    if (!FileExists(m_presetPath)) return;
    m_catalogue.model = ListModel();
    // Read into a local string, so a preset that fails either check below leaves the catalogue's
    // text alone and the pages keep the model's defaults.
    std::string text;
    if (AppendSettingsLines(m_presetPath, text, true) != SettingsReadResult::Ok) return;
    if (!AlignPrefixLines(text)) return;
    m_catalogue.text = std::move(text);
    // The result is ignored: faulty lines in a preset raise no question at start-up, unlike in an
    // import.
    m_parser.ParseListing(m_catalogue, PARSE_LOAD, Language());
    const PrinterModel model = CurrentModel();
    for (SettingsPage* page : SettingsPages()) page->ShowItems(m_catalogue, model);
    // The preset gives values but selects nothing.
    for (SettingsPage* page : SettingsPages()) page->UncheckAll();
}

}  // namespace corvane
