// The main window as a person uses it: the real dialog over a session with a scripted
// operator and a temporary application folder, the simulated printer over TCP.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "ModalAnswer.h"
#include "app/InterfaceTable.h"
#include "app/ScriptedOperator.h"
#include "app/Session.h"
#include "gui/ComSettingsDlg.h"
#include "gui/CorvaneDlg.h"
#include "gui/DlgTabStandard.h"
#include "gui/IpAddressEdit.h"
#include "gui/QtOperator.h"
#include "gui/TransferRunner.h"
#include "model/PagePlacement.h"
#include "protocol/WireConstants.h"
#include "support/PrivateCupsd.h"
#include "support/SimulatedPrinter.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

using testing::SimulatedPrinter;

constexpr uint16_t ENGLISH = 9;
constexpr uint16_t JAPANESE = 17;
// One index serves two tables: StandardPlacement gives the widgets of the Darkness item,
// Standard().State() its text. A change of the row order has to reach both.
constexpr int DARKNESS_ROW = 2;
// These numbers hold for the English interface. The Japanese one numbers its boxes differently:
// the Send question is 240 in English and 241 in Japanese, so the tests in both languages carry
// the numbers in their own case tables.
constexpr int32_t BOX_INVALID_ITEM = 210;      // code 23
constexpr int32_t BOX_NOTHING_SELECTED = 212;  // code 24
constexpr int32_t BOX_ACQUISITION = 218;       // code 32

// Also notes which page the window showed while each box was up.
class WatchingOperator : public test::ScriptedOperator {
public:
    // Borrowed from the window, which owns the stack. Build points it at the new window's stack
    // each time, as the former one went with its window.
    QStackedWidget* pages = nullptr;
    // One entry for each box, in the order shown, -1 where no stack was set. Entry and box pair up
    // by index only when a test clears this list together with boxes.
    std::vector<int> pageDuringBox;
    MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
        // Noted before the scripted answer is given, so it is the page the person would see behind
        // the question and not the one the answer leads to.
        pageDuringBox.push_back(pages ? pages->currentIndex() : -1);
        return ScriptedOperator::ShowMessageBox(request);
    }
};

// What a Send of the Darkness item alone writes.
std::string DarknessFrame(const std::string& value) {
    // Item name, tab, colon, tab, value, then a line end and the END line. For "15" that is 14 + 3
    // + 2 + 2 + 3 + 2 = 26 bytes after the prefix; with the prefix the frame is 37 bytes, the
    // figure the status line tests expect.
    return std::string(COMMAND_PREFIX) + "PRINT DARKNESS\t:\t" + value + "\r\nEND\r\n";
}

// Runs the event loop until `done` holds or `timeoutMs` has passed.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
    // The limit is looked at between two calls of `done`, so a condition that waits by itself can
    // run past it by its own length.
    QElapsedTimer clock;
    clock.start();
    // The condition is tried before the clock: one that holds already gives true without an event
    // being processed.
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        // qWait processes events while it waits. A plain sleep would keep the transfer's signals
        // and the boxes' timers from arriving, and the condition could not come true.
        QTest::qWait(5);
    }
    return true;
}

// A test calls Open (or Build) first, as Get and what rests on it need the window, then
// StartPrinter, then the commands. A test that goes through several languages or runs calls
// TearDown itself at the end of each round; the framework's own call after it then finds null
// pointers, which reset() accepts.
class MainWindowTest : public ::testing::Test {
protected:
    // `person` null: the scripted operator answers.
    void Open(uint16_t language = ENGLISH, Operator* person = nullptr) {
        Build(language, person);
        // Key presses and focus changes in the tests count on a window that is really up, so Open
        // returns only after the exposure or a noted failure.
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Leaves the window hidden, for a test that must look at it in the moment of show(). Assigning
    // m_session destroys a former session at once, so TearDown has to come before a second Build,
    // or the old window would outlive the session it was built over.
    void Build(uint16_t language = ENGLISH, Operator* person = nullptr) {
        m_session = std::make_unique<Session>(person ? *person : m_operator, language, m_folder + "/");
        // Discovery looks at an empty tree: the lists hold only what a test puts there.
        m_session->StartWithProfile({m_folder + "/sys", m_folder + "/dev", m_folder + "/proc"});
        m_window = std::make_unique<CCorvaneDlg>(*m_session);
        // Set whoever answers the boxes; with another operator passed in, m_operator is simply not
        // asked.
        m_operator.pages = m_window->findChild<QStackedWidget*>();
    }
    void TearDown() override {
        // The window goes first because it was built over a reference to the session.
        m_window.reset();
        m_session.reset();
    }

    // Controls carry their number in decimal as object name, and the search goes through all
    // levels below the window. T has to be the widget's class or a base of it: QWidget finds any
    // control, a wrong class finds none.
    template <typename T>
    T* Get(int id) const {
        T* widget = m_window->findChild<T*>(QString::number(id));
        // EXPECT only notes the failure, with the number that was not found; the null still goes
        // back to the caller.
        EXPECT_NE(widget, nullptr) << "no control " << id;
        return widget;
    }

    // Starts the simulator and points the window at it through the controls, so the window must be
    // open. The caller keeps the result: the tests that want a refused connection reset it to stop
    // the listener.
    std::unique_ptr<SimulatedPrinter> StartPrinter(std::vector<std::string> options = {}) {
        // The options are a copy, so adding the recording here leaves a caller's case table as it
        // was.
        options.insert(options.end(), {"--record", Recording()});
        auto printer = SimulatedPrinter::StartTcp(options);
        EXPECT_TRUE(printer) << SimulatedPrinter::LastError();
        if (!printer) return printer;
        // The interface comes first because choosing it is what enables its controls, and a
        // disabled edit takes no key presses.
        Get<QAbstractButton>(CONTROL_RADIO_IP)->click();
        Get<CIpAddressEdit>(CONTROL_IP_ADDRESS)->SetFields({127, 0, 0, 1});
        QLineEdit* port = Get<QLineEdit>(CONTROL_PORT_NUMBER);
        // Typed digits join those already there and the field stops at five: with 9100 left in it,
        // typing 40123 would give 91004.
        port->clear();
        QTest::keyClicks(port, QString::number(printer->Port()));
        return printer;
    }
    // One path for the whole test: a second printer started in the same test is given the same
    // file.
    std::string Recording() const { return m_folder + "/recorded.bin"; }

    // Clicks a command button, every question answered by `proceed`, and waits for the end.
    void Command(int button, std::deque<bool> proceed = {true}) {
        // Cleared so that Shown() afterwards holds the boxes of this command alone, and
        // pageDuringBox matches them by index.
        m_operator.boxes.clear();
        m_operator.pageDuringBox.clear();
        m_operator.proceed = std::move(proceed);
        // The spy has to exist before the click, since a command refused at once, as with nothing
        // ticked, can finish inside click().
        QSignalSpy finished(m_window.get(), &CCorvaneDlg::CommandFinished);
        Get<QPushButton>(button)->click();
        // QSignalSpy::wait waits for a further signal. Called after the command had already
        // finished, it would run its full 10 s and fail.
        if (finished.isEmpty()) {
            // A failed ASSERT leaves only this helper; the test goes on with its next line.
            ASSERT_TRUE(finished.wait(10000));
        }
    }
    void TypeDarkness(const QString& value) {
        auto* tick = Get<QCheckBox>(StandardPlacement[DARKNESS_ROW].checkBox);
        // A click toggles, so a box that is ticked already must be left alone. The tick matters
        // because a Send takes ticked items only.
        if (!tick->isChecked()) tick->click();
        QLineEdit* edit = Get<QLineEdit>(StandardPlacement[DARKNESS_ROW].editBox);
        // With the old text selected the first key replaces it; otherwise "15" typed after "3"
        // would read "315".
        edit->selectAll();
        QTest::keyClicks(edit, value);
    }

    // The order of these members is needed: m_folder is read from m_temp, and members are
    // destroyed from the last to the first, so the window goes before the session, the session
    // before the operator, and the folder last.
    const test::TempFolder m_temp{"corvane-window"};
    const std::string m_folder = m_temp.Path();
    WatchingOperator m_operator;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<CCorvaneDlg> m_window;
};

TEST_F(MainWindowTest, SendThroughTheWidgetsWritesExactlyTheFrame) {
    Open();
    auto printer = StartPrinter();
    ASSERT_TRUE(printer);
    TypeDarkness(QStringLiteral("15"));
    Command(CONTROL_SEND);
    // The question is the one box of a Send that worked; a success is told in the status line and
    // not by a second box.
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_SEND}));
    const std::string frame = DarknessFrame("15");
    // The end of the command means the bytes were handed over, not that the printer has recorded
    // them yet, so the file is waited for. The comparison of the whole file then also catches
    // bytes too many.
    ASSERT_TRUE(testing::WaitForFileSize(Recording(), frame.size()));
    EXPECT_EQ(testing::ReadWholeFile(Recording()), frame);
    EXPECT_FALSE(m_window->IsBusy());
}

