/*
 * Drives a Session through the handlers its window would call and checks what the user is shown
 * and what ends up on disk. A ScriptedOperator answers the questions and file dialogs and keeps
 * each box, so a test sets its answers first, calls a handler, then compares box numbers, page
 * rows and files. Sessions made one after another in a test share that operator and one temporary
 * folder, which is how a saved preset reaches the next start. The boxes therefore pile up until a
 * test clears them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>

#include "ScriptedOperator.h"
#include "app/Session.h"
#include "model/PageRows.h"
#include "profile/ApplicationFolder.h"
#include "protocol/WireConstants.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::ScriptedOperator;

constexpr uint16_t ENGLISH = 9;
constexpr uint16_t JAPANESE = 17;

// Positions on the Standard page, used as indexes into its rows. They must follow the row table
// when rows are added or moved.
constexpr int DARKNESS_ROW = 2;
constexpr int MEDIA_LENGTH_ROW = 6;
constexpr int IPV4_ADDRESS_ROW = 51;
constexpr int PSK_ROW = 86;

class SessionTest : public ::testing::Test {
protected:
    void TearDown() override { m_session.reset(); }
    // Replaces the current session. A reference from an earlier call is dangling afterwards and
    // must not be used again, while the operator's boxes and the files in the folder stay.
    Session& Make(uint16_t language = ENGLISH) {
        m_session = std::make_unique<Session>(m_operator, language, m_folder);
        return *m_session;
    }
    // m_folder already ends in a slash, so the name is simply appended.
    std::string Path(const std::string& name) const { return m_folder + name; }
    static std::string Read(const std::string& path) { return test::ReadWholeFile(path); }
    static void Write(const std::string& path, const std::string& bytes) {
        test::WriteWholeFile(path, bytes);
    }
    // Import `bytes` as a file; the boxes shown start empty.
    void ImportBytes(const std::string& bytes, const std::string& name = "in.prn") {
        // Works on the session of the last Make, so one must exist. The script in proceed is left
        // alone: a test that expects a question sets its answer before calling this.
        Write(Path(name), bytes);
        m_operator.boxes.clear();
        m_operator.fileToOpen = Path(name);
        m_session->OnImport();
    }
    // Copies the rows, so the result keeps its values when the page changes later.
    static std::vector<RowState> States(const SettingsPage& page) {
        std::vector<RowState> states;
        for (int row = 0; row < page.RowCount(); ++row) states.push_back(page.State(row));
        return states;
    }
    // Empty when both pages show the same; else the first row that differs.
    static std::string Difference(const std::vector<RowState>& a, const std::vector<RowState>& b) {
        // The sizes are compared first because the loop indexes both lists by the first one's
        // length.
        if (a.size() != b.size()) return "row count";
        for (size_t i = 0; i < a.size(); ++i) {
            // Covers what a user can enter or choose, and the entries on offer. Whether a row is
            // enabled is not compared. The message gives only the text and the choice, so a
            // difference in ticks, address fields or units shows up as a row number with equal
            // values.
            if (a[i].checked != b[i].checked || a[i].editText != b[i].editText ||
                a[i].ipFields != b[i].ipFields || a[i].valueList.Selected() != b[i].valueList.Selected() ||
                a[i].unitList.Selected() != b[i].unitList.Selected() ||
                a[i].valueList.Entries() != b[i].valueList.Entries())
                return "row " + std::to_string(i) + ": '" + a[i].editText + "' / '" + b[i].editText +
                       "', choice " + std::to_string(a[i].valueList.Selected()) + " / " +
                       std::to_string(b[i].valueList.Selected());
        }
        return "";
    }

    const test::TempFolder m_temp{"corvane-session"};
    const std::string m_folder = m_temp.Path() + "/";
    ScriptedOperator m_operator;
    std::unique_ptr<Session> m_session;
};

const std::string PREFIX(COMMAND_PREFIX);

// ---- Messages ----

TEST_F(SessionTest, ErrorNumbersShowTheirCodeInTheInterfaceLanguage) {
    // clang-format off
    const struct {
        uint16_t language;
        // In the rows that show a box, the displayed code is the error number plus 20: error 10
        // reads "code : 30" and error 2 reads "code : 22". Numbers without a message show no box
        // at all, rather than an empty one.
        int32_t error;
        int32_t resource;  // 0: nothing shown
        MessageStyle style;
        std::string_view start;
    } cases[] = {
        {ENGLISH, 10, 214, ERROR_OK, "code : 30\r\nOpen port error."},
        {JAPANESE, 10, 215, ERROR_OK, "code : 30\r\nポート"},
        {ENGLISH, 2, 208, WARNING_OK, "code : 22\r\nExport error."},
        {JAPANESE, 2, 209, WARNING_OK, "code : 22\r\n"},
        {ENGLISH, 0, 204, ERROR_OK, "code : 20\r\nImport error. Please check the file."},
        {ENGLISH, 20, 220, ERROR_OK, "code : 40\r\nPlease choose the interfece."},
        {ENGLISH, 1, 0, ERROR_OK, ""},
        {ENGLISH, 5, 0, ERROR_OK, ""},
        {ENGLISH, 9, 0, ERROR_OK, ""},
        {ENGLISH, 13, 0, ERROR_OK, ""},
        {ENGLISH, 19, 0, ERROR_OK, ""},
        {ENGLISH, 21, 0, ERROR_OK, ""},
        {ENGLISH, -1, 0, ERROR_OK, ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        m_operator.boxes.clear();
        Make(c.language).ShowErrorCode(c.error);
        if (c.resource == 0) {
            EXPECT_TRUE(m_operator.boxes.empty());
            continue;
        }
        ASSERT_EQ(m_operator.boxes.size(), 1u);
        EXPECT_EQ(m_operator.boxes[0].resource, c.resource);
        EXPECT_EQ(m_operator.boxes[0].style, c.style);
        // Only the beginning is compared, so a row can give just as much of the text as it needs
        // to identify the message.
        EXPECT_EQ(m_operator.boxes[0].text.substr(0, c.start.size()), c.start);
        EXPECT_EQ(m_operator.boxes[0].reason, "");
    }
}

TEST_F(SessionTest, TheReasonTravelsBesideTheTextNotInIt) {
    Session& session = Make();
    session.ShowErrorCode(ERROR_OPEN_PORT, "/dev/ttyS4: no such device");
    ASSERT_EQ(m_operator.boxes.size(), 1u);
    EXPECT_EQ(m_operator.boxes[0].text, "code : 30\r\nOpen port error.");
    EXPECT_EQ(m_operator.boxes[0].reason, "/dev/ttyS4: no such device");
}

TEST_F(SessionTest, QuestionsOfferOkCancelInEnglishAndYesNoInJapanese) {
    // clang-format off
    const struct {
        uint16_t language;
        int32_t question;
        int32_t resource;
        MessageStyle style;
    } cases[] = {
        {ENGLISH, MSG_CONFIRM_SEND, 240, WARNING_OK_CANCEL},
        {JAPANESE, MSG_CONFIRM_SEND, 241, WARNING_YES_NO},
        {ENGLISH, MSG_CONFIRM_EXIT, 246, QUESTION_OK_CANCEL},
        {JAPANESE, MSG_CONFIRM_EXIT, 247, QUESTION_YES_NO},
        {ENGLISH, MSG_IMPORT_INVALID, 206, ERROR_YES_NO},
        {JAPANESE, MSG_IMPORT_INVALID, 207, ERROR_YES_NO},
    };
    // clang-format on
    for (const auto& c : cases) {
        for (const bool yes : {true, false}) {
            m_operator.boxes.clear();
            m_operator.proceed = {yes};
            // Ask turns both button pairs into one bool: true for Ok or Yes, false for Cancel or
            // No. Callers need not know which pair the language brought up.
            EXPECT_EQ(Make(c.language).Ask(c.question), yes);
            ASSERT_EQ(m_operator.boxes.size(), 1u);
            EXPECT_EQ(m_operator.boxes[0].resource, c.resource);
            EXPECT_EQ(m_operator.boxes[0].style, c.style);
            EXPECT_EQ(m_operator.boxes[0].text, ResourceText(c.resource));
        }
    }
}

// ---- Tabs, model change, check-all, restore ----

TEST_F(SessionTest, TheAdvancedTabAsksUntilTheWarningIsAccepted) {
    for (const uint16_t language : {ENGLISH, JAPANESE}) {
        m_operator.boxes.clear();
        Session& session = Make(language);
        EXPECT_EQ(session.OnSelchangeTab(TAB_INFORMATION), TAB_INFORMATION);
        // Two refusals, then consent. If a later visit asked again, the empty script would
        // decline, and the last step would land on the Standard tab.
        m_operator.proceed = {false, false, true};
        // A refusal leads to the Standard tab, not back to the Information tab that was open
        // before.
        EXPECT_EQ(session.OnSelchangeTab(TAB_ADVANCED), TAB_STANDARD);
        EXPECT_EQ(session.Tab(), TAB_STANDARD);
        EXPECT_EQ(session.OnSelchangeTab(TAB_ADVANCED), TAB_STANDARD);
        EXPECT_EQ(session.AdvancedEnabled(), 0);
        EXPECT_EQ(session.OnSelchangeTab(TAB_ADVANCED), TAB_ADVANCED);
        EXPECT_EQ(session.AdvancedEnabled(), 1);
        EXPECT_EQ(session.OnSelchangeTab(TAB_STANDARD), TAB_STANDARD);
        EXPECT_EQ(session.OnSelchangeTab(TAB_ADVANCED), TAB_ADVANCED);
        const int32_t warning = language == JAPANESE ? 245 : 244;
        // Four attempts to open the Advanced tab and three warnings: the last attempt came after
        // consent and went straight through.
        EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{warning, warning, warning}));
        EXPECT_EQ(m_operator.boxes[0].style, language == JAPANESE ? WARNING_YES_NO : WARNING_OK_CANCEL);
    }
}

TEST_F(SessionTest, AModelChangeResetsBothPagesAndTheCheckAllBox) {
    Session& session = Make();
    session.OnCheckAll(true);
    session.Standard().SetEditText(DARKNESS_ROW, "25");
    session.OnSelchangeModel(5);
    EXPECT_EQ(session.Connection().Current().modelName, ModelName(5));
    EXPECT_EQ(session.CurrentModel(), 5);
    EXPECT_FALSE(session.CheckAllItems());
    // The casts give both pages one common type, which the braced list of the loop needs.
    for (const SettingsPage* page : {static_cast<const SettingsPage*>(&session.Standard()),
                                     static_cast<const SettingsPage*>(&session.Advanced())}) {
        for (int row = 0; row < page->RowCount(); ++row) EXPECT_FALSE(page->State(row).checked) << row;
    }
    // The 25 typed above is gone: a model change puts the rows back to the new model's defaults
    // and does not carry entries over.
    EXPECT_EQ(session.Standard().State(DARKNESS_ROW).editText, "10");
    EXPECT_EQ(session.Standard().State(PRINT_SPEED_ROW).valueList.Count(), 3);

    // The Japanese list holds the native models only: its second entry is model 2.
    Session& japanese = Make(JAPANESE);
    // The argument is a position in the list, not a model number. Position 1 stands for model 2 in
    // the Japanese list, so code that takes the one for the other goes wrong only in that
    // language.
    japanese.OnSelchangeModel(1);
    EXPECT_EQ(japanese.CurrentModel(), 2);
    EXPECT_EQ(japanese.ListModel(), 2);
    EXPECT_EQ(japanese.Connection().Current().modelName, "LP-200");
}

TEST_F(SessionTest, CheckAllTicksEveryRowEnabledOrNot) {
    Session& session = Make();
    // Makes sure the page really has a disabled row. Without one, the loops below would say
    // nothing about disabled rows.
    ASSERT_FALSE(session.Standard().State(PRINT_METHOD_ROW).enabled);  // not on model 0
    session.OnCheckAll(true);
    EXPECT_TRUE(session.CheckAllItems());
    for (int row = 0; row < STANDARD_ROW_COUNT; ++row) EXPECT_TRUE(session.Standard().State(row).checked);
    for (int row = 0; row < ADVANCED_ROW_COUNT; ++row) EXPECT_TRUE(session.Advanced().State(row).checked);
    session.OnCheckAll(false);
    for (int row = 0; row < STANDARD_ROW_COUNT; ++row) EXPECT_FALSE(session.Standard().State(row).checked);
    for (int row = 0; row < ADVANCED_ROW_COUNT; ++row) EXPECT_FALSE(session.Advanced().State(row).checked);
}

TEST_F(SessionTest, RestoreDefaultsOnlyWhenConfirmed) {
    Session& session = Make();
    session.Standard().SetEditText(DARKNESS_ROW, "25");
    session.Standard().SetChecked(DARKNESS_ROW, true);
    session.OnCheckAll(true);
    // The declined attempt comes first, on changed and ticked rows, so that the unchanged state
    // can be checked before the same call is confirmed.
    m_operator.proceed = {false};
    session.OnRestoreDefaults();
    EXPECT_EQ(session.Standard().State(DARKNESS_ROW).editText, "25");
    EXPECT_TRUE(session.Standard().State(DARKNESS_ROW).checked);
    m_operator.proceed = {true};
    session.OnRestoreDefaults();
    EXPECT_EQ(session.Standard().State(DARKNESS_ROW).editText, "10");
    EXPECT_FALSE(session.Standard().State(DARKNESS_ROW).checked);
    EXPECT_TRUE(session.CheckAllItems()) << "box 190 is not touched";
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{242, 242}));
}

// ---- Export ----

TEST_F(SessionTest, ExportWithNothingTickedGivesCode24AndNoFileDialog) {
    Session& session = Make();
    // A file name is ready, so the missing file and the empty dialog list show that the export
    // stopped before asking for one.
    m_operator.fileToSave = Path("out.prn");
    session.OnExport();
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{212}));
    EXPECT_EQ(m_operator.boxes[0].reason,
              "no row of the Standard page is ticked (the Advanced page takes part only once unlocked)");
    EXPECT_TRUE(m_operator.dialogs.empty());
    EXPECT_FALSE(fs::exists(Path("out.prn")));
}

TEST_F(SessionTest, ExportWritesThePrefixAndTheCheckedCommand) {
    Session& session = Make();
    session.Standard().SetChecked(DARKNESS_ROW, true);
    // The detour through "sub/.." tells the stored folder from a tidied one. The file lands in the
    // test folder, yet the folder is remembered as chosen, "sub/../". The folder sub has to exist
    // for the path to resolve.
    m_operator.fileToSave = Path("sub/../out.prn");
    fs::create_directory(Path("sub"));
    session.OnExport();
    EXPECT_TRUE(m_operator.boxes.empty());
    ASSERT_EQ(m_operator.dialogs.size(), 1u);
    EXPECT_EQ(m_operator.dialogs[0].kind, FileDialogKind::Save);
    EXPECT_EQ(m_operator.dialogs[0].initialFolder, HomeFolder() + "/.")
        << "nothing remembered: the home folder";
    EXPECT_EQ(m_operator.dialogs[0].filters[0].description, "PRN Files (*.prn)");
    EXPECT_EQ(Read(Path("out.prn")), PREFIX + "PRINT DARKNESS\t:\t10\r\nEND\r\n");
    EXPECT_EQ(session.Connection().Current().defaultFolder, Path("sub/../"));
    EXPECT_EQ(session.Connection().Current().fileName, "out.prn");
    // Zeroed at the start, so if stat fails the mode stays 0 and the check below fails too.
    struct stat info {};
    stat(Path("out.prn").c_str(), &info);
    EXPECT_NE(info.st_mode & 0044, 0u) << "a file without credentials stays readable as usual";

    // The next dialog starts where the last one ended.
    session.OnExport();
    // The dialog gets the remembered folder with a "." added, while the stored value itself ends
    // in the slash.
    EXPECT_EQ(m_operator.dialogs[1].initialFolder, Path("sub/../."));
    EXPECT_EQ(m_operator.dialogs[1].fileName, "out.prn");
}

// A folder of the system's own (/proc, /sys, /dev, also through a link or "..") is never
// remembered, and one stored in the profile gives way to the home folder at start: a file
// dialog that lists /proc can block for good on what it reads there.
TEST_F(SessionTest, SystemFoldersAreNeverRememberedForTheFileDialogs) {
    fs::create_symlink("/sys/kernel", Path("kernel"));
    fs::create_directory(Path("labels"));
    // The cases reach a system folder directly, through "..", through a link, and by climbing
    // above the test folder, where surplus ".." steps stay at the root. With a system folder
    // stored, the home folder takes its place for good. With nothing stored, a refused choice
    // leaves the setting empty and only the dialog falls back to home.
    const struct {
        const char* stored;  // DEFAULT_FOLDER in the profile
        std::string chosen;  // the file then chosen for Import
        std::string firstFolder;
        std::string rememberedFolder;
    } cases[] = {
        {"/proc/", "/proc/self/status", HomeFolder() + "/.", HomeFolder() + "/"},
        {"/dev/../sys/", Path("kernel/notes"), HomeFolder() + "/.", HomeFolder() + "/"},
        {"", Path("labels/../../../../../dev/null"), HomeFolder() + "/.", ""},
        {"", Path("labels/site.prn"), HomeFolder() + "/.", Path("labels/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Written before the session is made, because StartWithProfile reads it.
        Write(Path("CorvaneSet.ini"),
              std::string("[CorvaneSet]\r\nDEFAULT_FOLDER=") + c.stored + "\r\nFILE_NAME=kmsg\r\n");
        Session& session = Make();
        session.StartWithProfile();
        m_operator.dialogs.clear();
        // The chosen file need not exist, as only the folder remembered from the choice matters
        // here. An import that fails still remembers it.
        m_operator.fileToOpen = c.chosen;
        session.OnImport();
        ASSERT_EQ(m_operator.dialogs.size(), 1u);
        EXPECT_EQ(m_operator.dialogs[0].initialFolder, c.firstFolder);
        EXPECT_EQ(session.Connection().Current().defaultFolder, c.rememberedFolder);
    }
}

TEST_F(SessionTest, AFailedExportGivesCode22AndKeepsTheOldFile) {
    Session& session = Make();
    session.Standard().SetChecked(DARKNESS_ROW, true);
    // A folder that is a plain file cannot take a file, for root as well.
    Write(Path("plain"), "not a folder");
    // A path that leads through a plain file fails with "Not a directory" whatever the user's
    // rights, so this half of the test also works for root.
    m_operator.fileToSave = Path("plain/out.prn");
    session.OnExport();
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{208}));
    EXPECT_EQ(m_operator.boxes[0].reason, Path("plain/out.prn") + ": Not a directory");
    EXPECT_EQ(m_operator.boxes[0].style, WARNING_OK);
    EXPECT_EQ(Read(Path("plain")), "not a folder");

    Write(Path("kept.prn"), "previous");
    {
        // The block limits the read-only state to this one export. Where root can write
        // regardless, the skip leaves the test here, after the checks above have already run.
        test::ReadOnlyFolder readOnly(m_folder);
        if (!readOnly.Effective()) GTEST_SKIP() << "this file system lets root write into any folder";
        m_operator.boxes.clear();
        m_operator.fileToSave = Path("kept.prn");
        session.OnExport();
    }
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{208}));
    EXPECT_EQ(Read(Path("kept.prn")), "previous");
    // The two entries are "plain" and "kept.prn". A third would be a partly written file left
    // behind by the failed export.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 2);  // no temporary left
}

TEST_F(SessionTest, AnExportHoldingACredentialIsReadableByItsOwnerOnly) {
    Session& session = Make();
    // Looks for the first model that has the PSK row instead of naming one, so the test survives
    // changes to the model table. The bound is tested before RowEnabled, so no model past the end
    // is asked about.
    int model = 0;
    while (model < MODEL_COUNT && !RowEnabled(StandardRows[PSK_ROW], model, UiLanguage::English)) ++model;
    ASSERT_LT(model, MODEL_COUNT);
    // The handler takes a list position, so the model number is converted first. The result is an
    // optional and is used unchecked: the model must be on the English list.
    session.OnSelchangeModel(*ListPositionOfModel(model, UiLanguage::English));
    session.Standard().SetEditText(PSK_ROW, "correct horse battery");
    session.Standard().SetChecked(PSK_ROW, true);
    m_operator.fileToSave = Path("secret.prn");
    session.OnExport();
    ASSERT_TRUE(m_operator.boxes.empty()) << m_operator.boxes[0].text;
    struct stat info {};
    ASSERT_EQ(stat(Path("secret.prn").c_str(), &info), 0);
    // Compared as a whole, unlike the check for an ordinary file: the owner may read and write,
    // and no other bit may be set.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_NE(Read(Path("secret.prn")).find("WLAN PSK\t:\tcorrect horse battery\r\n"), std::string::npos);
}

// ---- Import ----

TEST_F(SessionTest, ExportThenImportRestoresTheSameValues) {
    Session& session = Make();
    session.OnSelchangeModel(10);  // the network rows are there
    StandardPage& page = session.Standard();
    // One row of each kind is changed: plain text, an address that gets a normal form, a value
    // list, a unit list and address fields. Each takes its own way through the file and back.
    page.SetEditText(DARKNESS_ROW, "25");
    page.SetEditText(IPV6_ADDRESS_ROW, "FE80:0000:0000:0000:0000:0000:0000:0001");
    page.ChooseValue(PRINT_SPEED_ROW, 3, session.CurrentModel());
    page.ChooseUnit(MEDIA_LENGTH_ROW, 1);
    page.SetIpFields(IPV4_ADDRESS_ROW, {10, 0, 0, 7});
    for (const int row :
         {PRINT_SPEED_ROW, DARKNESS_ROW, MEDIA_LENGTH_ROW, IPV4_ADDRESS_ROW, IPV6_ADDRESS_ROW}) {
        // Only enabled rows are of use here: a row the chosen model does not have would make the
        // comparison at the end fail for the wrong reason.
        ASSERT_TRUE(page.State(row).enabled) << row;
        page.SetChecked(row, true);
    }
    m_operator.fileToSave = Path("round.prn");
    session.OnExport();
    ASSERT_TRUE(m_operator.boxes.empty()) << m_operator.boxes[0].text;
    // The check pass gave the IPv6 address its normal, lower-case form.
    EXPECT_EQ(page.State(IPV6_ADDRESS_ROW).editText, "fe80:0000:0000:0000:0000:0000:0000:0001");
    // Taken after the export, since the export itself rewrites entries into their normal form. A
    // copy taken earlier would hold the upper-case address and differ from what the import brings
    // back.
    const std::vector<RowState> exported = States(page);

    m_operator.proceed = {true};
    // Defaults in every row and a tick on every row: the import must then bring back the values
    // and also take away the ticks that were not exported. The check below makes sure the page
    // really differs before the import.
    session.OnRestoreDefaults();
    session.OnCheckAll(true);
    ASSERT_NE(Difference(States(page), exported), "");
    m_operator.fileToOpen = Path("round.prn");
    m_operator.boxes.clear();
    session.OnImport();
    EXPECT_TRUE(m_operator.boxes.empty()) << m_operator.boxes[0].text;
    EXPECT_FALSE(session.CheckAllItems());
    EXPECT_EQ(Difference(States(page), exported), "");
    // OnCheckAll had ticked these as well. The import unticks both pages before it ticks what the
    // file names, even though this file has no Advanced item.
    for (int row = 0; row < ADVANCED_ROW_COUNT; ++row) EXPECT_FALSE(session.Advanced().State(row).checked);
    EXPECT_EQ(m_operator.dialogs.back().kind, FileDialogKind::Open);
}

TEST_F(SessionTest, ImportAcceptsEitherPrefixLineAlone) {
    const std::string body = "PRINT DARKNESS\t:\t21\r\nEND\r\n";
    // clang-format off
    const struct {
        // A file is held to a stricter rule than a printer's answer: one stray byte in front of
        // the prefix is refused here, while a receive skips it. At least one prefix line must be
        // there.
        std::string bytes;
        bool accepted;
    } cases[] = {
        {PREFIX + body, true},
        {std::string(PREFIX_TILDE_LINE) + body, true},
        {std::string(PREFIX_ESC_LINE) + body, true},
        {"~!!\nPRINT DARKNESS\t:\t21\nEND\n", true},  // LF ends a line as CR LF does
        {"X" + PREFIX + body, false},
        {body, false},
        {"", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        // A new session for each case, so a value of 21 left by an accepted file cannot make a
        // later case look accepted.
        Session& session = Make();
        ImportBytes(c.bytes);
        if (c.accepted) {
            EXPECT_TRUE(m_operator.boxes.empty());
            EXPECT_EQ(session.Standard().State(DARKNESS_ROW).editText, "21");
            EXPECT_TRUE(session.Standard().State(DARKNESS_ROW).checked);
        } else {
            EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{204}));
            EXPECT_EQ(session.Standard().State(DARKNESS_ROW).editText, "10");
        }
    }
}

TEST_F(SessionTest, ImportRefusesMissingAndOversizedFiles) {
    Session& session = Make();
    m_operator.fileToOpen = Path("missing.prn");
    session.OnImport();
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{204}));
    EXPECT_EQ(m_operator.boxes[0].reason, Path("missing.prn") + ": No such file or directory");
    EXPECT_EQ(session.Connection().Current().fileName, "missing.prn")
        << "remembered even when the import fails";

    std::string large = PREFIX + "PRINT DARKNESS\t:\t21\r\nEND\r\n";
    // One byte over the limit of 1024 x 1024. The text in front is valid and the rest is line
    // ends, so the size is the reason for the refusal.
    large.resize(1024 * 1024 + 1, '\n');
    ImportBytes(large);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{204}));
    EXPECT_NE(m_operator.boxes[0].reason.find(": larger than a settings file can be (1024 KiB)"),
              std::string::npos);
    EXPECT_EQ(session.Standard().State(DARKNESS_ROW).editText, "10");

    m_operator.boxes.clear();
    // An empty choice is how the scripted operator reports a dialog that was cancelled.
    m_operator.fileToOpen.reset();
    session.OnImport();
    EXPECT_TRUE(m_operator.boxes.empty()) << "a cancelled dialog shows nothing";
}

TEST_F(SessionTest, AFaultyLineIsReportedWithTheFilesLineNumber) {
    const std::string body = "PRINT DARKNESS\t:\t22\r\nNO SUCH ITEM\t:\t1\r\nEND\r\n";
    // The faulty line is line 4 of a file with both prefix lines, line 3 of one with one.
    // clang-format off
    const struct {
        // The number counts lines of the file, prefix lines included. The faulty line is the
        // second of the body: 2 + 2 gives 4 with both prefix lines, 1 + 2 gives 3 with one.
        std::string bytes;
        std::string lineBreak;
        std::string number;
    } cases[] = {
        {PREFIX + body, "\r\n", "4"},
        {std::string(PREFIX_TILDE_LINE) + body, "\n", "3"},
        {std::string(PREFIX_ESC_LINE) + body, "\n", "3"},
    };
    // clang-format on
    for (const auto& c : cases) {
        Session& session = Make();
        // A tick on a row the file does not mention acts as a witness: it must survive when the
        // user declines, and be gone once the import goes ahead.
        session.Standard().SetChecked(0, true);
        const std::vector<RowState> before = States(session.Standard());
        m_operator.proceed = {false};
        ImportBytes(c.bytes);
        ASSERT_EQ(m_operator.Shown(), (std::vector<int32_t>{206}));
        EXPECT_EQ(m_operator.boxes[0].text,
                  std::string(ResourceText(206)) + c.lineBreak + c.number + ":NO SUCH ITEM\t:\t1");
        EXPECT_EQ(m_operator.boxes[0].style, ERROR_YES_NO);
        EXPECT_EQ(Difference(States(session.Standard()), before), "") << "declining leaves the pages";
        EXPECT_GT(m_operator.repaints, 0);

        // The same file again, now accepted. The faulty line is passed over and the lines around
        // it count, so the darkness of 22 arrives in spite of the error.
        m_operator.proceed = {true};
        ImportBytes(c.bytes);
        EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{206}));
        EXPECT_EQ(session.Standard().State(DARKNESS_ROW).editText, "22");
        EXPECT_FALSE(session.Standard().State(0).checked);
    }
}

TEST_F(SessionTest, AnInvalidImportedValueGivesCode23AndAnEmptyTickedRow) {
    Session& session = Make();
    // Both values are out of range: 99 is above 30, and 70 characters are more than 63. Two
    // refused items also show that the reasons are collected, one to a line, instead of stopping
    // at the first.
    ImportBytes(PREFIX + "PRINT DARKNESS\t:\t99\r\nWLAN PSK\t:\t" + std::string(70, 'k') + "\r\nEND\r\n");
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{210}));
    EXPECT_EQ(m_operator.boxes[0].reason,
              "PRINT DARKNESS \"99\": 0 to 30\nWLAN PSK \"****\": up to 63 Latin-1 characters")
        << "each refused item with its value and what it takes; never a credential's value";
    EXPECT_TRUE(session.Standard().State(DARKNESS_ROW).checked);
    // The refused value is not kept, but the tick stays. The row is thus empty and marked, and
    // waits for a proper entry.
    EXPECT_EQ(session.Standard().State(DARKNESS_ROW).editText, "");
    EXPECT_TRUE(session.Standard().IsMarked(DARKNESS_ROW, session.Catalogue()));
}

TEST_F(SessionTest, AdvancedItemsArriveWhileLockedButLeaveOnlyOnceUnlocked) {
    constexpr int TEAR_ROW = 6;  // "MACH TEAR POS"
    Session& session = Make();
    ImportBytes(PREFIX + "PRINT DARKNESS\t:\t21\r\nMACH TEAR POS\t:\t10\r\nEND\r\n");
    EXPECT_TRUE(m_operator.boxes.empty());
    EXPECT_TRUE(session.Advanced().State(TEAR_ROW).checked);
    EXPECT_EQ(session.Advanced().State(TEAR_ROW).editText, "10");

    // Locked: the Advanced rows are neither written nor checked.
    session.Advanced().SetEditText(TEAR_ROW, "x");
    m_operator.fileToSave = Path("out.prn");
    session.OnExport();
    EXPECT_TRUE(m_operator.boxes.empty());
    EXPECT_EQ(Read(Path("out.prn")), PREFIX + "PRINT DARKNESS\t:\t21\r\nEND\r\n");

    m_operator.proceed = {true};
    ASSERT_EQ(session.OnSelchangeTab(TAB_ADVANCED), TAB_ADVANCED);
    m_operator.boxes.clear();
    session.OnExport();
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{210}));
    // The reason shows the value as it would go into the file, with the row's unit behind it: "x"
    // becomes "x DOTS".
    EXPECT_EQ(m_operator.boxes[0].reason, "MACH TEAR POS \"x DOTS\": -256 to 256 DOTS");
    EXPECT_TRUE(session.Advanced().IsMarked(TEAR_ROW, session.Catalogue()));
    EXPECT_EQ(Read(Path("out.prn")), PREFIX + "PRINT DARKNESS\t:\t21\r\nEND\r\n")
        << "nothing written on code 23";

    // The catalogue's model follows the list position, doubled in Japanese.
    Session& japanese = Make(JAPANESE);
    japanese.OnSelchangeModel(1);
    japanese.Standard().SetChecked(DARKNESS_ROW, true);
    // The export is what brings the catalogue to the current model, so it has to run before the
    // model is compared.
    japanese.OnExport();
    EXPECT_EQ(japanese.Catalogue().model, 2);
}

// ---- Start-up preset and the save at exit ----

TEST_F(SessionTest, ThePresetLeavesOutCredentialsAndHoldsTheLockedAdvancedRows) {
    Session& session = Make();
    const PrinterModel model = 10;  // the one with the network rows
    session.OnSelchangeModel(model);
    ASSERT_EQ(session.AdvancedEnabled(), 0);
    // Saving the preset has a lasting side effect: it unlocks the Advanced rows so that they go
    // into the file, and leaves them unlocked. It belongs at the end of a session.
    session.SavePreset();
    EXPECT_EQ(session.AdvancedEnabled(), 1);
    const std::string preset = Read(Path("Filename.ini"));
    ASSERT_EQ(preset.substr(0, PREFIX.size()), PREFIX);
    // Keeps size() - 5 below from wrapping on a text shorter than the END line.
    ASSERT_GE(preset.size(), 5u);
    EXPECT_EQ(preset.substr(preset.size() - 5), "END\r\n");

    // Every enabled row's item went into the command, but the credentials.
    const auto credential = [](int entry) {
        return std::find(CREDENTIAL_ENTRIES.begin(), CREDENTIAL_ENTRIES.end(), entry) !=
               CREDENTIAL_ENTRIES.end();
    };
    // One index runs over both pages. Rows from STANDARD_ROW_COUNT on belong to the Advanced page
    // and are looked up after subtracting that count.
    for (int row = 0; row < STANDARD_ROW_COUNT + ADVANCED_ROW_COUNT; ++row) {
        const bool standard = row < STANDARD_ROW_COUNT;
        const PageRow& definition = standard ? StandardRows[row] : AdvancedRows[row - STANDARD_ROW_COUNT];
        const bool expected =
            RowEnabled(definition, model, UiLanguage::English) && !credential(definition.entry);
        // The catalogue is indexed by the row's entry number, not by its position on the page.
        EXPECT_EQ(session.Catalogue().items[definition.entry].selected, expected ? 1 : 0) << definition.entry;
    }
    for (const int entry : CREDENTIAL_ENTRIES) {
        // The entry number serves as a row number here, which holds only while these entries stand
        // at the same position on the Standard page. The check also makes sure the model has the
        // row, so that its absence from the file means something.
        ASSERT_TRUE(RowEnabled(StandardRows[entry], model, UiLanguage::English));
        // The line break in front and the tab and colon behind tie the search to the whole item
        // name. A longer name that merely ends in the same words does not match.
        const std::string name = "\r\n" + std::string(ENTRY_DEFINITIONS[entry].name) + "\t:";
        EXPECT_EQ(preset.find(name), std::string::npos) << name;
    }
    // The controls' texts as they are, unchecked.
    EXPECT_NE(preset.find("\r\nIPV4 ADDRESS\t:\t0,0,0,0\r\n"), std::string::npos);
    // The commas show that the text was taken as it stands: an address that went through the
    // export's check has colons, like "fe80:0000:...".
    EXPECT_NE(preset.find("\r\nIPV6 ADDRESS\t:\t0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"), std::string::npos);
    EXPECT_NE(preset.find("\r\nTHROUGH SENSOR POSITION\t:\t"), std::string::npos);
}

TEST_F(SessionTest, TheStartupPresetGivesValuesButSelectsNothing) {
    {
        Session& first = Make();
        first.Start();
        EXPECT_EQ(first.Standard().State(DARKNESS_ROW).editText, "10") << "no preset: model defaults";
        first.Standard().SetEditText(DARKNESS_ROW, "17");
        m_operator.proceed = {true};
        // A confirmed exit writes the preset, and the second session below finds it because it
        // works in the same folder.
        ASSERT_TRUE(first.OnExit());
        EXPECT_EQ(first.ExitCode(), 0);
    }
    m_operator.boxes.clear();
    Session& second = Make();
    // Everything is ticked before the start, so the rows found unticked afterwards were cleared by
    // reading the preset, not merely never ticked.
    second.OnCheckAll(true);
    second.Start();
    EXPECT_TRUE(m_operator.boxes.empty());
    EXPECT_EQ(second.Standard().State(DARKNESS_ROW).editText, "17");
    for (int row = 0; row < STANDARD_ROW_COUNT; ++row) EXPECT_FALSE(second.Standard().State(row).checked);
    for (int row = 0; row < ADVANCED_ROW_COUNT; ++row) EXPECT_FALSE(second.Advanced().State(row).checked);
    EXPECT_TRUE(second.CheckAllItems()) << "box 190 is not touched";

    // A preset that is not one shows nothing and leaves the defaults.
    Write(Path("Filename.ini"), "garbage");
    Session& third = Make();
    third.Start();
    EXPECT_TRUE(m_operator.boxes.empty());
    EXPECT_EQ(third.Standard().State(DARKNESS_ROW).editText, "10");
}

// Another user's FIFO in a shared application folder, named like the profile and the
// preset: start-up reads neither and waits for nothing (a wait past the alarm ends the test).
TEST_F(SessionTest, AFifoNamedLikeTheProfileOrThePresetHoldsNothingUp) {
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. A plain open at start-up would therefore never return.
    ASSERT_EQ(mkfifo(Path("Filename.ini").c_str(), 0666), 0);
    ASSERT_EQ(mkfifo(Path("CorvaneSet.ini").c_str(), 0666), 0);
    // SIGALRM ends the whole test program unless it is called off, which alarm(0) does once both
    // reads are done. Left running, it would strike a later test.
    alarm(3);
    Session& session = Make();
    session.Connection().LoadProfile(m_folder, session.ModelNames());
    session.Start();
    alarm(0);
    EXPECT_TRUE(m_operator.boxes.empty());
    EXPECT_EQ(session.Standard().State(DARKNESS_ROW).editText, "10");
}

TEST_F(SessionTest, TheFirstExitOfAnInstalledCopyCreatesItsConfigFolder) {
    const std::string folder = m_folder + "home/.config/corvane/";
    // Built directly instead of through Make, which would use the test folder itself. Here neither
    // the folder nor the ones above it exist yet.
    Session session(m_operator, ENGLISH, folder);
    session.Start();
    m_operator.proceed = {true};
    ASSERT_TRUE(session.OnExit());
    EXPECT_TRUE(fs::is_regular_file(folder + "Filename.ini"));
}

// HOME a file, or gone: the profile cannot be saved, the exit says so with code 22 and why,
// and ends all the same.
TEST_F(SessionTest, AnExitThatCannotSaveTheProfileSaysWhyAndStillEnds) {
    Write(Path("home-a-file"), "");
    for (const std::string& home : {Path("home-a-file"), Path("home-gone-with/a-file-above")}) {
        SCOPED_TRACE(home);
        // In the second case the home folder is missing and cannot be created either, since the
        // name above it is a plain file. Both cases thus end in "Not a directory", again
        // independent of the user's rights.
        if (home.find("gone") != std::string::npos) Write(Path("home-gone-with"), "");
        m_operator.boxes.clear();
        Session session(m_operator, ENGLISH, home + "/.config/corvane/");
        session.Connection().LoadProfile(home + "/.config/corvane/", session.ModelNames());
        session.Start();
        session.Connection().OnInterface(InterfaceOfPortType(PORT_NET)->choice);
        m_operator.proceed = {true};
        ASSERT_TRUE(session.OnExit());
        EXPECT_EQ(session.ExitCode(), 0);
        // The order counts: first the question, then the warning. The failed save comes after
        // consent and does not take it back, so OnExit still returns true with exit code 0.
        EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{246, 208}));
        ASSERT_EQ(m_operator.boxes.size(), 2u);
        EXPECT_NE(
            m_operator.boxes[1].reason.find("the connection profile could not be saved: the folder " + home),
            std::string::npos)
            << m_operator.boxes[1].reason;
        EXPECT_NE(m_operator.boxes[1].reason.find("Not a directory"), std::string::npos)
            << m_operator.boxes[1].reason;
    }
}

TEST_F(SessionTest, ADeclinedExitWritesNothing) {
    Session& session = Make();
    // OnExit and OnClose ask the same question, and each takes one answer from the script, so it
    // is filled again before every call.
    m_operator.proceed = {false};
    EXPECT_FALSE(session.OnExit());
    m_operator.proceed = {false};
    EXPECT_FALSE(session.OnClose());
    EXPECT_FALSE(fs::exists(Path("Filename.ini")));
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{246, 246}));
    m_operator.proceed = {true};
    EXPECT_TRUE(session.OnClose());
    // The exit code tells the two ways out apart: 2 after OnClose, 0 after OnExit. Both save the
    // preset once confirmed.
    EXPECT_EQ(session.ExitCode(), 2);
    EXPECT_TRUE(fs::exists(Path("Filename.ini")));
}

}  // namespace
}  // namespace corvane
