// A page can hold back the group boxes out of its sight before it is shown (the main window's
// Standard page does): they come once the page is painted, or at its first scroll, and every
// widget stands where it would have stood anyway.
#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <map>

#include "PageWindow.h"

namespace corvane::test {

namespace {

// Every named widget of the page, where it stands on the page.
std::map<QString, QRect> Places(QWidget& page) {
    std::map<QString, QRect> places;
    static const QRegularExpression named(QStringLiteral("^[0-9]+$|^field[0-9]$"));
    for (QWidget* widget : page.findChildren<QWidget*>(named))
        places[widget->objectName() + QLatin1Char('@') + widget->parentWidget()->objectName()] =
            QRect(widget->mapTo(&page, QPoint(0, 0)), widget->size());
    return places;
}

int HiddenBoxes(QWidget& page) {
    int hidden = 0;
    for (QGroupBox* box : page.findChildren<QGroupBox*>()) hidden += box->isVisibleTo(&page) ? 0 : 1;
    return hidden;
}

}  // namespace

TEST(PageHoldBack, BoxesOutOfSightComeOnceThePageIsPaintedInTheirOwnPlaces) {
    PageWindow held;
    CDlgTabStandard& page = held.standard;
    page.resize(page.sizeHint());
    page.HoldBackBoxesOutOfSight();
    page.show();
    // Tall enough to show every box at once: nothing is held back.
    PageWindow whole;
    whole.standard.resize(page.width(), 5000);
    whole.standard.HoldBackBoxesOutOfSight();
    whole.standard.show();
    ASSERT_EQ(HiddenBoxes(whole.standard), 0);
    EXPECT_GE(HiddenBoxes(page), 2) << "the lower boxes are held back";
    EXPECT_EQ(Places(page), Places(whole.standard));
    EXPECT_TRUE(QTest::qWaitFor([&page] { return HiddenBoxes(page) == 0; }, 5000));
    EXPECT_EQ(Places(page), Places(whole.standard));
}

TEST(PageHoldBack, AScrollBeforeThePaintShowsTheBoxesAtOnce) {
    PageWindow window;
    CDlgTabStandard& page = window.standard;
    page.resize(page.sizeHint());
    page.HoldBackBoxesOutOfSight();
    page.show();
    ASSERT_GT(HiddenBoxes(page), 0);
    page.verticalScrollBar()->setValue(page.verticalScrollBar()->maximum());
    EXPECT_EQ(HiddenBoxes(page), 0);
}

}  // namespace corvane::test
