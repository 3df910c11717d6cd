// The window program as a process: its options, its exit codes, one copy per user, and the
// interface language from the locale.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/InterfaceTable.h"
#include "base/RuntimeFolder.h"
#include "gui/CorvaneApp.h"
#include "gui/CorvaneDlg.h"
#include "gui/FirstCopyChannel.h"
#include "gui/IpAddressEdit.h"
#include "gui/SingleInstanceLock.h"
#include "support/PrivateCupsd.h"
#include "support/ScopedVariable.h"
#include "support/SilentScheduler.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

// LC_ALL goes before LC_MESSAGES and LC_MESSAGES before LANG, and the first one that is not empty
// decides alone. In the fourth row "C" in LC_ALL gives 9 although both others name Japanese. 17
// goes with the Japanese locales here, 9 with the other rows, the one with nothing set included.
TEST(CorvaneApp, LanguageComesFromTheFirstLocaleVariableSet) {
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        uint16_t language;
    } cases[] = {
        {"ja_JP.UTF-8", nullptr, "en_US.UTF-8", 17},
        {"", "ja_JP.eucJP", "en_US.UTF-8", 17},  // an empty variable counts as unset
        {nullptr, nullptr, "ja", 17},
        {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", 9},
        {nullptr, "", "de_DE.UTF-8", 9},
        {nullptr, nullptr, nullptr, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.lang ? c.lang : "(unset)"));
        EXPECT_EQ(LanguageNumberOfLocale(c.lcAll, c.lcMessages, c.lang), c.language);
    }
}

// Whether process `pid` holds an flock (a line "FLOCK ADVISORY WRITE <pid> ..." in /proc/locks).
bool HoldsFlock(qint64 pid) {
    std::ifstream locks("/proc/locks");
    std::string line;
    // The blanks on both sides keep process 123 from matching a line of process 41234.
    const std::string holder = " " + std::to_string(pid) + " ";
    while (std::getline(locks, line))
        if (line.find("FLOCK") != std::string::npos && line.find(holder) != std::string::npos) return true;
    return false;
}

// The command line's connection and model over the profile's, as the window shows them.
TEST(CorvaneApp, OptionsPreselectTheModelAndTheConnection) {
    const test::TempFolder folder("corvane-preselect");
    const test::ScopedVariable english("LC_ALL", "C");
    const struct {
        std::vector<std::string> options;
        int radio;
        const char* model;
        std::function<void(CCorvaneDlg*)> check;
    } cases[] = {
        {{"--model", "3", "--net", "localhost:9101"},
         CONTROL_RADIO_IP,
         "LP-200Z (Zebra\u00ae Emulation)",
         [](CCorvaneDlg* window) {
             EXPECT_EQ(static_cast<CIpAddressEdit*>(window->Control(CONTROL_IP_ADDRESS))->Text(),
                       QStringLiteral("127.0.0.1"))
                 << "a host name shows as its address";
             EXPECT_EQ(static_cast<QLineEdit*>(window->Control(CONTROL_PORT_NUMBER))->text(),
                       QStringLiteral("9101"));
         }},
        {{"--serial", "/dev/ttyPRINTER", "--com-set", "19200 8 1 N H"},
         CONTROL_RADIO_COM,
         "LP-100",
         [](CCorvaneDlg* window) {
             EXPECT_EQ(static_cast<QComboBox*>(window->Control(CONTROL_COM_LIST))->currentText(),
                       QStringLiteral("/dev/ttyPRINTER"))
                 << "a device discovery did not list is added";
             EXPECT_TRUE(window->Control(CONTROL_COM_DETAIL)->isEnabled());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.front());
        StartSetup setup;
        // Settings, runtime files and device discovery all point into the temporary folder, so
        // neither the profile nor the devices of the machine running the test change what the
        // window shows.
        setup.applicationFolder = folder.Path() + "/";
        setup.runtimeFolder = folder.Path() + "/runtime";
        setup.roots = {folder.Path() + "/sys", folder.Path() + "/dev", folder.Path() + "/proc"};
        std::vector<std::string> words = {"corvane"};
        words.insert(words.end(), c.options.begin(), c.options.end());
        std::vector<char*> argv;
        // argv points into the strings of `words`, so `words` must not change from here until Run
        // has returned.
        for (std::string& word : words) argv.push_back(word.data());
        bool looked = false;
        // Queued before Run is called and carried out once Run processes events, since Run does
        // not return while the window is open.
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<CCorvaneDlg*>(widget);
                // Other top-level widgets may exist beside the window; for those the cast gives
                // null.
                if (!window || !window->isVisible()) continue;
                looked = true;
                EXPECT_TRUE(static_cast<QAbstractButton*>(window->Control(c.radio))->isChecked());
                EXPECT_EQ(static_cast<QComboBox*>(window->Control(CONTROL_MODEL))->currentText(),
                          QString::fromUtf8(c.model));
                c.check(window);
                // Ends the window, and with it Run, with the 0 expected below.
                window->done(0);
            }
        });
        CCorvaneApp app;
        EXPECT_EQ(app.Run(static_cast<int>(argv.size()), argv.data(), setup), 0);
        // The checks sit in the callback, so a Run that returned 0 without showing a window would
        // pass without this line.
        EXPECT_TRUE(looked);
    }
}

