#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "gui/IpAddressEdit.h"

namespace {

void ShowActive(QWidget& widget) {
    widget.show();
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
}

TEST(IpAddressEdit, TypedKeysGiveFourFieldsOfAtMost255) {
    struct Case {
        const char* typed;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"", "0.0.0.0"},                        // blank fields read 0
        {"192.168.0.1", "192.168.0.1"},
        {"255255255255", "255.255.255.255"},    // a third digit moves on
        {"256", "25.0.0.0"},                    // the keystroke past 255 is refused
        {"300.1", "30.1.0.0"},
        {"999", "99.0.0.0"},
        {"abc-1", "1.0.0.0"},                   // no letters or signs
        {"1..2", "1.2.0.0"},                    // "." on an empty field stays put
        {"1.2.3.4.5", "1.2.3.45"},              // the last field has nowhere to move on to
        {"007.8", "7.8.0.0"},
    };
    // clang-format on
    // Blank fields, and fields showing 0.0.0.0 as the pages' restore leaves them.
    for (const bool shown : {false, true}) {
        for (const Case& c : cases) {
            CIpAddressEdit box;
            if (shown) box.SetFields({0, 0, 0, 0});
            ShowActive(box);
            box.Field(0)->selectAll();
            for (const char key : std::string(c.typed)) QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(box.Text().toStdString(), c.text) << c.typed << (shown ? " over 0.0.0.0" : "");
        }
    }
}

TEST(IpAddressEdit, ReportsOnlyWhatAPersonTypes) {
    CIpAddressEdit box;
    ShowActive(box);
    QSignalSpy edited(&box, &CIpAddressEdit::FieldsEdited);
    box.SetFields({10, 0, 0, 1});
    box.SetAddress(0xC0A80001);
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(box.Text(), "192.168.0.1");
    EXPECT_EQ(box.Address(), 0xC0A80001u);

    box.Field(3)->setFocus();
    box.Field(3)->end(false);
    QTest::keyClick(box.Field(3), Qt::Key_Backspace);
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(box.Text(), "192.168.0.0");
    // Backspace at the start of a field goes on in the field before it.
    QTest::keyClick(box.Field(3), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), "192.168.0.0");
    EXPECT_EQ(QApplication::focusWidget(), box.Field(2));
    QTest::keyClicks(box.Field(2), "7");
    EXPECT_EQ(box.Text(), "192.168.7.0");
}

}  // namespace
