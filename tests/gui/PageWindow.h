#pragma once
// The three pages over one real Session, each shown as a window of its own on the offscreen
// platform, and small helpers that act on a widget as a person would.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QTest>
#include <memory>
#include <string>

#include "app/ScriptedOperator.h"
#include "app/Session.h"
#include "gui/DlgTabAdvanced.h"
#include "gui/DlgTabInformation.h"
#include "gui/DlgTabStandard.h"
#include "support/TempFolder.h"

namespace corvane::test {

constexpr uint16_t ENGLISH = 9;
constexpr uint16_t JAPANESE = 17;

struct PageWindow {
    explicit PageWindow(uint16_t language = ENGLISH)
        : session(op, language, folder.Path() + "/"),
          standard(session.Standard(), session.Catalogue(), [this] { return session.CurrentModel(); }),
          advanced(session.Advanced(), session.Catalogue(), [this] { return session.CurrentModel(); }),
          information(session.Information()) {
        session.Start();
        Redraw();
    }

    // The model of a position in the model list, as the main window's model change runs it.
    void ChooseModel(int position) {
        session.OnSelchangeModel(position);
        Redraw();
    }

    void Redraw() {
        standard.Redraw();
        advanced.Redraw();
        information.Redraw();
    }

    TempFolder folder{"corvane-gui"};
    ScriptedOperator op;
    Session session;
    CDlgTabStandard standard;
    CDlgTabAdvanced advanced;
    CDlgTabInformation information;
};

// The widget named `id` on a page; fails the test when there is none of that kind.
template <typename Widget>
Widget* Find(QWidget& page, int id) {
    auto* widget = page.findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << "no widget " << id << " of the asked kind";
    return widget;
}

inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Picks an entry in the list's popup and takes it with Enter. (A click would have to wait out
// the popup's guard against the release of the click that opened it.)
inline void Choose(QComboBox* list, int position) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(list->model()->index(position, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Key presses that carry each character as their text, as an input method sends any
// character (QTest's key clicks know ASCII only).
inline void TypeCharacters(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Keys typed one by one into whatever has the focus when each arrives, as a box that moves
// the focus on by itself (the address box) needs.
inline void TypeIntoFocus(const QString& text) {
    for (const QChar c : text) TypeCharacters(QApplication::focusWidget(), QString(c));
}

// Replaces the text of an edit box by typing, as a person selecting all and typing over it.
inline void TypeOver(QWidget* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeCharacters(edit, text);
}

// A click on the box of a check box (its whole row may be wider than box and label).
inline void Tick(QCheckBox* check) {
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
}

}  // namespace corvane::test
