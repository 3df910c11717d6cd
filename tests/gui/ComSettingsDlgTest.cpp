/*
 * Drives the serial settings dialog through its widgets, found by their numeric object names, and
 * checks what ends up in the ConnectionSettings it was given. Two tests show it modally through
 * RunDialog, whose callback presses a key or button; the last one reads the captions without
 * showing it and calls accept() directly. OK writes the lists' choices into the caller's settings,
 * while Cancel and Escape leave them as they were.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ModalAnswer.h"
#include "gui/ComSettingsDlg.h"

namespace {

using corvane::ConnectionSettings;
using corvane::UiLanguage;

// The lists are numbered 157 to 161: baud rate, data bits, stop bits, parity and flow control.
QComboBox* List(QDialog& dialog, int id) { return dialog.findChild<QComboBox*>(QString::number(id)); }

QStringList Entries(QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
    return entries;
}

// stopBits is a code, not a count: 0 is shown as 1, and 2 as 2. Parity 0 is shown as None and 2 as
// Even.
ConnectionSettings Serial(uint32_t baud, uint8_t dataBits, uint8_t stopBits, uint8_t parity,
                          const char* flow) {
    ConnectionSettings settings;
    settings.baudRate = baud;
    settings.dataBits = dataBits;
    settings.stopBits = stopBits;
    settings.parity = parity;
    settings.flowControl = flow;
    return settings;
}

// Runs the dialog modally over `settings` and answers it with `act`.
int RunDialog(ConnectionSettings& settings, UiLanguage language, std::function<void(CComSettingsDlg*)> act) {
    CComSettingsDlg dialog(settings, language);
    // Has to come before exec(), which returns only when the dialog is closed; closing it is up to
    // `act`.
    corvane::test::WhenModal<CComSettingsDlg>(std::move(act));
    return dialog.exec();
}

TEST(ComSettingsDlg, ShowsTheConnectionAndOkStoresWhatTheListsShow) {
    // The second and third rows hold values that OK replaces by what is displayed: 4800 baud
    // becomes 115200, stop bits 1 becomes 2, parity 3 becomes 0, data bits 9 becomes 8 and flow
    // "?" becomes "N".
    struct Case {
        ConnectionSettings before;
        const char* shown[5];  // baud, data bits, stop bits, parity, flow
        ConnectionSettings after;
    };
    // clang-format off
    const Case cases[] = {
        {Serial(9600, 8, 0, 0, "X"),   {"9600", "8", "1", "None", "Xon/Xoff"},   Serial(9600, 8, 0, 0, "X")},
        {Serial(4800, 7, 1, 3, "H"),   {"115200", "7", "2", "None", "Hardware"}, Serial(115200, 7, 2, 0, "H")},
        {Serial(57600, 9, 2, 2, "?"),  {"57600", "8", "2", "Even", "None"},      Serial(57600, 8, 2, 2, "N")},
    };
    // clang-format on
    for (const Case& c : cases) {
        ConnectionSettings settings = c.before;
        QStringList shown;
        const int result = RunDialog(settings, UiLanguage::English, [&shown](CComSettingsDlg* dialog) {
            for (int id = 157; id <= 161; ++id) shown << List(*dialog, id)->currentText();
            // Enter presses OK, the default button.
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(shown[i].toStdString(), c.shown[i]);
        EXPECT_EQ(settings, c.after);
    }
}

TEST(ComSettingsDlg, CancelAndEscapeStoreNothing) {
    for (const bool escape : {false, true}) {
        ConnectionSettings settings = Serial(9600, 8, 0, 0, "X");
        const ConnectionSettings before = settings;
        const int result = RunDialog(settings, UiLanguage::English, [escape](CComSettingsDlg* dialog) {
            // The lists are moved first because OK on untouched lists would store equal settings
            // too, as the first row of the test above shows, and then nothing would tell it from
            // Cancel.
            for (int id = 157; id <= 161; ++id)
                List(*dialog, id)->setCurrentIndex(List(*dialog, id)->count() - 1);
            if (escape) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else {
                dialog->findChild<QPushButton*>(QStringLiteral("171"))->click();
            }
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(settings, before);
    }
}

TEST(ComSettingsDlg, JapaneseCaptionsAndFlowList) {
    ConnectionSettings settings = Serial(19200, 8, 0, 1, "X");
    CComSettingsDlg dialog(settings, UiLanguage::Japanese);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("COM設定"));
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("151"))->title(), QStringLiteral("COM設定："));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("156"))->text(), QStringLiteral("フロー制御："));
    EXPECT_EQ(
        Entries(List(dialog, 161)),
        (QStringList{QStringLiteral("Xon/Xoff"), QStringLiteral("ハードウェア"), QStringLiteral("なし")}));
    // The parity names stay English in the Japanese dialog, unlike those of flow control.
    EXPECT_EQ(Entries(List(dialog, 160)),
              (QStringList{QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even")}));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("170"))->isDefault());
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("170"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("171"))->text(), QStringLiteral("キャンセル"));
    // Index 2 is the last entry, stored as "N" just as in English: the stored code does not follow
    // the language. Parity is not touched and comes back as 1.
    List(dialog, 161)->setCurrentIndex(2);
    dialog.accept();
    EXPECT_EQ(settings.flowControl, "N");
    EXPECT_EQ(settings.parity, 1);
}

}  // namespace
