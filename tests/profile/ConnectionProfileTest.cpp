// The connection profile: COM_SET pieces, loading, the changes found at exit and writing them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "port/PrinterPort.h"
#include "profile/ApplicationFolder.h"
#include "profile/ConnectionProfile.h"
#include "profile/IniFile.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The models the loader accepts. The first one is the default for a missing or unknown
// PRINTER_MODEL, so the order matters to the tests below.
const std::vector<std::string> MODELS = {"LP-100", "LP-100Z (Zebra® Emulation)", "LP-200"};

// The settings a load is expected to give when there is no file. Stop bits and parity keep their
// initial values, which Serial() shows as 0 and 0.
ConnectionSettings Defaults() {
    ConnectionSettings settings;
    settings.modelName = MODELS.front();
    settings.baudRate = 9600;
    settings.dataBits = 8;
    settings.flowControl = "X";
    return settings;
}

// Joins the five serial values so that one comparison covers them. Stop bits and parity appear as
// codes, not as written in COM_SET: "19200 7 2 E H" becomes "19200 7 2 2 H", and one stop bit is
// code 0. Parity is 0 for N, 1 for O and 2 for E.
std::string Serial(const ConnectionSettings& s) {
    return std::to_string(s.baudRate) + " " + std::to_string(s.dataBits) + " " + std::to_string(s.stopBits) +
           " " + std::to_string(s.parity) + " " + s.flowControl;
}

