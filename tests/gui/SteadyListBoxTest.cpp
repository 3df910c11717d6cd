// The steady list box asks for the sizes Qt's own box asks for under the policies it stands in
// for, without building its popup before it opens.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>

#include "gui/SteadyListBox.h"

namespace {

// Builds a plain QComboBox and a CSteadyListBox from the same BoxSetup and compares the sizes they
// report, so Qt itself supplies the expected numbers at run time. One test compares both size
// hints across several setups; the other compares WidthToShow with the width of a Qt box that
// holds the entry. Only the Qt box is given a size policy, and it must match the one the test
// stands for.
struct BoxSetup {
    const char* name;
    int minimumContentsLength;
    QStringList entries;
    int pointSize;  // 0: the application's font
    bool enabled;
};

// A point size of 0 skips setFont, so the box has no font of its own; the popup check in the first
// test depends on that.
void Apply(const BoxSetup& setup, QComboBox& box) {
    box.setMinimumContentsLength(setup.minimumContentsLength);
    box.addItems(setup.entries);
    if (setup.pointSize > 0) {
        QFont font = box.font();
        font.setPointSize(setup.pointSize);
        box.setFont(font);
    }
    box.setEnabled(setup.enabled);
}

TEST(SteadyListBox, AsksForWhatQtsBoxAsksForWithTheMinimumContentsLengthPolicy) {
    // clang-format off
    const BoxSetup setups[] = {
        {"empty", 0, {}, 0, true},
        {"a page's list", 0, {"OFF", "ON"}, 0, true},
        {"a long entry", 0, {"NONE", "FAST INLINE PROVISIONING"}, 0, true},
        {"a port list", 18, {"/dev/ttyS0", "/dev/serial/by-id/usb-Vendor_Printer_0001-if00-port0"}, 0, true},
        {"disabled", 18, {}, 0, false},
        {"a larger font", 0, {"INFRASTRUCTURE"}, 20, true},
        {"a larger font and length", 18, {}, 20, true},
    };
    // clang-format on
    for (const BoxSetup& setup : setups) {
        SCOPED_TRACE(setup.name);
        QComboBox qts;
        qts.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Apply(setup, qts);
        CSteadyListBox steady;
        Apply(setup, steady);
        EXPECT_EQ(steady.sizeHint(), qts.sizeHint());
        EXPECT_EQ(steady.minimumSizeHint(), qts.minimumSizeHint());
        // A font of the box's own goes to its popup too, which builds it.
        if (setup.pointSize == 0)
            EXPECT_EQ(steady.findChild<QAbstractItemView*>(), nullptr)
                << "the popup is built before it opens";
    }
}

TEST(SteadyListBox, MeasuresAnEntryAsABoxSizedToItsEntriesHoldingIt) {
    const char* entries[] = {"", "ON", "6 IPS", "REAR ADJ SENSOR", "FAST INLINE PROVISIONING", "WPA2(AES)"};
    for (const int pointSize : {0, 20}) {
        for (const char* entry : entries) {
            SCOPED_TRACE(std::string(entry) + " at " + std::to_string(pointSize));
            const BoxSetup setup{"", 0, {QString::fromLatin1(entry)}, pointSize, true};
            QComboBox qts;
            qts.setSizeAdjustPolicy(QComboBox::AdjustToContents);
            Apply(setup, qts);
            CSteadyListBox steady;
            // The steady box stays empty while Qt's box holds the entry, so the width has to come
            // from the argument of WidthToShow. Font size must match on both sides or the widths
            // differ.
            Apply({"", 0, {}, pointSize, true}, steady);
            EXPECT_EQ(steady.WidthToShow(QString::fromLatin1(entry)), qts.sizeHint().width());
        }
    }
}

}  // namespace