TEST_F(MainWindowTest, ReceiveAllFillsThePagesAndClearsCheckAll) {
    Open();
    auto printer = StartPrinter();
    ASSERT_TRUE(printer);
    // Ticked beforehand so that the receive has something to clear.
    Get<QCheckBox>(CONTROL_CHECK_ALL)->click();
    // A value the factory settings do not have. The text must equal the session's state after the
    // receive and must also differ from 3, so an edit that was never refilled cannot pass.
    Get<QLineEdit>(StandardPlacement[DARKNESS_ROW].editBox)->setText(QStringLiteral("3"));
    Get<QComboBox>(CONTROL_SCOPE)->setCurrentIndex(SCOPE_ALL);
    Command(CONTROL_RECEIVE);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_RECEIVE}));
    EXPECT_FALSE(Get<QCheckBox>(CONTROL_CHECK_ALL)->isChecked());
    // The simulator starts from the model's factory values.
    EXPECT_EQ(Get<QLineEdit>(StandardPlacement[DARKNESS_ROW].editBox)->text().toStdString(),
              m_session->Standard().State(DARKNESS_ROW).editText);
    EXPECT_NE(Get<QLineEdit>(StandardPlacement[DARKNESS_ROW].editBox)->text(), QStringLiteral("3"));
    // A received item ends up ticked although the check-all box itself is cleared.
    EXPECT_TRUE(Get<QCheckBox>(StandardPlacement[DARKNESS_ROW].checkBox)->isChecked());
    EXPECT_TRUE(Get<QCheckBox>(AdvancedPlacement[0].checkBox)->isChecked()) << "ALL fills the Advanced page";
}

// Ticked, a Send is read back and one box says whether every sent item took; a printer that
// drops an item is caught, the item listed under the details as sent and received.
TEST_F(MainWindowTest, VerifyAfterSendingReportsWhatTookInOneBox) {
    Open();
    // Clicked once for both cases, as the window stays open over the loop and keeps the tick; each
    // round only starts a new printer, on whose port StartPrinter sets the window.
    Get<QCheckBox>(CONTROL_VERIFY_AFTER_SEND)->click();
    struct Case {
        std::vector<std::string> printerOptions;
        const char* text;
        bool listed;
    };
    const Case cases[] = {
        {{}, "The one item sent took", false},
        {{"--ignore-item", "PRINT DARKNESS"}, "The one item sent did not take", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto printer = StartPrinter(c.printerOptions);
        ASSERT_TRUE(printer);
        TypeDarkness(QStringLiteral("15"));
        Command(CONTROL_SEND);
        // The result box shows up as 0 and not as a number of its own, so it is told by its text
        // below.
        ASSERT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_SEND, 0}));
        const MessageBoxRequest& box = m_operator.boxes.back();
        // rfind with position 0 can match only at the very start, which makes it a test for a
        // prefix: the text may go on after these words.
        EXPECT_EQ(box.text.rfind(c.text, 0), 0u) << box.text;
        if (c.listed) {
            // A line of the details is item, value sent, value received, parted by tabs: "PRINT
            // DARKNESS", "15", then what the printer holds.
            EXPECT_EQ(box.reason.rfind("PRINT DARKNESS\t15\t", 0), 0u) << box.reason;
            // One line end means one item listed; items that took must not appear.
            EXPECT_EQ(std::count(box.reason.begin(), box.reason.end(), '\n'), 1) << box.reason;
            // The value received must not begin with the one sent, or the item would be listed as
            // failed while it shows 15 against 15.
            EXPECT_EQ(box.reason.find("PRINT DARKNESS\t15\t15"), std::string::npos) << box.reason;
        } else {
            EXPECT_EQ(box.reason, "");
        }
        EXPECT_FALSE(m_window->IsBusy());
    }
}

