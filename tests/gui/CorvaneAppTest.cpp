// The window program as a process: its options, its exit codes, one copy per user, and the
// interface language from the locale.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>
#include <fstream>

#include "gui/CorvaneApp.h"
#include "gui/SingleInstanceLock.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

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
    const std::string holder = " " + std::to_string(pid) + " ";
    while (std::getline(locks, line))
        if (line.find("FLOCK") != std::string::npos && line.find(holder) != std::string::npos) return true;
    return false;
}

class CorvaneProcess : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::permissions(m_runtime, std::filesystem::perms::owner_all);
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_runtime));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    QProcess* Start(const QStringList& arguments) {
        auto* process = new QProcess;
        m_processes.emplace_back(process);
        process->setProcessEnvironment(m_environment);
        process->start(QStringLiteral(CORVANE_GUI_PATH), arguments);
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }
    void TearDown() override {
        for (auto& process : m_processes) {
            process->kill();
            process->waitForFinished();
        }
    }
    std::string LockPath() const { return m_runtime + "/corvane.lock"; }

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
    for (int i = 0; i < 400 && !held; ++i) {
        held = HoldsFlock(first->processId());
        if (!held) QThread::msleep(10);
    }
    ASSERT_TRUE(held) << "the first copy takes the lock: " << first->readAllStandardError().toStdString();

    QProcess* second = Start({});
    ASSERT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->exitCode(), EXIT_ALREADY_RUNNING);
    EXPECT_TRUE(second->readAllStandardOutput().isEmpty());
    EXPECT_TRUE(second->readAllStandardError().isEmpty()) << "shows nothing";
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill();  // SIGKILL
    first->waitForFinished();
    CSingleInstanceLock after;
    EXPECT_TRUE(after.Acquire(LockPath()));
}

TEST_F(CorvaneProcess, OptionsAndTheWindowThatCannotBeCreated) {
    const struct {
        QStringList arguments;
        bool display;
        int exitCode;
        const char* output;  // the start of stdout, or of stderr for a failure
    } cases[] = {
        {{QStringLiteral("--version")}, true, EXIT_OK, "corvane "},
        {{QStringLiteral("--help")}, true, EXIT_OK, "Corvane: configure"},
        {{QStringLiteral("--model"), QStringLiteral("LP-900")},
         true,
         EXIT_BAD_OPTION,
         "corvane: unknown model"},
        {{QStringLiteral("--com-set"), QStringLiteral("9600 8 1 N X")},
         true,
         EXIT_BAD_OPTION,
         "corvane: name the printer"},
        {{QStringLiteral("--net"), QStringLiteral("host:port")},
         true,
         EXIT_BAD_OPTION,
         "corvane: --net host:port"},
        {{QStringLiteral("--lpt"), QStringLiteral("/dev/lp0"), QStringLiteral("--usb"),
          QStringLiteral("/dev/usb/lp0")},
         true,
         EXIT_BAD_OPTION,
         "corvane: name one kind"},
        {{}, false, 255, "corvane: no display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        if (!c.display) {
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                m_environment.remove(QString::fromLatin1(name));
        }
        QProcess* process = Start(c.arguments);
        ASSERT_TRUE(process->waitForFinished(5000));
        EXPECT_EQ(process->exitCode(), c.exitCode);
        const QByteArray output =
            c.exitCode == EXIT_OK ? process->readAllStandardOutput() : process->readAllStandardError();
        EXPECT_TRUE(output.startsWith(c.output)) << output.toStdString();
    }
}

}  // namespace
}  // namespace corvane
