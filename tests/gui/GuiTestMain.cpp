// The window tests run on Qt's offscreen platform, also when the test list is collected, so
// they need no display.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler g_standardHandler = nullptr;

// The offscreen platform says what it cannot do (raise a window, grab the keyboard) each time.
void DropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (g_standardHandler) g_standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    g_standardHandler = qInstallMessageHandler(DropOffscreenNoise);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
