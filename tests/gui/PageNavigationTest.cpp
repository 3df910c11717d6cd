// Scrolling, the wheel, the tab order, Enter and Escape on the pages; the Information page.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "PageWindow.h"
#include "model/PagePlacement.h"

namespace corvane::test {

namespace {

void Wheel(QWidget* target, int turn) {
    const QPointF inside(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, turn), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

}  // namespace

TEST(PageNavigation, ThePageScrollsByLinePageAndWheel) {
    PageWindow window;
    CDlgTabStandard& page = window.standard;
    page.resize(600, 491);
    ShowActive(page);
    QScrollBar* bar = page.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 1000);  // far taller than the tab
    EXPECT_EQ(bar->singleStep(), 10);
    EXPECT_EQ(bar->pageStep(), 160);

    // 50 a wheel message whatever the size of the turn; up is towards the top.
    Wheel(page.viewport(), -120);
    EXPECT_EQ(bar->value(), 50);
    Wheel(page.viewport(), -600);
    EXPECT_EQ(bar->value(), 100);
    Wheel(page.viewport(), 15);
    EXPECT_EQ(bar->value(), 50);

    // Over a list box without the focus the wheel scrolls the page and the value stays.
    QComboBox* speed = Find<QComboBox>(page, 1221);
    const int shown = speed->currentIndex();
    Wheel(speed, -120);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(speed->currentIndex(), shown);
    // With the focus it changes the value, as a person choosing.
    ASSERT_GT(shown, 0);
    speed->setFocus();
    Wheel(speed, 120);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(speed->currentIndex(), shown - 1);
    EXPECT_EQ(window.session.Standard().State(1).valueList.Selected(), shown - 1);

    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), 260);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    Wheel(page.viewport(), -120);
    EXPECT_EQ(bar->value(), bar->maximum());
    // The bottom row is in sight at the end.
    QCheckBox* last = Find<QCheckBox>(page, 1528);
    EXPECT_LE(last->mapTo(page.viewport(), QPoint(0, last->height())).y(), page.viewport()->height());
}

TEST(PageNavigation, TabFollowsTheRowOrderAndKeepsTheFocusInSight) {
    PageWindow window;
    window.ChooseModel(10);  // every Standard group has enabled rows
    CDlgTabStandard& page = window.standard;
    page.resize(600, 491);
    ShowActive(page);
    std::map<int, int> rowOfCheckBox;
    for (int r = 0; r < STANDARD_ROW_COUNT; ++r)
        rowOfCheckBox[StandardPlacement[static_cast<size_t>(r)].checkBox] = r;

    QWidget* first = Find<QCheckBox>(page, 1101);
    first->setFocus();
    std::vector<int> rows;
    // Round the page once, until the focus is back on the first check box.
    for (int presses = 0; presses < 400 && (presses == 0 || QApplication::focusWidget() != first);
         ++presses) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const auto found = rowOfCheckBox.find(focused->objectName().toInt());
        if (found != rowOfCheckBox.end()) {
            rows.push_back(found->second);
            EXPECT_TRUE(page.viewport()->rect().contains(focused->mapTo(page.viewport(), QPoint(2, 2))))
                << "row " << found->second << " out of sight";
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Enabled rows only, in table order: 14, 15, 16 come before 17, 18 although placed below them.
    std::vector<int> expected;
    for (int r = 0; r < STANDARD_ROW_COUNT; ++r)
        if (window.session.Standard().State(r).enabled) expected.push_back(r);
    EXPECT_EQ(rows, expected);
}

TEST(PageNavigation, EnterAsksForASendAndEscapeDoesNothing) {
    PageWindow window;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(&window.standard);
    ShowActive(dialog);
    QSignalSpy send(&window.standard, &CPageView::SendRequested);
    QLineEdit* darkness = Find<QLineEdit>(window.standard, 1229);
    darkness->setFocus();
    QTest::keyClick(darkness, Qt::Key_Return);
    QTest::keyClick(Find<QComboBox>(window.standard, 1221), Qt::Key_Enter);
    EXPECT_EQ(send.count(), 2);
    QTest::keyClick(darkness, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    layout->removeWidget(&window.standard);
    window.standard.setParent(nullptr);
}

TEST(PageNavigation, InformationShowsTheLastReceivedValuesAsPlainText) {
    PageWindow window;
    const int values[] = {3006, 3007, 3008, 3009};
    for (const int id : values) EXPECT_EQ(Find<QLabel>(window.information, id)->text(), "") << id;
    EXPECT_EQ(Find<QLabel>(window.information, 3002)->text(), "Serial Number : ");

    ConfigCatalogue catalogue;
    const char* first[] = {"SN<b>1</b>", "100", "20", "3"};
    const char* second[] = {"SN2", "101", "21", "4"};
    for (const auto* received : {first, second}) {
        for (int i = 0; i < INFORMATION_ITEM_COUNT; ++i)
            catalogue.items[static_cast<size_t>(FIRST_INFORMATION_ITEM + i)].value = received[i];
        window.session.Information().ShowInformation(catalogue);
        window.information.Redraw();
        for (int i = 0; i < INFORMATION_ITEM_COUNT; ++i) {
            QLabel* label = Find<QLabel>(window.information, values[i]);
            EXPECT_EQ(label->text(), received[i]);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
}

}  // namespace corvane::test