TEST_F(MainWindowTest, VerifyAfterSendingIsOffAtFirstAndKeptInTheProfile) {
    // A profile without the VERIFY_AFTER_SEND key, so the first round sees what the window does
    // when nothing was stored.
    test::WriteWholeFile(m_folder + "/CorvaneSet.ini", "[CorvaneSet]\r\nPORT_TYPE=NET\r\n");
    // Round one expects the box clear, ticks it and finds 1 in the file; round two expects it
    // ticked from that file, clears it and finds 0.
    for (const bool tick : {true, false}) {
        SCOPED_TRACE(tick);
        Open();
        auto* verify = Get<QCheckBox>(CONTROL_VERIFY_AFTER_SEND);
        EXPECT_EQ(verify->isChecked(), !tick) << "as the last run left it";
        verify->click();
        m_operator.proceed = {true};
        // The question on leaving is accepted here: the profile is written only on a confirmed
        // exit.
        Get<QPushButton>(CONTROL_EXIT)->click();
        ASSERT_FALSE(m_window->isVisible());
        EXPECT_NE(testing::ReadWholeFile(m_folder + "/CorvaneSet.ini")
                      .find(tick ? "VERIFY_AFTER_SEND=1" : "VERIFY_AFTER_SEND=0"),
                  std::string::npos);
        // Ends this run fully, so that the next Open reads the profile from the file and not from
        // a session still alive.
        TearDown();
    }
}

// A printer queue only takes jobs: ticked, the Send goes as one, as a plain Send does, and
// nothing is read back.
TEST_F(MainWindowTest, VerifyAfterSendingThroughAPrinterQueueOnlySendsTheJob) {
    std::string whyNot;
    auto cupsd = test::PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    test::RecordingPrinter printer;
    // The printer behind the queue records whole jobs, which lets the test count them as well as
    // compare their bytes.
    ASSERT_TRUE(cupsd->AddQueue("label_raw", printer.Uri()));
    Open();
    Get<QAbstractButton>(CONTROL_RADIO_DRIVER)->click();
    // Makes sure the Send goes to the test's own queue and not to another one of the list.
    ASSERT_EQ(Get<QComboBox>(CONTROL_DRIVER_LIST)->currentText(), QStringLiteral("label_raw"));
    Get<QCheckBox>(CONTROL_VERIFY_AFTER_SEND)->click();
    ASSERT_TRUE(Get<QCheckBox>(CONTROL_VERIFY_AFTER_SEND)->isChecked());
    TypeDarkness(QStringLiteral("15"));
    Command(CONTROL_SEND);
    // A read-back would add its result box as a second entry, as it does over TCP.
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_SEND})) << "as a plain Send";
    EXPECT_FALSE(m_window->IsBusy());
    const auto jobs = printer.WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    // The job holds the same bytes a TCP Send writes: nothing is added for the queue or for the
    // ticked read-back.
    EXPECT_EQ(jobs[0], DarknessFrame("15"));
}

TEST_F(MainWindowTest, NothingTickedOrAnInvalidValueSendsNothing) {
    Open();
    auto printer = StartPrinter();
    ASSERT_TRUE(printer);
    Command(CONTROL_SEND);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{BOX_NOTHING_SELECTED})) << "no question first";

    // A value out of range, and ticked, so this time the Send gets past the check for ticked items
    // and stops at the value.
    TypeDarkness(QStringLiteral("99"));
    auto* label = Get<QCheckBox>(StandardPlacement[DARKNESS_ROW].checkBox);
    // Taken before the Send; the later comparison shows that red came with the refusal and was not
    // the label's usual colour.
    const QColor normal = label->palette().color(QPalette::WindowText);
    Command(CONTROL_SEND);
    // Again the only box: the values are checked before the question to send is asked.
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{BOX_INVALID_ITEM}));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_NE(normal, QColor(Qt::red));
    // That nothing came can be shown only for a limited time, here 200 ms without a single byte in
    // the recording.
    EXPECT_FALSE(testing::WaitForFileSize(Recording(), 1, 200)) << "nothing reached the printer";
}

// The warning is asked before the page changes: a declined one never shows the Advanced page,
// and goes back to Standard also from the Information tab.
TEST_F(MainWindowTest, AdvancedWarningDeclinedThenAccepted) {
    // The two languages differ in the number of the box and also in its buttons, OK and Cancel
    // against Yes and No.
    const struct {
        uint16_t language;
        int32_t resource;
        MessageButtons buttons;
    } cases[] = {{ENGLISH, 244, MessageButtons::OkCancel}, {JAPANESE, 245, MessageButtons::YesNo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Open(c.language);
        auto* tabs = Get<QTabBar>(CONTROL_TABS);
        auto* pages = m_window->findChild<QStackedWidget*>();
        // Starting from Information separates the two possible ways back: a declined warning leads
        // to Standard, not to the page the person came from.
        tabs->setCurrentIndex(TAB_INFORMATION);
        EXPECT_EQ(pages->currentIndex(), TAB_INFORMATION);

        m_operator.boxes.clear();
        m_operator.pageDuringBox.clear();
        m_operator.proceed = {false};
        // The box is asked inside this call, by the tab bar's change signal, so the results can be
        // looked at directly afterwards.
        tabs->setCurrentIndex(TAB_ADVANCED);
        ASSERT_EQ(m_operator.Shown(), (std::vector<int32_t>{c.resource}));
        EXPECT_EQ(m_operator.boxes[0].style.buttons, c.buttons);
        EXPECT_EQ(m_operator.boxes[0].style.icon, MessageIcon::Warning);
        // While the question was up the tab bar had already moved but the stack still showed
        // Information.
        EXPECT_EQ(m_operator.pageDuringBox, (std::vector<int>{TAB_INFORMATION}));
        EXPECT_EQ(tabs->currentIndex(), TAB_STANDARD);
        EXPECT_EQ(pages->currentIndex(), TAB_STANDARD);

        m_operator.boxes.clear();
        m_operator.proceed = {true};
        tabs->setCurrentIndex(TAB_ADVANCED);
        EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{c.resource}));
        EXPECT_EQ(tabs->currentIndex(), TAB_ADVANCED);
        EXPECT_EQ(pages->currentIndex(), TAB_ADVANCED);
        // Once accepted, never again.
        tabs->setCurrentIndex(TAB_STANDARD);
        tabs->setCurrentIndex(TAB_ADVANCED);
        // Still the one box from the accepted warning. The consent ends with this session: the
        // next round opens a new one and is asked again.
        EXPECT_EQ(m_operator.boxes.size(), 1U);
        TearDown();
    }
}

