// A row's label is red exactly while its item is invalid, as the check before Send leaves it.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include "PageWindow.h"

namespace corvane::test {

namespace {

const QColor RED(255, 0, 0);

// Pure red pixels in what the check box paints.
int RedPixels(QCheckBox* check) {
    const QImage image = check->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == RED;
    return red;
}

bool LooksRed(QCheckBox* check) {
    const bool palette = check->palette().color(QPalette::Active, QPalette::WindowText) == RED;
    EXPECT_EQ(palette, RedPixels(check) > 0) << "palette and painting disagree";
    return palette;
}

}  // namespace

TEST(PageMarks, AnInvalidValueTurnsItsLabelRedAndACheckedCorrectionTurnsItBack) {
    PageWindow window;
    CDlgTabStandard& page = window.standard;
    ShowActive(page);
    QCheckBox* darkness = Find<QCheckBox>(page, 1202);
    QCheckBox* adjust = Find<QCheckBox>(page, 1203);
    Tick(darkness);
    TypeOver(Find<QLineEdit>(page, 1229), "45");  // 0..30
    Tick(adjust);
    TypeOver(Find<QLineEdit>(page, 1230), "5");

    EXPECT_FALSE(window.session.PrepareExport());
    window.Redraw();
    ASSERT_FALSE(window.op.boxes.empty());
    EXPECT_NE(window.op.boxes.back().text.find("Please check the item(s) in red"), std::string::npos);
    EXPECT_TRUE(LooksRed(darkness));
    EXPECT_FALSE(LooksRed(adjust));

    // Correcting by hand leaves the mark until the next check.
    TypeOver(Find<QLineEdit>(page, 1229), "25");
    EXPECT_TRUE(LooksRed(darkness));
    EXPECT_TRUE(window.session.PrepareExport());
    window.Redraw();
    EXPECT_FALSE(LooksRed(darkness));
    EXPECT_FALSE(LooksRed(adjust));
}

TEST(PageMarks, ADisabledRowStaysGrey) {
    PageWindow window;
    ConfigCatalogue catalogue;
    CDlgTabStandard page(window.session.Standard(), catalogue, [] { return PrinterModel{0}; });
    QCheckBox* standby = Find<QCheckBox>(page, 1310);  // no model has Standby Mode
    QCheckBox* speed = Find<QCheckBox>(page, 1201);
    ASSERT_FALSE(standby->isEnabled());
    catalogue.items[28].invalid = 1;
    catalogue.items[1].invalid = 1;
    page.Redraw();
    EXPECT_EQ(RedPixels(standby), 0);
    EXPECT_GT(RedPixels(speed), 0);
    EXPECT_EQ(standby->palette().color(QPalette::Disabled, QPalette::WindowText),
              page.palette().color(QPalette::Disabled, QPalette::WindowText));
}

}  // namespace corvane::test
