// A second start brings the first window forward over the local socket, or gives up after
// its limit.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstring>
#include <future>

#include "gui/FirstCopyChannel.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// Asks on another thread, as a second process would, while this one's event loop runs.
bool AskWhileRunning(const std::string& path) {
    std::future<bool> answered =
        std::async(std::launch::async, [path] { return CFirstCopyChannel::AskToRaise(path); });
    while (answered.wait_for(0ms) != std::future_status::ready) QTest::qWait(5);
    return answered.get();
}

TEST(FirstCopyChannel, ASecondStartMakesTheFirstWindowActiveAgain) {
    const corvane::test::TempFolder folder{"corvane-channel"};
    const std::string path = folder.Path() + "/" + CFirstCopyChannel::FILE_NAME;
    QWidget first;
    first.show();
    CFirstCopyChannel channel(path, &first);
    ASSERT_TRUE(channel.Listening());
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    EXPECT_TRUE(AskWhileRunning(path));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&first));
    EXPECT_EQ(QApplication::activeWindow(), &first);
    // And again: the channel answers every start.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(AskWhileRunning(path));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&first));
}

// Nobody there, or a copy that holds the name but never answers: the second start gives up
// within its limit.
TEST(FirstCopyChannel, NoAnswerWithinTheLimitIsNoRaise) {
    const corvane::test::TempFolder folder{"corvane-channel"};
    const std::string path = folder.Path() + "/" + CFirstCopyChannel::FILE_NAME;
    const auto ask = [&path] {
        const auto start = std::chrono::steady_clock::now();
        const bool answered = CFirstCopyChannel::AskToRaise(path, 300);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
        return answered;
    };
    EXPECT_FALSE(ask()) << "no socket";

    const int silent = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(silent, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(bind(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    EXPECT_FALSE(ask()) << "a listener that never answers";
    close(silent);
}

}  // namespace