// Runs the window program in an application folder of its own, without options; `look` gets
// the window once it is shown, and how long that took from the start.
void RunShown(const std::string& folder,
              const std::function<void(CCorvaneDlg*, std::chrono::steady_clock::duration)>& look) {
    StartSetup setup;
    setup.applicationFolder = folder + "/";
    setup.runtimeFolder = folder + "/runtime";
    setup.roots = {folder + "/sys", folder + "/dev", folder + "/proc"};
    std::string word = "corvane";
    char* argv[] = {word.data()};
    // Taken before CCorvaneApp is constructed, so the time handed to `look` covers the
    // construction as well.
    const auto start = std::chrono::steady_clock::now();
    bool looked = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<CCorvaneDlg*>(widget);
            if (!window || !window->isVisible()) continue;
            looked = true;
            // `look` may wait with the QTRY macros, which keep events running and on failure
            // return from `look` alone. The window is therefore still closed on the next line, and
            // Run comes back.
            look(window, std::chrono::steady_clock::now() - start);
            window->done(0);
        }
    });
    // SIGALRM ends the whole test program if Run has not returned after 20 s. A Qt timer could not
    // do this, as it never fires while the thread is blocked in a system call; alarm(0) calls it
    // off.
    alarm(20);
    CCorvaneApp app;
    EXPECT_EQ(app.Run(1, argv, setup), 0);
    alarm(0);
    EXPECT_TRUE(looked);
}

// A FIFO named like the preset and a scheduler that takes the connection and never answers:
// the window is shown at once, and its empty printer list says why once the scheduler's time
// limit has passed.
TEST(CorvaneApp, NeitherAFifoPresetNorASilentSchedulerHoldsTheWindowUp) {
    const test::TempFolder folder("corvane-silent-start");
    // Opening a FIFO for reading blocks until someone opens it for writing, which nobody does
    // here. A plain open of either file would hold the start up for good.
    ASSERT_EQ(mkfifo((folder.Path() + "/Filename.ini").c_str(), 0666), 0);
    ASSERT_EQ(mkfifo((folder.Path() + "/CorvaneSet.ini").c_str(), 0666), 0);
    const test::SilentScheduler silent;
    ASSERT_TRUE(silent.Listening());
    const test::ScopedVariable server("CUPS_SERVER", silent.Path());
    RunShown(folder.Path(), [](CCorvaneDlg* window, std::chrono::steady_clock::duration shownAfter) {
        EXPECT_LT(shownAfter, std::chrono::milliseconds(700)) << "well within the scheduler's 2 s";
        QWidget* list = window->Control(CONTROL_DRIVER_LIST);
        // Has to come before the next line, which runs the event loop while it waits and so lets
        // the scheduler's time limit pass.
        EXPECT_EQ(list->toolTip(), QString()) << "the scheduler is still being asked";
        QTRY_VERIFY_WITH_TIMEOUT(list->toolTip().contains(QStringLiteral("did not answer")), 5000);
        EXPECT_EQ(static_cast<QComboBox*>(list)->count(), 0);
    });
}

// A scheduler that answers after the window is up: the list fills, and the profile's printer
// is chosen in it and shown with its port, as when the list was there from the start.
TEST(CorvaneApp, ThePrinterListFillsOnceTheSchedulerAnswers) {
    std::string whyNot;
    auto cupsd = test::PrivateCupsd::Start(whyNot);
    if (!cupsd) GTEST_SKIP() << "CUPS cannot be started here: " << whyNot;
    // Two queues, with the wanted one second: a list that merely stopped at its first entry would
    // show first_queue and fail.
    ASSERT_TRUE(cupsd->AddQueue("first_queue", "socket://127.0.0.1:9101"));
    ASSERT_TRUE(cupsd->AddQueue("label_raw", "socket://127.0.0.1:9102"));
    const test::TempFolder folder("corvane-later-list");
    // PORT_TYPE=PRT goes with the driver radio button and PORT_NAME with the queue, both checked
    // below once the list has arrived.
    test::WriteWholeFile(folder.Path() + "/CorvaneSet.ini",
                         "[CorvaneSet]\nPORT_TYPE=PRT\nPORT_NAME=label_raw\n");
    const test::ScopedVariable english("LC_ALL", "C");
    RunShown(folder.Path(), [](CCorvaneDlg* window, std::chrono::steady_clock::duration) {
        auto* list = static_cast<QComboBox*>(window->Control(CONTROL_DRIVER_LIST));
        // The list is filled after the window is shown, so the checks below mean something only
        // once both queues are in it.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 3000);
        EXPECT_EQ(list->currentText(), QStringLiteral("label_raw"));
        EXPECT_EQ(list->toolTip(), QStringLiteral("label_raw"));
        EXPECT_TRUE(static_cast<QAbstractButton*>(window->Control(CONTROL_RADIO_DRIVER))->isChecked());
        EXPECT_EQ(static_cast<QLabel*>(window->Control(CONTROL_PORT_DETAIL))->text(),
                  QStringLiteral("127.0.0.1, 9102"));
    });
}

