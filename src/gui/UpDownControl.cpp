/*
 * Turns arrow-button clicks and Up or Down key presses in the edit box into one signal, Stepped.
 * The constructor takes its sizes from the edit box and installs an event filter on it, so buddy
 * must not be null.
 */
#include "gui/UpDownControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);  // the keys work in the edit box
    // Ignoring the buttons' own height hints lets the layout split the control's fixed height
    // between them.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return button;
}

}  // namespace

CUpDownControl::CUpDownControl(QLineEdit* buddy, QWidget* parent)
    : QWidget(parent),
      m_buddy(buddy),
      m_up(ArrowButton(Qt::UpArrow, this)),
      m_down(ArrowButton(Qt::DownArrow, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    // Integer maths: a height hint of 25 gives 75 / 4, so 18.
    const int width = buddy->sizeHint().height() * 3 / 4;
    m_up->setFixedWidth(width);
    m_down->setFixedWidth(width);
    setFixedHeight(buddy->sizeHint().height());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_up, &QToolButton::clicked, this, [this] { emit Stepped(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit Stepped(-1); });
    buddy->installEventFilter(this);
}

bool CUpDownControl::eventFilter(QObject* watched, QEvent* event) {
    // While the control is disabled the keys pass through, just as its buttons take no clicks.
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            emit Stepped(key == Qt::Key_Up ? +1 : -1);
            // Consumed, so the edit box never sees the key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