TEST_F(MainWindowTest, KeysEscapeKeepsTheWindowEnterPressesTheFocusedOrTheSendButton) {
    Open();
    // QDialog closes on Escape by itself. Here the key must do nothing at all, not even ask
    // whether to exit.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_operator.boxes.empty());

    // Return on a focused push button presses that button, and on any other control it presses
    // Send. The radio button counts as another control although it is a button class too.
    const struct {
        int focus;
        int32_t box;
    } cases[] = {{CONTROL_RESTORE_DEFAULTS, MSG_CONFIRM_RESTORE},
                 {CONTROL_EXIT, MSG_CONFIRM_EXIT},
                 {CONTROL_MODEL, BOX_NOTHING_SELECTED},  // not a button: Send, with nothing ticked
                 {CONTROL_RADIO_IP, BOX_NOTHING_SELECTED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        m_operator.boxes.clear();
        // Each question is declined, so no defaults are restored, the window stays open and the
        // next case starts from the same state.
        m_operator.proceed = {false};
        // Looked up as plain QWidget because the cases mix buttons, a list and a radio button.
        QWidget* focus = Get<QWidget>(c.focus);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{c.box}));
        EXPECT_TRUE(m_window->isVisible());
    }
}

TEST_F(MainWindowTest, CloseBoxEndsWithTwoAndWritesOnlyWhenConfirmed) {
    test::WriteWholeFile(m_folder + "/CorvaneSet.ini",
                         "[CorvaneSet]\r\nPORT_TYPE=NET\r\nPORT_NAME=10.0.0.9\r\n"
                         "PORT_NUMBER=9100\r\n");
    // Read back from the disk before the window opens, so that the comparison after the declined
    // exit is byte for byte.
    const std::string before = testing::ReadWholeFile(m_folder + "/CorvaneSet.ini");
    Open();
    QLineEdit* port = Get<QLineEdit>(CONTROL_PORT_NUMBER);
    port->clear();
    QTest::keyClicks(port, QStringLiteral("9200"));

    m_operator.proceed = {false};
    // A close request goes through the same question as the Exit button; declined, it is ignored
    // and neither of the two files is touched.
    m_window->close();
    EXPECT_TRUE(m_window->isVisible()) << "declined";
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_EXIT}));
    EXPECT_EQ(testing::ReadWholeFile(m_folder + "/CorvaneSet.ini"), before);
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/Filename.ini"));

    m_operator.proceed = {true};
    QSignalSpy finished(m_window.get(), &QDialog::finished);
    m_window->close();
    ASSERT_EQ(finished.size(), 1);
    // QDialog's own results are 0 for rejected and 1 for accepted; the close box ends with a 2,
    // apart from both.
    EXPECT_EQ(finished.front().front().toInt(), 2);
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_NE(testing::ReadWholeFile(m_folder + "/CorvaneSet.ini").find("PORT_NUMBER=9200"),
              std::string::npos)
        << "the changed port number is written";
    EXPECT_TRUE(std::filesystem::exists(m_folder + "/Filename.ini"));
}

TEST_F(MainWindowTest, EachInterfaceEnablesItsControls) {
    Open();
    for (const InterfaceRow& row : INTERFACES) {
        SCOPED_TRACE(row.radio);
        // The rows are gone through in one window, so each click also has to undo what the row
        // before it enabled.
        Get<QAbstractButton>(row.radio)->click();
        EXPECT_EQ(m_session->Connection().Current().portType, row.portType);
        // Goes over the controls of all interfaces, not just this row's: one left enabled from the
        // previous choice fails as well as one missing.
        for (const int control : INTERFACE_CONTROLS) {
            const bool enabled =
                std::find(row.enables.begin(), row.enables.end(), control) != row.enables.end();
            EXPECT_EQ(Get<QWidget>(control)->isEnabled(), enabled) << control;
        }
        QWidget* control = Get<QWidget>(row.portControl);
        // The window's own focus widget is asked for, which is kept even when the window is not
        // the active one, as QApplication::focusWidget() would need.
        QWidget* focused = m_window->focusWidget();
        // For a compound control such as the IP address box the focus sits in one of its inner
        // fields, so a child of the control counts as the control.
        EXPECT_TRUE(focused == control || control->isAncestorOf(focused))
            << "the interface's control takes the focus";
    }
}

// Digits only, at most five, typed or pasted: a paste with anything else in it is refused whole.
TEST_F(MainWindowTest, PortNumberTakesFiveDigitsTypedOrPasted) {
    Open();
    Get<QAbstractButton>(CONTROL_RADIO_IP)->click();
    QLineEdit* port = Get<QLineEdit>(CONTROL_PORT_NUMBER);
    // Typed keys are judged one by one: "9a1-0 0" leaves 9, 1, 0, 0. A paste is judged as a whole:
    // "91x1" leaves nothing. Digits beyond the fifth are cut: after "12" the paste "3456789" has
    // room for 345, which gives 12345.
    const struct {
        const char* typed;
        const char* pasted;
        const char* shown;
    } cases[] = {
        {"9a1-0 0", "", "9100"}, {"1234567", "", "12345"},   {"", "9101", "9101"},
        {"", "91x1", ""},        {"12", "3456789", "12345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + "|" + c.pasted);
        port->clear();
        QTest::keyClicks(port, QString::fromLatin1(c.typed));
        // Cases without a paste must skip this, as paste() would otherwise put in what the last
        // case left on the clipboard.
        if (*c.pasted) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            port->paste();
        }
        EXPECT_EQ(port->text().toStdString(), c.shown);
    }
}