// Runs the built program as child processes that share a private runtime folder. That lets the
// copies started in one test find each other, and keeps them apart from a copy the person running
// the tests has open. The fixture owns the processes and kills them in TearDown, even when an
// ASSERT leaves the test early.
class CorvaneProcess : public ::testing::Test {
protected:
    void SetUp() override {
        // Replaces the folder's mode with 0700, access for the owner alone, as the XDG convention
        // asks of a runtime folder.
        std::filesystem::permissions(m_runtime, std::filesystem::perms::owner_all);
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_runtime));
        // Lets the window be created without a display. Tests about a missing display have to take
        // this variable out again.
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    QProcess* Start(const QStringList& arguments) { return Start(arguments, m_environment); }
    QProcess* Start(const QStringList& arguments, const QProcessEnvironment& environment) {
        auto* process = new QProcess;
        // m_processes owns the process from here on. The returned pointer stays valid while the
        // vector grows, since only the unique_ptr moves, not the QProcess.
        m_processes.emplace_back(process);
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(CORVANE_GUI_PATH), arguments);
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }
    void TearDown() override {
        for (auto& process : m_processes) {
            process->kill();
            // Waits for the end of each process, so that none is still using the temporary folder
            // when it is removed. For one that has already ended, both calls return at once.
            process->waitForFinished();
        }
    }
    std::string RuntimeFolderPath() const { return m_runtime + "/corvane"; }

    // Has to stay above m_runtime, which is initialized from it. Members go in reverse order, so
    // the folder also outlives the processes.
    const test::TempFolder m_temp{"corvane-app"};
    const std::string m_runtime = m_temp.Path();
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

TEST_F(CorvaneProcess, ASecondCopyEndsAtOnceWithTenAndAKilledOneBlocksNothing) {
    QProcess* first = Start({});
    // Taking the lock to see whether it is held would keep the first copy from it: the
    // kernel's list of locks says who holds which.
    bool held = false;
    // Up to 400 looks 10 ms apart, so a first copy that never takes the lock fails the test after
    // about four seconds.
    for (int i = 0; i < 400 && !held; ++i) {
        held = HoldsFlock(first->processId());
        if (!held) QThread::msleep(10);
    }
    ASSERT_TRUE(held) << "the first copy takes the lock: " << first->readAllStandardError().toStdString();

    // The window is up once its channel listens: a second start now talks to it.
    const std::string socket = RuntimeFolderPath() + "/" + CFirstCopyChannel::FILE_NAME;
    for (int i = 0; i < 400 && !std::filesystem::exists(socket); ++i) QThread::msleep(10);
    ASSERT_TRUE(std::filesystem::exists(socket));

    QProcess* second = Start({});
    ASSERT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->exitCode(), EXIT_ALREADY_RUNNING);
    EXPECT_TRUE(second->readAllStandardOutput().isEmpty());
    EXPECT_TRUE(second->readAllStandardError().isEmpty()) << "shows nothing";
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill();  // SIGKILL
    // SIGKILL leaves the first copy no chance to tidy up, but the kernel drops an flock together
    // with the process that held it. The wait makes sure the process is gone before the lock is
    // tried.
    first->waitForFinished();
    CSingleInstanceLock after;
    EXPECT_TRUE(after.Acquire(RuntimeFolder::At(RuntimeFolderPath(), RuntimeFolder::LookOnly)));
}

// Without XDG_RUNTIME_DIR the program keeps its runtime files in its state folder: Qt's
// warning about the variable is no news to the person.
TEST_F(CorvaneProcess, NoWarningWithoutARuntimeFolderVariable) {
    // A copy, so the fixture's own environment keeps the variable.
    QProcessEnvironment environment = m_environment;
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(m_runtime));
    QProcess* window = Start({}, environment);
    const std::string socket = m_runtime + "/corvane/" + CFirstCopyChannel::FILE_NAME;
    // The window is up once the socket exists, so a warning given while Qt starts has been written
    // by then.
    for (int i = 0; i < 400 && !std::filesystem::exists(socket); ++i) QThread::msleep(10);
    ASSERT_TRUE(std::filesystem::exists(socket)) << window->readAllStandardError().toStdString();
    window->terminate();
    ASSERT_TRUE(window->waitForFinished(5000));
    // Read after the process has ended, so whatever it wrote while closing is included.
    const std::string said = window->readAllStandardError().toStdString();
    EXPECT_EQ(said.find("XDG_RUNTIME_DIR"), std::string::npos) << said;
}