// The number of pieces is checked first: without exactly five, nothing is taken. After that each
// piece stands alone, so a faulty one keeps its default and makes the result false while the good
// ones are still stored.
TEST(ParseComSet, Pieces) {
    // clang-format off
    const struct {
        const char* value;
        bool valid;
        const char* result;  // baud bits stop-code parity-code flow, from the defaults 9600 8 0 0 X
    } cases[] = {
        {"9600 8 1 N H", true, "9600 8 0 0 H"},
        {"9600 8 1 n h", true, "9600 8 0 0 H"},
        {"19200 7 2 E N", true, "19200 7 2 2 N"},
        {"38400 8 2 o x", true, "38400 8 2 1 X"},
        {"9600 8 1.5 N X", false, "9600 8 0 0 X"},    // stop bits stay one
        {"4800 7 1.5 E H", false, "4800 7 0 2 H"},    // every other piece is still taken
        {"9600 8 1 N", false, "9600 8 0 0 X"},        // four pieces change nothing
        {"19200 7 2 E N X", false, "9600 8 0 0 X"},   // six pieces change nothing
        {"19200  7 2 E", false, "19200 7 2 2 X"},     // two blanks: five pieces, the flow slot empty
        {"19200 7 2 E N ", true, "19200 7 2 2 N"},    // a blank at the end gives no sixth piece
        {"19200 7 ２ ｅ ｈ", true, "19200 7 2 2 H"},  // full-width stop bits, parity and flow
        {"１９２００ 7 2 E N", false, "9600 7 2 2 N"},  // baud is not converted
        {"96a0 x 3 Q Z", false, "9600 8 0 0 X"},
        {"99999999999 300 1 N X", false, "9600 8 0 0 X"},  // values that do not fit are faults
        {"", false, "9600 8 0 0 X"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Fresh defaults for each row, since ParseComSet writes into its argument even when it
        // returns false; shared settings would carry one row's values into the next.
        ConnectionSettings settings = Defaults();
        EXPECT_EQ(ParseComSet(c.value, settings), c.valid) << c.value;
        EXPECT_EQ(Serial(settings), c.result) << c.value;
    }
}

// The way back from codes to text: stop code 0 is written "1" and 2 is written "2", while the
// parity codes turn into letters again.
TEST(FormatComSet, WrittenForm) {
    ConnectionSettings settings = Defaults();
    EXPECT_EQ(FormatComSet(settings), "9600 8 1 N X");
    settings.baudRate = 115200;
    settings.dataBits = 7;
    settings.stopBits = 2;
    settings.parity = 1;
    settings.flowControl = "H";
    EXPECT_EQ(FormatComSet(settings), "115200 7 2 O H");
    settings.parity = 2;
    EXPECT_EQ(FormatComSet(settings), "115200 7 2 E H");
}

// Full-width letters, digits, signs and the wide blank become ASCII. Katakana must pass unchanged,
// although its characters take three bytes in UTF-8 as the full-width ones do.
TEST(HalfWidth, FullWidthAsciiOnly) {
    EXPECT_EQ(HalfWidth("ＡＢｃ１２！～　x"), "ABc12!~ x");
    EXPECT_EQ(HalfWidth("ポート"), "ポート");
    EXPECT_EQ(HalfWidth("\xEF\xBC"), "\xEF\xBC");  // a cut sequence stays as it is
}

// A file name that starts with "/" wins over the folder, and an empty folder falls back to the
// application folder. A missing slash between the two is added. Only when both are empty is there
// no path, reported as 11.
TEST(CombineFolderAndFile, Rule) {
    // clang-format off
    const struct {
        const char* folder;
        const char* file;
        int status;
        const char* result;
    } cases[] = {
        {"/data/labels/", "a.prn", 0, "/data/labels/a.prn"},
        {"/data/labels", "a.prn", 0, "/data/labels/a.prn"},
        {"/data/labels/", "/elsewhere/b.prn", 0, "/elsewhere/b.prn"},
        {"", "a.prn", 0, "/opt/corvane/a.prn"},
        {"/data/", "", 0, "/data/"},
        {"", "", 11, ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The old text proves that the result is overwritten in every case: the failing row must
        // come back empty, not "stale".
        std::string result = "stale";
        EXPECT_EQ(CombineFolderAndFile(c.folder, c.file, "/opt/corvane/", result), c.status)
            << c.folder << c.file;
        EXPECT_EQ(result, c.result);
    }
}

// A writable program folder is used as it is; otherwise the folder lies under the XDG path or,
// without one, under .config in the home folder. /usr and what lies below it count as installed
// even when writable, as they are for root. The match is by whole path parts, so "/usrlocal/bin"
// is not below /usr. An XDG path that is not absolute is ignored.
TEST(ApplicationFolder, PortableCopyKeepsItsFolderInstalledCopyTheUsersConfigFolder) {
    struct Case {
        const char* program;
        bool writable;
        const char* xdg;
        const char* home;
        const char* folder;
    };
    // clang-format off
    constexpr Case cases[] = {
        {"/home/u/corvane/build/src/cli", true,  "/home/u/.cfg", "/home/u",  "/home/u/corvane/build/src/cli/"},
        {"/opt/corvane",                  true,  "",             "/home/u",  "/opt/corvane/"},
        {"/opt/corvane",                  false, "/home/u/.cfg", "/home/u",  "/home/u/.cfg/corvane/"},
        {"/usr/bin",                      false, "",             "/home/u",  "/home/u/.config/corvane/"},
        {"/usr/bin",                      true,  "",             "/root",    "/root/.config/corvane/"},
        {"/usr/local/bin",                true,  "/root/.xdg/",  "/root",    "/root/.xdg/corvane/"},
        {"/usr",                          true,  "",             "/root",    "/root/.config/corvane/"},
        {"/usrlocal/bin",                 true,  "",             "/home/u",  "/usrlocal/bin/"},
        {"/usr/bin",                      false, "relative",     "/home/u/", "/home/u/.config/corvane/"},
        {"",                              true,  "",             "/home/u",  "/home/u/.config/corvane/"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Everything the choice depends on is passed in, so the rows need neither real folders nor
        // a changed environment.
        EXPECT_EQ(ChooseApplicationFolder(c.program, c.writable, c.xdg, c.home), c.folder)
            << c.program << " writable " << c.writable;
    }
    const std::string real = ApplicationFolder();
    // The real folder differs between machines, so only its form is checked. ASSERT stops the test
    // before back() is called on an empty string, which would be undefined.
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(real.back(), '/');
}

// Gives each test an empty folder of its own and runs the loader on it. The tests write a profile,
// call Load(), change m_current as the running application would, and compare it with m_stored to
// find what has to be written.
class ProfileFolder : public ::testing::Test {
protected:
    // Builds the expected path independently of m_profilePath, which the loader fills, so that a
    // test can compare the two.
    void SetUp() override { m_path = m_folder + std::string(PROFILE_FILE_NAME); }
    void WriteText(const std::string& bytes) { test::WriteWholeFile(m_path, bytes); }
    std::string Text() const { return test::ReadWholeFile(m_path); }
    int Load() { return LoadConnectionProfile(m_folder, MODELS, m_stored, m_current, m_profilePath); }

    // Must stay above m_folder: members are initialised in the order of their declaration, and
    // m_folder is built from this one's path.
    const test::TempFolder m_temp{"corvane-profile"};
    const std::string m_folder = m_temp.Path() + "/";
    std::string m_path;
    std::string m_profilePath;
    // What the file held at loading. It has to stay untouched afterwards, because ProfileChanges
    // measures m_current against it.
    ConnectionSettings m_stored;
    ConnectionSettings m_current;
};

TEST_F(ProfileFolder, NoFileGivesTheDefaults) {
    EXPECT_EQ(Load(), PROFILE_INCOMPLETE);
    // The path is reported even though no such file exists; the first write at exit needs it to
    // create one.
    EXPECT_EQ(m_profilePath, m_path);
    EXPECT_EQ(m_stored, Defaults());
    EXPECT_EQ(m_current, m_stored);
}

TEST_F(ProfileFolder, CompleteProfileLoads) {
    // Plain bytes with bare line feeds, unlike the UTF-16 text with CR LF that the application
    // writes for a new file. The loader has to read both.
    WriteText(
        "[CorvaneSet]\nPRINTER_MODEL=LP-200\nPORT_TYPE=COM\nPORT_NAME=/dev/ttyUSB0\nCOM_SET=19200 7 2 E H\n"
        "PORT_NUMBER=9101\nDEFAULT_FOLDER=/data/\nFILE_NAME=a.prn\n");
    EXPECT_EQ(Load(), PROFILE_COMPLETE);
    EXPECT_EQ(m_stored.modelName, "LP-200");
    EXPECT_EQ(m_stored.portType, PORT_COM);
    EXPECT_EQ(m_stored.portName, "/dev/ttyUSB0");
    EXPECT_EQ(Serial(m_stored), "19200 7 2 2 H");
    EXPECT_EQ(m_stored.portNumber, "9101");
    EXPECT_EQ(m_stored.defaultFolder, "/data/");
    EXPECT_EQ(m_stored.fileName, "a.prn");
    EXPECT_EQ(m_current, m_stored);
}

// Our own key: an answer limit in range is taken, anything else leaves the usual one; its
// absence or fault never makes the profile incomplete.
TEST_F(ProfileFolder, AnswerTimeInRangeIsTaken) {
    // Both ends of the range, 100 and 60000, are allowed, and their neighbours 99 and 60001 are
    // not. A refused value is stored as 0, which stands for "not set".
    const struct {
        const char* value;
        uint32_t answerTimeMs;
    } cases[] = {{"2500", 2500}, {"100", 100}, {"60000", 60000}, {"99", 0},
                 {"60001", 0},   {"2.5", 0},   {"-1", 0},        {"99999999999", 0}};
    for (const auto& c : cases) {
        WriteText(
            std::string(
                "[CorvaneSet]\nPRINTER_MODEL=LP-200\nPORT_TYPE=PRT\nPORT_NAME=q\nFILE_NAME=f\nANSWER_TIME=") +
            c.value + "\n");
        EXPECT_EQ(Load(), PROFILE_COMPLETE) << c.value;
        EXPECT_EQ(m_stored.answerTimeMs, c.answerTimeMs) << c.value;
        // AnswerTimeOf turns the stored 0 into READ_TIMEOUT_MS, so code that waits for an answer
        // should ask it and not read the field.
        EXPECT_EQ(AnswerTimeOf(m_stored), c.answerTimeMs == 0 ? READ_TIMEOUT_MS : c.answerTimeMs) << c.value;
    }
}

// The value taken and the status are judged separately. The type is matched with its case, so
// "prt" leaves PORT_NONE and gives 11. A port number of 123456 is dropped on every interface but
// gives 11 only for NET. COM_SET is read for LPT too, so its good pieces are stored, yet its
// faulty 1.5 does not change the status.
TEST_F(ProfileFolder, FaultsKeepTheDefaultsAndMarkTheProfile) {
    // clang-format off
    const struct {
        const char* body;
        int status;
        const char* model;
        PortType type;
        const char* portNumber;
        const char* serial;
    } cases[] = {
        // Unknown model: default, but the key was there.
        {"PRINTER_MODEL=lp-200\nPORT_TYPE=PRT\nPORT_NAME=q\nFILE_NAME=f\n", 0, "LP-100", PORT_PRT, "", "9600 8 0 0 X"},
        {"PRINTER_MODEL=LP-200\nPORT_TYPE=prt\nPORT_NAME=q\nFILE_NAME=f\n", 11, "LP-200", PORT_NONE, "", "9600 8 0 0 X"},
        {"PRINTER_MODEL=LP-200\nPORT_TYPE=NET\nPORT_NAME=h\nPORT_NUMBER=123456\nFILE_NAME=f\n", 11, "LP-200", PORT_NET,
         "", "9600 8 0 0 X"},
        {"PRINTER_MODEL=LP-200\nPORT_TYPE=PRT\nPORT_NAME=h\nPORT_NUMBER=123456\nFILE_NAME=f\n", 0, "LP-200", PORT_PRT,
         "", "9600 8 0 0 X"},
        {"PRINTER_MODEL=LP-200\nPORT_TYPE=NET\nPORT_NAME=h\nPORT_NUMBER=65535\nFILE_NAME=f\n", 0, "LP-200", PORT_NET,
         "65535", "9600 8 0 0 X"},
        // COM_SET matters only for a COM interface.
        {"PRINTER_MODEL=LP-200\nPORT_TYPE=COM\nPORT_NAME=p\nCOM_SET=9600 8 1 N\nFILE_NAME=f\n", 11, "LP-200", PORT_COM,
         "", "9600 8 0 0 X"},
        {"PRINTER_MODEL=LP-200\nPORT_TYPE=COM\nPORT_NAME=p\nFILE_NAME=f\n", 11, "LP-200", PORT_COM, "", "9600 8 0 0 X"},
        {"PRINTER_MODEL=LP-200\nPORT_TYPE=LPT\nPORT_NAME=p\nCOM_SET=19200 7 1.5 E N\nFILE_NAME=f\n", 0, "LP-200",
         PORT_LPT, "", "19200 7 0 2 N"},
        // Empty values count as missing.
        {"PRINTER_MODEL=\nPORT_TYPE=PRT\nPORT_NAME=q\nFILE_NAME=f\n", 11, "LP-100", PORT_PRT, "", "9600 8 0 0 X"},
        {"PRINTER_MODEL=LP-200\nPORT_TYPE=PRT\nPORT_NAME=q\nFILE_NAME=\n", 11, "LP-200", PORT_PRT, "", "9600 8 0 0 X"},
    };
    // clang-format on
    for (const auto& c : cases) {
        WriteText(std::string("[CorvaneSet]\n") + c.body);
        // The fixture's settings are reused from row to row, so the load must also reset what the
        // previous one left: after the row with port number 65535, the next expects it empty.
        EXPECT_EQ(Load(), c.status) << c.body;
        EXPECT_EQ(m_stored.modelName, c.model) << c.body;
        EXPECT_EQ(m_stored.portType, c.type) << c.body;
        EXPECT_EQ(m_stored.portNumber, c.portNumber) << c.body;
        EXPECT_EQ(Serial(m_stored), c.serial) << c.body;
    }
}

// A profile as the application writes it, loaded, for the exit's decisions.
ConnectionSettings Stored(PortType type, const char* name, const char* number = "") {
    // Fields not named below keep their defaults, so two calls with equal arguments give settings
    // without a difference.
    ConnectionSettings settings = Defaults();
    settings.portType = type;
    settings.portName = name;
    settings.portNumber = number;
    settings.defaultFolder = "/data/";
    settings.fileName = "a.prn";
    return settings;
}

// Knows a single host and fails for the rest, which keeps these tests independent of the network
// and lets "gone.lab" play a name that no longer resolves.
std::optional<std::string> FakeResolve(const std::string& host) {
    if (host == "printer.lab") return "10.1.2.3";
    return std::nullopt;
}

// Turns the set of changed keys into names, so a failure prints readable text. The comparison
// depends on order: the names come as PORT_TYPE, PORT_NAME, COM_SET, PRINTER_MODEL, whatever order
// the fields were changed in.
std::vector<std::string> Changes(const ConnectionSettings& current, const ConnectionSettings& stored) {
    return ProfileKeyNames(ProfileChanges(current, stored, "/opt/corvane/", FakeResolve));
}

using Keys = std::vector<std::string>;

TEST(ProfileChanges, NothingChangedNothingToWrite) {
    for (PortType type : {PORT_PRT, PORT_COM, PORT_LPT, PORT_USB}) {
        EXPECT_EQ(Changes(Stored(type, "x"), Stored(type, "x")), Keys{}) << type;
    }
    EXPECT_EQ(Changes(Stored(PORT_NET, "10.0.0.5", "9100"), Stored(PORT_NET, "10.0.0.5", "9100")), Keys{});
    // The window shows 9100 for an empty stored port number and 192.168.0.1 for no address.
    EXPECT_EQ(Changes(Stored(PORT_NET, "192.168.0.1", "9100"), Stored(PORT_NET, "", "")), Keys{});
    // The empty stored number counts as 9100, so 9101 is a real change, and the equal address adds
    // no second key.
    EXPECT_EQ(Changes(Stored(PORT_NET, "10.0.0.5", "9101"), Stored(PORT_NET, "10.0.0.5", "")),
              Keys{"PORT_NUMBER"});
}

TEST(ProfileChanges, OnlyTheChangedKeys) {
    ConnectionSettings current = Stored(PORT_COM, "/dev/ttyS0");
    current.baudRate = 19200;
    EXPECT_EQ(Changes(current, Stored(PORT_COM, "/dev/ttyS0")), Keys{"COM_SET"});
    // Serial settings do not count on another interface.
    current.portType = PORT_LPT;
    EXPECT_EQ(Changes(current, Stored(PORT_LPT, "/dev/ttyS0")), Keys{});

    // COM_SET is missing from the list although the interface becomes COM: the serial values are
    // equal on both sides, and a new interface alone does not cause them to be written.
    EXPECT_EQ(Changes(Stored(PORT_COM, "/dev/ttyS1"), Stored(PORT_LPT, "/dev/ttyS0")),
              (Keys{"PORT_TYPE", "PORT_NAME"}));
    ConnectionSettings model = Stored(PORT_PRT, "q");
    model.modelName = "LP-200";
    EXPECT_EQ(Changes(model, Stored(PORT_PRT, "q")), Keys{"PRINTER_MODEL"});

    // A first run with a driver printer chosen: type and name differ from the empty profile.
    ConnectionSettings firstRun = Defaults();
    // The model is the default on both sides, so PRINTER_MODEL is not written even though the
    // profile has none yet.
    ConnectionSettings chosen = Defaults();
    chosen.portType = PORT_PRT;
    chosen.portName = "label_raw";
    EXPECT_EQ(Changes(chosen, firstRun), (Keys{"PORT_TYPE", "PORT_NAME"}));
}

// The current settings hold an address while the profile may hold a name, so the name is resolved
// before the comparison. This keeps a host name the user entered by hand from being replaced at
// every exit.
TEST(ProfileChanges, StoredHostNames) {
    // Still resolves to the address shown: not rewritten.
    EXPECT_EQ(Changes(Stored(PORT_NET, "10.1.2.3", "9100"), Stored(PORT_NET, "printer.lab", "9100")), Keys{});
    EXPECT_EQ(Changes(Stored(PORT_NET, "10.1.2.4", "9100"), Stored(PORT_NET, "printer.lab", "9100")),
              Keys{"PORT_NAME"});
    // No longer resolves: the address in use is written.
    EXPECT_EQ(Changes(Stored(PORT_NET, "192.168.0.1", "9100"), Stored(PORT_NET, "gone.lab", "9100")),
              Keys{"PORT_NAME"});
    // The real resolver: localhost is in every hosts file.
    EXPECT_EQ(
        ProfileChanges(Stored(PORT_NET, "127.0.0.1", "9100"), Stored(PORT_NET, "localhost", "9100"), "/opt/"),
        0u);
}

// The two settings are compared as one path and written as a pair, because either of them can
// change which file is meant.
TEST(ProfileChanges, FolderAndFileThroughTheCombinedPath) {
    ConnectionSettings current = Stored(PORT_PRT, "q");
    ConnectionSettings stored = Stored(PORT_PRT, "q");
    current.defaultFolder = "/data";  // the same path once combined
    // "/data" and "/data/" both combine with a.prn to /data/a.prn.
    EXPECT_EQ(Changes(current, stored), Keys{});
    current.defaultFolder = "/other/";
    // /other/a.prn differs from /data/a.prn, so both keys are due although the file name itself is
    // the same.
    EXPECT_EQ(Changes(current, stored), (Keys{"DEFAULT_FOLDER", "FILE_NAME"}));
    // Both file names hold a "/": only they are compared, a changed folder alone is not written.
    stored.fileName = "/x/a.prn";
    current.fileName = "/x/a.prn";
    // The folders still differ here, "/other/" against "/data/", but neither has a part in the
    // path once the file name is absolute.
    EXPECT_EQ(Changes(current, stored), Keys{});
    // Neither side has a folder or a file: equal.
    stored.defaultFolder = stored.fileName = current.defaultFolder = current.fileName = "";
    EXPECT_EQ(Changes(current, stored), Keys{});
}

TEST_F(ProfileFolder, LeavingWithoutChangeWritesNothing) {
    WriteText("[CorvaneSet]\nPRINTER_MODEL=LP-200\nPORT_TYPE=PRT\nPORT_NAME=q\nFILE_NAME=f\n");
    ASSERT_EQ(Load(), PROFILE_COMPLETE);
    const auto keys = ProfileChanges(m_current, m_stored, m_folder);
    EXPECT_EQ(keys, 0u);
    // A rewrite with the same bytes would leave the text equal, so the file's time is compared
    // instead. An empty set of keys counts as success.
    const auto before = fs::last_write_time(m_path);
    EXPECT_TRUE(WriteProfileChanges(m_profilePath, keys, m_current));
    EXPECT_EQ(fs::last_write_time(m_path), before);
}

TEST_F(ProfileFolder, FirstRunCreatesTheFileAndTheNextRunReadsIt) {
    ASSERT_EQ(Load(), PROFILE_INCOMPLETE);
    m_current.portType = PORT_PRT;
    m_current.portName = "label_raw";
    const auto keys = ProfileChanges(m_current, m_stored, m_folder);
    ASSERT_TRUE(WriteProfileChanges(m_profilePath, keys, m_current));
    // The new file is expected as UTF-16 with the low byte first: FF FE is its byte order mark,
    // and each character is followed by a zero byte, so "[" becomes 5B 00. Adding the zero by hand
    // works only because the text is pure ASCII.
    std::string expected = "\xFF\xFE";
    for (char c : std::string("[CorvaneSet]\r\nPORT_TYPE=PRT\r\nPORT_NAME=label_raw\r\n")) {
        expected += c;
        expected += '\0';
    }
    EXPECT_EQ(Text(), expected);
    // Separate settings for the second run, so the values checked can only come from the file and
    // not from the changes made above.
    ConnectionSettings again;
    ConnectionSettings againCurrent;
    std::string path;
    LoadConnectionProfile(m_folder, MODELS, again, againCurrent, path);
    EXPECT_EQ(again.portType, PORT_PRT);
    EXPECT_EQ(again.portName, "label_raw");
}

// Keys already present are replaced where they stand, and a new one goes to the end of its
// section: COM_SET lands after FILE_NAME, before the blank line. The PORT_NAME under [Mine] has to
// survive, so the section counts as well as the key. The file also keeps its plain encoding and
// gets no byte order mark.
TEST_F(ProfileFolder, HandEditedProfileKeepsItsOtherLinesAndKeysAreWrittenInOrder) {
    const std::string original =
        "; my printers\r\n[CorvaneSet]\r\nPRINTER_MODEL=LP-100\r\n; the lab one\r\nPORT_TYPE=NET\r\nPORT_NAME=printer.lab\r\n"
        "EXTRA=kept\r\nFILE_NAME=f\r\n\r\n[Mine]\r\nPORT_NAME=other\r\n";
    WriteText(original);
    // Complete although a NET profile has no PORT_NUMBER here: a missing number is accepted, while
    // one out of range is not.
    ASSERT_EQ(Load(), PROFILE_COMPLETE);
    m_current.portType = PORT_COM;
    m_current.portName = "/dev/ttyUSB0";
    // One changed serial value causes the whole COM_SET line to be written, with the other four
    // pieces taken from the current settings.
    m_current.baudRate = 19200;
    m_current.modelName = "LP-200";
    const auto keys = ProfileChanges(m_current, m_stored, m_folder);
    EXPECT_EQ(ProfileKeyNames(keys), (Keys{"PORT_TYPE", "PORT_NAME", "COM_SET", "PRINTER_MODEL"}));
    ASSERT_TRUE(WriteProfileChanges(m_profilePath, keys, m_current));
    EXPECT_EQ(Text(),
              "; my printers\r\n[CorvaneSet]\r\nPRINTER_MODEL=LP-200\r\n; the lab one\r\nPORT_TYPE=COM\r\n"
              "PORT_NAME=/dev/ttyUSB0\r\nEXTRA=kept\r\nFILE_NAME=f\r\nCOM_SET=19200 8 1 N X\r\n\r\n[Mine]\r\n"
              "PORT_NAME=other\r\n");
}

TEST_F(ProfileFolder, ReadOnlyFolderFailsQuietly) {
    WriteText("[CorvaneSet]\nPORT_TYPE=PRT\n");
    ConnectionSettings current = Defaults();
    // m_path is a regular file, so a path that continues below it cannot be opened by any user.
    current.portType = PORT_COM;
    // As root a mode does not stop a write; a folder that is a file does, for anyone.
    const std::string blocked = ::geteuid() == 0 ? m_path + "/CorvaneSet.ini" : m_path;
    // Only the folder loses its write permission, not the file. The expected failure therefore
    // relies on the writer creating or replacing an entry in the folder; overwriting the existing
    // file in place would still succeed.
    if (::geteuid() != 0) fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteProfileChanges(blocked, KEY_PORT_TYPE, current));
    // Put back before the fixture goes away, as the temporary folder could not be emptied without
    // write permission. The check above is an EXPECT so that this line is reached even when it
    // fails.
    fs::permissions(m_folder, fs::perms::owner_all);
    // A failed write must leave the previous profile whole, neither emptied nor half written.
    EXPECT_EQ(Text(), "[CorvaneSet]\nPORT_TYPE=PRT\n");
}

}  // namespace
}  // namespace corvane