TEST_F(MainWindowTest, ComSettingsOkStoresAndCancelDoesNot) {
    Open();
    Get<QAbstractButton>(CONTROL_RADIO_COM)->click();
    const int before = m_session->Connection().Current().baudRate;
    // Cancel goes first: once OK has stored 19200, the value from before could no longer be told
    // from a Cancel that failed to keep it.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // The answer is arranged before the click because the dialog is modal, and the click does
        // not return until the dialog is closed.
        test::WhenModal<CComSettingsDlg>([ok](CComSettingsDlg* dialog) {
            auto* baud = dialog->findChild<QComboBox*>(QStringLiteral("157"));
            baud->setCurrentIndex(baud->findText(QStringLiteral("19200")));
            QTest::keyClick(dialog, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        Get<QPushButton>(CONTROL_COM_DETAIL)->click();
        EXPECT_EQ(m_session->Connection().Current().baudRate, ok ? 19200 : before);
    }
}

// Cancel reaches the port's wait at once, and the window kept running its event loop
// meanwhile. Cancelling is no error: no box, the pages as they were, the status line says so.
TEST_F(MainWindowTest, CancelEndsAReceiveFromAPrinterThatNeverAnswers) {
    Open();
    auto printer = StartPrinter({"--no-answer"});
    ASSERT_TRUE(printer);
    TypeDarkness(QStringLiteral("3"));
    QLineEdit* darkness = Get<QLineEdit>(StandardPlacement[DARKNESS_ROW].editBox);
    QSignalSpy finished(m_window.get(), &CCorvaneDlg::CommandFinished);
    m_operator.boxes.clear();
    // Command() is not used here, since it returns only when the command is over and this test has
    // to act in the middle of it.
    m_operator.proceed = {true};
    Get<QPushButton>(CONTROL_RECEIVE)->click();
    // Checked with no event processed since the click: the window has to be busy by the time the
    // click returns.
    ASSERT_TRUE(m_window->IsBusy());

    int ticks = 0;
    // A timer of the window's own thread: it can count only while that thread's event loop runs,
    // so a transfer that blocked the window would leave ticks at 0.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    QProgressDialog* progress = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] { return (progress = m_window->findChild<QProgressDialog*>()) && progress->isVisible(); }));
    EXPECT_TRUE(progress->labelText().startsWith(QStringLiteral("Receiving from 127.0.0.1:")));
    EXPECT_GT(ticks, 5) << "the window's event loop runs during the transfer";
    // The click must go unheard while the receive runs; a second command would have put its own
    // question or refusal in the list.
    Get<QPushButton>(CONTROL_SEND)->click();
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_RECEIVE})) << "one command at a time";

    QElapsedTimer clock;
    clock.start();
    // The progress dialog has a single push button, its Cancel.
    progress->findChild<QPushButton*>()->click();
    ASSERT_TRUE(finished.wait(2000));
    // Far below what waiting out a silent printer would take, so the cancel has to interrupt the
    // wait itself and not be noticed after it.
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_RECEIVE}));
    EXPECT_EQ(Get<QLabel>(CONTROL_STATUS_LINE)->text(),
              QStringLiteral("Receive cancelled: nothing changed."));
    EXPECT_EQ(darkness->text(), QStringLiteral("3"));
    EXPECT_FALSE(m_window->IsBusy());
}

// Cancel stops a read-back the printer is slow to answer: the window ends the command with no
// box of the read-back (the person chose so), the status line saying what was sent, and kept
// running its event loop.
TEST_F(MainWindowTest, CancelEndsTheReadBackOfAPrinterSlowToAnswer) {
    Open();
    auto printer = StartPrinter({"--delay", "30000"});
    ASSERT_TRUE(printer);
    Get<QCheckBox>(CONTROL_VERIFY_AFTER_SEND)->click();
    TypeDarkness(QStringLiteral("15"));
    QSignalSpy finished(m_window.get(), &CCorvaneDlg::CommandFinished);
    m_operator.boxes.clear();
    m_operator.proceed = {true};
    Get<QPushButton>(CONTROL_SEND)->click();

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    QProgressDialog* readBack = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        // The progress box of the sending part can be around as well, so all of them are looked
        // through and the label decides which one is the read-back's.
        for (QProgressDialog* progress : m_window->findChildren<QProgressDialog*>()) {
            if (progress->isVisible() &&
                progress->labelText().startsWith(QStringLiteral("Reading back from 127.0.0.1:")))
                readBack = progress;
        }
        return readBack != nullptr;
    }));
    EXPECT_TRUE(m_window->IsBusy());
    EXPECT_GT(ticks, 5) << "the window's event loop runs during the read-back";
    // Cancelled later or not, at this point the person has answered the question and seen nothing
    // else.
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_SEND}));

    readBack->findChild<QPushButton*>()->click();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_SEND}));
    // The cancel ends the checking and does not undo the Send, so the status line still reports
    // the 37 bytes as sent.
    EXPECT_TRUE(
        Get<QLabel>(CONTROL_STATUS_LINE)->text().startsWith(QStringLiteral("Sent 37 bytes to 127.0.0.1:")))
        << Get<QLabel>(CONTROL_STATUS_LINE)->text().toStdString();
    EXPECT_FALSE(m_window->IsBusy());
    // Send and read-back are one command to the window and finish with one signal, not one each.
    EXPECT_EQ(finished.size(), 1);
    // Only the beginning is compared, because the request for the read-back follows the frame to
    // the same printer.
    EXPECT_TRUE(testing::ReadWholeFile(Recording()).starts_with(DarknessFrame("15"))) << "the Send went out";
}

// The progress box once it is up, or null.
QProgressDialog* VisibleProgress(QWidget* window) {
    // The outcome of the wait is not used. After a timeout the pointer can be null or a dialog
    // that exists but is still hidden, and the last line turns both into null.
    QProgressDialog* progress = nullptr;
    WaitUntil([&] { return (progress = window->findChild<QProgressDialog*>()) && progress->isVisible(); });
    return progress && progress->isVisible() ? progress : nullptr;
}

// Undoes the grouping of the labels, "12,345" to 12345, as toULongLong takes no commas. It works
// on a copy because remove() changes the string in place.
qulonglong Number(const QString& digits) { return QString(digits).remove(QLatin1Char(',')).toULongLong(); }