// A display number no X server serves: neither its socket file nor its abstract socket exists.
QString UnansweredDisplay() {
    // Abstract sockets have no file, but this list shows them with an @ before the name. An X
    // server's abstract name is the same path, so one search finds either kind.
    std::ifstream unixSockets("/proc/net/unix");
    const std::string listed((std::istreambuf_iterator<char>(unixSockets)), std::istreambuf_iterator<char>());
    for (int number = 99; number < 200; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (!std::filesystem::exists(socket) && listed.find(socket) == std::string::npos)
            return QStringLiteral(":%1").arg(number);
    }
    // Empty when all the numbers from 99 to 199 are taken; the caller asserts that this did not
    // happen.
    return {};
}

// Offscreen keeps the fixture's environment, None takes the display variables out, and Unanswered
// then puts back a DISPLAY that nobody serves.
enum class Display : uint8_t { Offscreen, None, Unanswered };

TEST_F(CorvaneProcess, OptionsAndTheWindowThatCannotBeCreated) {
    const QString unanswered = UnansweredDisplay();
    ASSERT_FALSE(unanswered.isEmpty());
    // The option rows can run under Offscreen because the program ends before it shows a window;
    // one that went on to show it would still be running after the 5 s wait below. Serial settings
    // without a device are refused, and so are two kinds of connection at once.
    const struct {
        QStringList arguments;
        Display display;
        int exitCode;
        const char* output;  // how a line of stdout begins, or of stderr for a failure
    } cases[] = {
        {{QStringLiteral("--version")}, Display::Offscreen, EXIT_OK, "corvane "},
        {{QStringLiteral("--help")}, Display::Offscreen, EXIT_OK, "Corvane: configure"},
        {{QStringLiteral("--model"), QStringLiteral("LP-900")},
         Display::Offscreen,
         EXIT_BAD_OPTION,
         "corvane: unknown model"},
        {{QStringLiteral("--com-set"), QStringLiteral("9600 8 1 N X")},
         Display::Offscreen,
         EXIT_BAD_OPTION,
         "corvane: name the printer"},
        {{QStringLiteral("--net"), QStringLiteral("host:port")},
         Display::Offscreen,
         EXIT_BAD_OPTION,
         "corvane: --net host:port"},
        {{QStringLiteral("--net"), QStringLiteral("[::1]:9100")},
         Display::Offscreen,
         EXIT_BAD_OPTION,
         "corvane: the window's address box takes IPv4 addresses; corvane-cli reaches ::1"},
        {{QStringLiteral("--lpt"), QStringLiteral("/dev/lp0"), QStringLiteral("--usb"),
          QStringLiteral("/dev/usb/lp0")},
         Display::Offscreen,
         EXIT_BAD_OPTION,
         "corvane: name one kind"},
        {{}, Display::None, 255, "corvane: no display"},
        // Qt's platform plugin gives up inside QApplication's constructor, which would abort.
        {{}, Display::Unanswered, 255, "corvane: no display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcessEnvironment environment = m_environment;
        if (c.display != Display::Offscreen) {
            // QT_QPA_PLATFORM goes too, or the fixture's "offscreen" would create the window
            // without any display. An inherited DISPLAY or WAYLAND_DISPLAY would open it on the
            // screen of whoever runs the tests.
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(QString::fromLatin1(name));
        }
        // Comes after the removal, which would otherwise take this DISPLAY out as well.
        if (c.display == Display::Unanswered) environment.insert(QStringLiteral("DISPLAY"), unanswered);
        QProcess* process = Start(c.arguments, environment);
        ASSERT_TRUE(process->waitForFinished(5000));
        // An abort ends the process by a signal, which QProcess reports as CrashExit; the exit
        // code on the next line has a meaning only after a normal exit.
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << "no abort, no core";
        EXPECT_EQ(process->exitCode(), c.exitCode);
        const QByteArray output =
            c.exitCode == EXIT_OK ? process->readAllStandardOutput() : process->readAllStandardError();
        const QList<QByteArray> lines = output.split('\n');
        // One matching line is enough, wherever it stands: Qt writes lines of its own to stderr
        // when its platform plugin fails.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QByteArray& line) {
            return line.startsWith(c.output);
        })) << output.toStdString();
    }
}

}  // namespace
}  // namespace corvane