// A printer that takes part of the frame and then nothing more: the box says how much it has
// taken, of how much, and the figure holds while the send stalls. Cancelled, a warning (no
// error) says how much went out, and that the printer may have taken part of it.
TEST_F(MainWindowTest, ProgressBoxCountsTheBytesTheStalledPrinterTook) {
    // English puts the bytes taken before the total, Japanese the total before the bytes taken.
    // takenFirst says which capture is which; the warning texts need no such flag, as %1 and %2
    // carry the order.
    const struct {
        uint16_t language;
        const char* pattern;  // the label, with the bytes taken and the frame's size
        bool takenFirst;
        int32_t question;
        const char* warning;  // %1 taken, %2 of how many
        const char* status;
    } cases[] = {
        {ENGLISH, "^Sending to 127\\.0\\.0\\.1:\\d+… ([\\d,]+) of ([\\d,]+) bytes$", true, 240,
         "Send cancelled after %1 of %2 bytes: the printer may have taken part of the configuration. Send it "
         "again to be sure.",
         "Send cancelled after %1 of %2 bytes."},
        {JAPANESE, "^127\\.0\\.0\\.1:\\d+ に送信しています… ([\\d,]+) バイト中 ([\\d,]+) バイト$", false, 241,
         "送信を %2 バイト中 %1 バイトの時点でキャンセルしました。プリンタが設定の一部だけを受け取った可能性があります。"
         "確実にするには、もう一度送信してください。",
         "送信をキャンセルしました（%2 バイト中 %1 バイト送信済み）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Open(c.language);
        auto printer = StartPrinter({"--never-read"});
        ASSERT_TRUE(printer);
        // Every item of the Advanced page: a frame well past what the printer's window takes.
        m_operator.proceed = {true};
        // This asks the Advanced warning, which takes the answer queued just above; the Send gets
        // a fresh one later.
        Get<QTabBar>(CONTROL_TABS)->setCurrentIndex(TAB_ADVANCED);
        Get<QCheckBox>(CONTROL_CHECK_ALL)->click();
        CTransferRunner* runner = m_window->findChild<CTransferRunner*>();
        ASSERT_NE(runner, nullptr);
        // Filled from the runner's own signal, to hold the label's figures against the real frame
        // size and count. The lambda refers to locals of this round, so the runner has to go with
        // TearDown before the round ends.
        size_t frameSize = 0;
        TransferResult result;
        QObject::connect(runner, &CTransferRunner::Finished,
                         [&](const TransferRequest& request, const TransferResult& answer) {
                             frameSize = request.frame.size();
                             result = answer;
                         });
        QSignalSpy finished(m_window.get(), &CCorvaneDlg::CommandFinished);
        m_operator.boxes.clear();
        m_operator.proceed = {true};
        Get<QPushButton>(CONTROL_SEND)->click();
        QProgressDialog* progress = VisibleProgress(m_window.get());
        ASSERT_NE(progress, nullptr) << ::testing::PrintToString(m_operator.Shown());

        const QRegularExpression label(QString::fromUtf8(c.pattern));
        QString stalled;
        // Stalled: the same figure for three looks of the box in a row.
        ASSERT_TRUE(WaitUntil([&] {
            // Each look lasts 350 ms. The label must be the same before and after and must match
            // the pattern, so an early label without figures is not taken for a stall.
            const QString before = progress->labelText();
            QTest::qWait(350);
            stalled = progress->labelText();
            return stalled == before && label.match(stalled).hasMatch();
        })) << progress->labelText().toStdString();
        const QRegularExpressionMatch match = label.match(stalled);
        const qulonglong taken = Number(match.captured(c.takenFirst ? 1 : 2));
        const qulonglong total = Number(match.captured(c.takenFirst ? 2 : 1));
        // Strictly between nothing and everything: only a frame stopped halfway tests the warning
        // about a part that was taken.
        EXPECT_GT(taken, 0U);
        EXPECT_LT(taken, total);
        const QProgressBar* bar = progress->findChild<QProgressBar*>();
        // The bar must agree with the label: neither at its start nor full.
        EXPECT_GT(bar->value(), bar->minimum());
        EXPECT_LT(bar->value(), bar->maximum());

        progress->findChild<QPushButton*>()->click();
        ASSERT_TRUE(finished.wait(2000));
        EXPECT_EQ(total, frameSize) << "counted of the whole frame";
        EXPECT_TRUE(result.cancelled);
        // The last figure shown is exactly what was written, so the box did not lag behind when
        // the send stalled.
        EXPECT_EQ(result.written, taken);
        // The question in the case's language, then the warning, which comes as 0 and is told by
        // its text.
        ASSERT_EQ(m_operator.Shown(), (std::vector<int32_t>{c.question, 0}));
        const MessageBoxRequest& warning = m_operator.boxes.back();
        // The figures are grouped in the English way in both languages, 12345 as "12,345", so the
        // expected text must not depend on the locale of the machine.
        const QString takenText = QLocale(QLocale::English).toString(taken);
        const QString totalText = QLocale(QLocale::English).toString(total);
        EXPECT_EQ(QString::fromStdString(warning.text),
                  QString::fromUtf8(c.warning).arg(takenText, totalText));
        EXPECT_EQ(warning.style, (MessageStyle{MessageIcon::Warning, MessageButtons::Ok}));
        EXPECT_EQ(Get<QLabel>(CONTROL_STATUS_LINE)->text(),
                  QString::fromUtf8(c.status).arg(takenText, totalText));
        TearDown();
    }
}

// An answer that trickles in: the box counts the bytes as they come.
TEST_F(MainWindowTest, ProgressBoxCountsTheBytesOfAnAnswerAsTheyArrive) {
    Open();
    auto printer = StartPrinter({"--drip", "20"});
    ASSERT_TRUE(printer);
    QSignalSpy finished(m_window.get(), &CCorvaneDlg::CommandFinished);
    m_operator.boxes.clear();
    m_operator.proceed = {true};
    Get<QPushButton>(CONTROL_RECEIVE)->click();
    QProgressDialog* progress = VisibleProgress(m_window.get());
    ASSERT_NE(progress, nullptr);
    // The optional s lets the singular pass, should the first look find one byte.
    const QRegularExpression label(QStringLiteral("^Receiving from 127\\.0\\.0\\.1:\\d+… ([\\d,]+) bytes?$"));
    std::vector<qulonglong> counts;
    ASSERT_TRUE(WaitUntil([&] {
        const QRegularExpressionMatch match = label.match(progress->labelText());
        // A figure is kept only when it differs from the last one kept. Looks at an unchanged
        // label add nothing, so three entries mean that the label changed at least twice.
        if (match.hasMatch() && (counts.empty() || Number(match.captured(1)) != counts.back()))
            counts.push_back(Number(match.captured(1)));
        return counts.size() >= 3;
    })) << progress->labelText().toStdString();
    // Neighbours differ already, so sorted here means that the count grew at every step.
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    // Enough has been seen, and the rest of the slow answer is not waited for. A cancelled receive
    // adds no box, unlike a send stopped halfway.
    progress->findChild<QPushButton*>()->click();
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_RECEIVE}));
}

// After every command the status line says what it did, in the interface language, and it
// is cleared as the next command starts.
TEST_F(MainWindowTest, StatusLineSaysWhatTheLastCommandDid) {
    // The group in each pattern picks out what is checked further: the port, the number of items
    // or the file's path. The failed pattern has none, so there only the match counts.
    const struct {
        uint16_t language;
        const char* sent;
        const char* received;
        const char* exported;
        const char* failed;
    } cases[] = {
        {ENGLISH, "^Sent 37 bytes to 127\\.0\\.0\\.1:(\\d+) at \\d\\d:\\d\\d:\\d\\d\\.$",
         "^Received ALL from 127\\.0\\.0\\.1:\\d+: (\\d+) items\\.$", "^Exported to (.+)\\.$",
         "^Send failed: code 23\\.$"},
        {JAPANESE, "^127\\.0\\.0\\.1:(\\d+) へ 37 バイトを送信しました（\\d\\d:\\d\\d:\\d\\d）。$",
         "^127\\.0\\.0\\.1:\\d+ から全てを受信しました：(\\d+) 項目。$", "^(.+) にエクスポートしました。$",
         "^送信できませんでした：code 23。$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Open(c.language);
        auto printer = StartPrinter();
        ASSERT_TRUE(printer);
        auto* status = Get<QLabel>(CONTROL_STATUS_LINE);
        EXPECT_EQ(status->text(), QString());
        // Gives the first group of the status line's match. On a mismatch it notes the text that
        // was there and gives an empty string.
        const auto matched = [&](const char* pattern) {
            const QRegularExpressionMatch match =
                QRegularExpression(QString::fromUtf8(pattern)).match(status->text());
            EXPECT_TRUE(match.hasMatch()) << status->text().toStdString();
            return match.captured(1);
        };

        TypeDarkness(QStringLiteral("15"));
        Command(CONTROL_SEND);
        // Ties the 37 written in the patterns to the frame itself: if the frame changes, this line
        // fails and says why.
        ASSERT_EQ(DarknessFrame("15").size(), 37u);
        EXPECT_EQ(matched(c.sent), QString::number(printer->Port()));

        Get<QComboBox>(CONTROL_SCOPE)->setCurrentIndex(SCOPE_ALL);
        // Done by hand and not by Command(), as the status line has to be seen between the click
        // and the end of the command.
        m_operator.proceed = {true};
        QSignalSpy finished(m_window.get(), &CCorvaneDlg::CommandFinished);
        Get<QPushButton>(CONTROL_RECEIVE)->click();
        EXPECT_EQ(status->text(), QString()) << "cleared while the next command runs";
        ASSERT_TRUE(finished.wait(10000));
        // Counted over the check boxes in the stack of pages, so the number reported must agree
        // with what the person finds ticked on all pages together.
        int ticked = 0;
        for (const QCheckBox* tick : m_window->findChild<QStackedWidget*>()->findChildren<QCheckBox*>())
            ticked += tick->isChecked();
        EXPECT_EQ(matched(c.received).toInt(), ticked) << "the items the pages show ticked";

        TypeDarkness(QStringLiteral("12"));
        // The scripted operator's answer when Export asks where to save.
        m_operator.fileToSave = m_folder + "/site.prn";
        Command(CONTROL_EXPORT);
        EXPECT_EQ(matched(c.exported).toStdString(), m_folder + "/site.prn");

        // Out of range, so the Send is refused before any transfer; a refusal has to show in the
        // status line too, with its code.
        TypeDarkness(QStringLiteral("99"));
        Command(CONTROL_SEND);
        matched(c.failed);
        TearDown();
    }
}

// A transfer that failed at once: its box shows why in view, and no progress box turns up over
// it later (the progress box's own delayed show is 4 s); Return closes it.
TEST_F(MainWindowTest, AFailedReceiveShowsItsReasonAndNeverAProgressBoxOverIt) {
    CQtOperator boxes(QStringLiteral("Corvane"));
    Open(ENGLISH, &boxes);
    // Only now, as the window does not exist until Open has built it with this operator.
    boxes.SetParent(m_window.get());
    auto printer = StartPrinter();
    ASSERT_TRUE(printer);
    // The port has to be kept first, since the printer object is gone once its listener is closed
    // and the reason text names the port.
    const int port = printer->Port();
    printer.reset();  // nobody listens there now

    std::vector<QString> texts;
    QString reason;
    bool progressSeen = false;
    bool openAfterReturn = true;
    const auto answerBox = [&](QMessageBox* box) {
        texts.push_back(box->text());
        // The icon tells the two boxes apart: anything but Critical is the question, answered with
        // its default button; the Critical one is the failure to look at.
        if (box->icon() != QMessageBox::Critical) {
            box->defaultButton()->click();  // the question
            return;
        }
        reason = box->informativeText();
        // Longer than the 4 s after which a progress dialog left over would show itself, so one
        // that was not put away has time to appear.
        QTest::qWait(5000);
        for (const QProgressDialog* progress : m_window->findChildren<QProgressDialog*>())
            progressSeen = progressSeen || progress->isVisible();
        QTest::keyClick(box, Qt::Key_Return);
        openAfterReturn = box->isVisible();
        // If Return did not close the box, it is closed here; otherwise its modal loop would hold
        // the test instead of letting it fail.
        if (openAfterReturn) box->done(QMessageBox::Ok);
    };
    // Arranged before the click, as the boxes are modal. The wait for the second box starts only
    // when the question has been answered.
    test::WhenModal<QMessageBox>([&](QMessageBox* question) {
        answerBox(question);
        test::WhenModal<QMessageBox>(answerBox, question);
    });
    QSignalSpy finished(m_window.get(), &CCorvaneDlg::CommandFinished);
    Get<QPushButton>(CONTROL_RECEIVE)->click();
    // The boxes can keep the click from returning until the command is over, so the signal may
    // have come already. The limit below has to exceed the 5 s spent in the answer.
    if (finished.isEmpty()) {
        ASSERT_TRUE(finished.wait(15000));
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], QStringLiteral("code : 30\nOpen port error."));
    EXPECT_EQ(reason, QStringLiteral("127.0.0.1:%1: connection refused").arg(port));
    EXPECT_FALSE(progressSeen) << "a progress box over the message of a transfer that had ended";
    EXPECT_FALSE(openAfterReturn);
    EXPECT_EQ(Get<QLabel>(CONTROL_STATUS_LINE)->text(), QStringLiteral("Receive failed: code 30."));
}

// From the first moment of a transfer, before its box shows, the window starts nothing else:
// a tab clicked asks no Advanced question, the model and the scope stay, no second command.
TEST_F(MainWindowTest, BusyFromTheFirstMomentOfATransfer) {
    Open();
    auto printer = StartPrinter({"--no-answer"});
    ASSERT_TRUE(printer);
    QSignalSpy finished(m_window.get(), &CCorvaneDlg::CommandFinished);
    m_operator.boxes.clear();
    // One answer more than needed: should a tab or button ask something, it is accepted and the
    // effect shows in the checks below.
    m_operator.proceed = {true, true};
    Get<QPushButton>(CONTROL_RECEIVE)->click();
    ASSERT_TRUE(m_window->IsBusy());

    auto* tabs = Get<QTabBar>(CONTROL_TABS);
    // The tab is tried both ways, by a mouse click and then by a change from code, since switching
    // off the tab bar for the mouse would not stop the second.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(TAB_ADVANCED).center());
    tabs->setCurrentIndex(TAB_INFORMATION);
    // A change from code goes through even on a disabled list, so the window itself has to put the
    // old position back, in the list and in the session.
    Get<QComboBox>(CONTROL_MODEL)->setCurrentIndex(3);
    Get<QComboBox>(CONTROL_SCOPE)->setCurrentIndex(SCOPE_ALL);
    QTest::mouseClick(Get<QPushButton>(CONTROL_EXPORT), Qt::LeftButton);
    Get<QPushButton>(CONTROL_SEND)->click();
    QTest::keyClick(Get<QCheckBox>(CONTROL_CHECK_ALL), Qt::Key_Space);

    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{MSG_CONFIRM_RECEIVE})) << "no question, no command";
    // Export would have shown up here by asking for a file.
    EXPECT_TRUE(m_operator.dialogs.empty());
    EXPECT_EQ(tabs->currentIndex(), TAB_STANDARD);
    EXPECT_EQ(m_window->findChild<QStackedWidget*>()->currentIndex(), TAB_STANDARD);
    EXPECT_EQ(Get<QComboBox>(CONTROL_MODEL)->currentIndex(), 0);
    EXPECT_EQ(m_session->ModelPosition(), 0);
    EXPECT_EQ(Get<QComboBox>(CONTROL_SCOPE)->currentIndex(), SCOPE_STANDARD);
    EXPECT_FALSE(Get<QCheckBox>(CONTROL_CHECK_ALL)->isChecked());

    // Cancelled through the runner because the progress box, with its button, may not be up yet.
    m_window->Runner()->Cancel();
    ASSERT_TRUE(finished.wait(5000));
    // The same change that was refused above must work now, which shows that the refusal came from
    // the transfer and was lifted with it.
    tabs->setCurrentIndex(TAB_INFORMATION);
    EXPECT_EQ(tabs->currentIndex(), TAB_INFORMATION) << "free again once it ended";
}

// Wherever the focus comes from, the control of a page that takes it is scrolled into sight.
TEST_F(MainWindowTest, FocusEnteringAScrolledPageIsInSight) {
    Open();
    // QApplication::focusWidget() below gives a widget only while one of the application's windows
    // is active.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    CPageView* page = m_window->findChild<CDlgTabStandard*>();
    QScrollBar* bar = page->verticalScrollBar();
    // The control's rectangle is moved into the viewport's coordinates, where scrolling is already
    // counted in, and must lie in it whole; a control cut off at the edge is not in sight.
    const auto inSight = [page](QWidget* control) {
        const QRect shown(control->mapTo(page->viewport(), QPoint(0, 0)), control->size());
        return page->viewport()->rect().contains(shown);
    };
    // Tab enters the page at its first control, Shift+Tab at its last. The page is scrolled to the
    // opposite end first, so that the control is out of sight and reaching it takes a scroll.
    const struct {
        const char* from;
        bool toEnd;  // the page scrolled to its end first, else to its top
        Qt::KeyboardModifiers keys;
    } cases[] = {{"the tab bar, Tab", true, Qt::NoModifier},
                 {"the check-all box, Shift+Tab", false, Qt::ShiftModifier}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        QWidget* from = c.keys == Qt::NoModifier ? static_cast<QWidget*>(Get<QTabBar>(CONTROL_TABS))
                                                 : static_cast<QWidget*>(Get<QCheckBox>(CONTROL_CHECK_ALL));
        from->setFocus();
        bar->setValue(c.toEnd ? bar->maximum() : bar->minimum());
        QTest::keyClick(from, Qt::Key_Tab, c.keys);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && page->isAncestorOf(focused))
            << "the focus went into the page, not "
            << (focused ? focused->objectName().toStdString() + " " + focused->metaObject()->className()
                        : "nowhere");
        // Without this a control that was in sight from the start would pass and nothing would be
        // shown about scrolling.
        EXPECT_NE(bar->value(), c.toEnd ? bar->maximum() : bar->minimum()) << "it scrolled";
        EXPECT_TRUE(inSight(focused));
    }
}

// The Standard page's boxes in sight show with the window; those below come once it is painted.
TEST_F(MainWindowTest, TheStandardPageShowsWhatIsInSightAtOnceAndTheRestOnceItIsPainted) {
    for (const uint16_t language : {ENGLISH, JAPANESE}) {
        SCOPED_TRACE(language);
        // Build and not Open: Open waits for the exposure and so processes events, and the boxes
        // held back could be there before the test looks.
        Build(language);
        m_window->show();
        CPageView* page = m_window->findChild<CDlgTabStandard*>();
        const QList<QGroupBox*> boxes = page->findChildren<QGroupBox*>();
        int heldBack = 0;
        for (QGroupBox* box : boxes) {
            const QRect place(box->mapTo(page->viewport(), QPoint(0, 0)), box->size());
            // A box that is in sight only in part must be there too, hence intersects and not
            // contains.
            if (place.intersects(page->viewport()->rect()))
                EXPECT_TRUE(box->isVisible()) << box->title().toStdString();
            else
                heldBack += box->isVisible() ? 0 : 1;
        }
        // At least one box has to be held back, or the second half of the test would wait for
        // nothing.
        EXPECT_GT(heldBack, 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        EXPECT_TRUE(QTest::qWaitFor(
            [&boxes] {
                return std::all_of(boxes.begin(), boxes.end(), [](QGroupBox* b) { return b->isVisible(); });
            },
            5000));
        TearDown();
    }
}

// In the Japanese interface the reason is Japanese too, and so is the status line.
TEST_F(MainWindowTest, JapaneseReasonAndStatusOfAFailedReceive) {
    Open(JAPANESE);
    auto printer = StartPrinter();
    ASSERT_TRUE(printer);
    const int port = printer->Port();
    printer.reset();
    Command(CONTROL_RECEIVE);
    // The Japanese numbers of the receive question and of the box for a port that cannot be
    // opened.
    ASSERT_EQ(m_operator.Shown(), (std::vector<int32_t>{249, 215}));
    EXPECT_EQ(m_operator.boxes.back().reason, "127.0.0.1:" + std::to_string(port) + "：接続を拒否されました");
    EXPECT_EQ(Get<QLabel>(CONTROL_STATUS_LINE)->text(), QStringLiteral("受信できませんでした：code 30。"));
}

TEST_F(MainWindowTest, JapaneseSecondModelEntryIsModelTwo) {
    Open(JAPANESE);
    auto* model = Get<QComboBox>(CONTROL_MODEL);
    EXPECT_EQ(model->count(), 6);
    // The position in the list is not the model's number: position 1 is model 2 here, so code that
    // takes one for the other picks the wrong printer.
    model->setCurrentIndex(1);
    EXPECT_EQ(model->currentText(), QStringLiteral("LP-200"));
    EXPECT_EQ(m_session->CurrentModel(), 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Corvane \\d+\\.\\d+\\.\\d+\\.\\d+$"))
                    .match(m_window->windowTitle())
                    .hasMatch())
        << m_window->windowTitle().toStdString();
    EXPECT_EQ(Get<QPushButton>(CONTROL_SEND)->text(), QStringLiteral("設定送信"));
}

}  // namespace
}  // namespace corvane
