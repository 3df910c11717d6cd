#include "gui/PageView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <utility>

#include "gui/IpAddressEdit.h"
#include "gui/Latin1Validator.h"
#include "gui/SteadyListBox.h"
#include "gui/UpDownControl.h"

using corvane::NO_CONTROL;
using corvane::NO_LIST;
using corvane::PageColumn;
using corvane::PageRow;
using corvane::RowPlacement;

namespace {

// Grid columns of a group box: check box and controls of the left column, a gap, then the
// same for the right column.
constexpr int LEFT_CHECK_COLUMN = 0;
constexpr int RIGHT_CHECK_COLUMN = 3;
constexpr int COLUMN_GAP = 2;
constexpr int COLUMN_GAP_WIDTH = 8;
// Value lists and long edit boxes are this many characters wide at least.
constexpr int VALUE_WIDTH_CHARACTERS = 11;
// An edit box with a longer text limit takes the width of a value list.
constexpr int SHORT_EDIT_LIMIT = 8;

constexpr QColor MARK_COLOUR{255, 0, 0};
// What the main window's tab area gives a page.
constexpr QSize TAB_AREA{600, 491};

QString Identifier(int16_t id) { return QString::number(id); }

// Every entry of a list as the printer's code page has it.
QStringList Latin1Entries(const std::vector<std::string_view>& entries) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string_view entry : entries) texts.append(QString::fromLatin1(entry));
    return texts;
}

void ShowList(QComboBox* list, std::vector<std::string_view>& shown, const corvane::ListBoxState& state) {
    if (shown != state.Entries()) {
        if (list->count() > 0) list->clear();
        list->addItems(Latin1Entries(state.Entries()));
        shown = state.Entries();
    }
    if (list->currentIndex() != state.Selected()) list->setCurrentIndex(state.Selected());
}

// The width the list box needs to show the widest entry of the list whole, as its font
// measures the entries: what the box would ask for holding that entry alone.
int WidestEntryWidth(const CSteadyListBox* box, corvane::ChoiceList list) {
    const QFontMetrics metrics = box->fontMetrics();
    QString widest;
    int widestWidth = -1;
    for (const std::string_view entry : list) {
        QString text = QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size()));
        const int width = metrics.boundingRect(text).width();
        if (width > widestWidth) {
            widestWidth = width;
            widest = std::move(text);
        }
    }
    return widestWidth >= 0 ? box->WidthToShow(widest) : 0;
}

QPalette MarkedPalette() {
    // Only the text of an enabled label: a disabled row keeps the grey of its colour group.
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::WindowText, MARK_COLOUR);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, MARK_COLOUR);
    return palette;
}

}  // namespace

CPageView::CPageView(corvane::SettingsPage& page, const corvane::ConfigCatalogue& catalogue,
                     const Tables& tables, CurrentModelFunction currentModel, UnitHandler chooseUnit,
                     QWidget* parent)
    : QAbstractScrollArea(parent),
      m_page(page),
      m_catalogue(catalogue),
      m_currentModel(std::move(currentModel)),
      m_chooseUnit(std::move(chooseUnit)),
      m_contents(new QWidget(viewport())),
      m_rows(tables.rows.size()) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    // A click on the page's free space takes the keyboard focus, so the wheel and the keys
    // reach the page.
    setFocusPolicy(Qt::ClickFocus);
    verticalScrollBar()->setSingleStep(LINE_STEP);
    horizontalScrollBar()->setSingleStep(LINE_STEP);
    BuildRows(tables);
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) BindRow(r);
    SetTabOrder();
    m_contents->installEventFilter(this);
    // Whenever the focus lands on a control of the page, from wherever it came (Tab from the
    // tab bar, Shift+Tab from below, a click, a mnemonic), what is typed next goes in sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_contents->isAncestorOf(now)) ScrollIntoView(now);
    });
    Redraw();
    UpdateContentsGeometry();
}

void CPageView::BuildRows(const Tables& tables) {
    auto* pageLayout = new QVBoxLayout(m_contents);
    pageLayout->setContentsMargins(6, 6, 6, 6);
    std::map<int16_t, QGroupBox*> boxes;
    std::map<int16_t, QGridLayout*> grids;
    for (const corvane::GroupBoxPlacement& group : tables.groupBoxes) {
        auto* box = new QGroupBox(QString::fromLatin1(group.caption), m_contents);
        box->setObjectName(Identifier(group.id));
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(3);
        grid->setHorizontalSpacing(4);
        grid->setColumnMinimumWidth(COLUMN_GAP, COLUMN_GAP_WIDTH);
        grid->setColumnStretch(LEFT_CHECK_COLUMN + 1, 1);
        grid->setColumnStretch(RIGHT_CHECK_COLUMN + 1, 1);
        pageLayout->addWidget(box);
        boxes[group.id] = box;
        grids[group.id] = grid;
    }
    pageLayout->addStretch(1);

    const int valueWidth = fontMetrics().averageCharWidth() * VALUE_WIDTH_CHARACTERS;
    const int digitWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const std::vector<int> lines = corvane::PlacementLines(tables.placement);
    // Per grid column, the widest check box or cell of any group box.
    int columnWidth[RIGHT_CHECK_COLUMN + 2] = {};
    for (size_t r = 0; r < tables.rows.size(); ++r) {
        const PageRow& row = tables.rows[r];
        const RowPlacement& place = tables.placement[r];
        QGroupBox* box = boxes.at(place.groupBox);
        QGridLayout* grid = grids.at(place.groupBox);
        RowWidgets& w = m_rows[r];
        const int line = lines[r];
        const int column = place.column == PageColumn::Left ? LEFT_CHECK_COLUMN : RIGHT_CHECK_COLUMN;

        w.checkBox = new QCheckBox(QString::fromLatin1(m_page.State(static_cast<int>(r)).label), box);
        w.checkBox->setObjectName(Identifier(place.checkBox));
        grid->addWidget(w.checkBox, line, column);
        columnWidth[column] = std::max(columnWidth[column], w.checkBox->sizeHint().width());

        auto* cell = new QHBoxLayout;
        cell->setSpacing(3);
        bool cellFilled = false;  // something in the cell takes up the free width
        if (row.valueList != NO_LIST) {
            // Beside an edit box the list is a short one ("203dpi", "OFF"/"ON") and as wide as
            // its entries; others fill their column, which is as wide as its widest entry.
            const bool fillsColumn = !row.editBox || place.ownLine;
            CSteadyListBox* steady = fillsColumn ? new CSteadyListBox(box) : nullptr;
            w.valueList = fillsColumn ? steady : new QComboBox(box);
            w.valueList->setObjectName(Identifier(place.valueList));
            w.valueList->setFocusPolicy(Qt::StrongFocus);  // not the wheel: it scrolls the page
            w.valueList->installEventFilter(this);
            if (fillsColumn) {
                steady->setMinimumWidth(
                    std::max(valueWidth, WidestEntryWidth(steady, tables.choiceLists[row.valueList])));
                steady->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                cellFilled = true;
            }
            cell->addWidget(w.valueList);
        }
        if (row.editBox) {
            w.editBox = new QLineEdit(box);
            w.editBox->setObjectName(Identifier(place.editBox));
            w.editBox->setMaxLength(row.textLimit);
            w.editBox->setValidator(new Latin1Validator(w.editBox));
            if (row.masked) w.editBox->setEchoMode(QLineEdit::Password);
            if (place.ownLine) {
                grid->addWidget(w.editBox, line + 1, column, 1, 2);
            } else if (row.textLimit > SHORT_EDIT_LIMIT) {
                w.editBox->setMinimumWidth(valueWidth);
                cell->addWidget(w.editBox);
                cellFilled = true;
            } else {
                w.editBox->setFixedWidth(digitWidth * (row.textLimit + 1) + 12);
                cell->addWidget(w.editBox);
            }
        }
        if (row.upDown) {
            w.upDown = new CUpDownControl(w.editBox, box);
            w.upDown->setObjectName(Identifier(place.upDown));
            cell->addWidget(w.upDown);
        }
        if (row.unitList != NO_LIST) {
            w.unitList = new QComboBox(box);
            w.unitList->setObjectName(Identifier(place.unitList));
            w.unitList->setFocusPolicy(Qt::StrongFocus);
            w.unitList->installEventFilter(this);
            cell->addWidget(w.unitList);
        }
        if (row.ipAddressBox) {
            w.ipAddressBox = new CIpAddressEdit(box);
            w.ipAddressBox->setObjectName(Identifier(place.ipAddressBox));
            w.ipAddressBox->setMinimumWidth(std::max(valueWidth, w.ipAddressBox->minimumSizeHint().width()));
            cell->addWidget(w.ipAddressBox, 1);
            cellFilled = true;
        }
        if (!row.fixedUnitLabel.empty()) {
            w.unitLabel = new QLabel(QString::fromLatin1(row.fixedUnitLabel.View()), box);
            w.unitLabel->setObjectName(Identifier(place.unitLabel));
            cell->addWidget(w.unitLabel);
        }
        if (!cellFilled) cell->addStretch(1);
        grid->addLayout(cell, line, column + 1);
        columnWidth[column + 1] = std::max(columnWidth[column + 1], cell->minimumSize().width());
    }
    // The same column widths in every group box keep the columns of the page in line.
    for (auto& [id, grid] : grids)
        for (const int column :
             {LEFT_CHECK_COLUMN, LEFT_CHECK_COLUMN + 1, RIGHT_CHECK_COLUMN, RIGHT_CHECK_COLUMN + 1})
            grid->setColumnMinimumWidth(column, columnWidth[column]);
}

void CPageView::BindRow(int row) {
    RowWidgets& w = m_rows[static_cast<size_t>(row)];
    connect(w.checkBox, &QCheckBox::clicked, this, [this, row](bool checked) {
        m_page.SetChecked(row, checked);
        Redraw();
    });
    // Choosing the entry already chosen changes nothing, so it sets nothing off either.
    if (w.valueList)
        connect(w.valueList, &QComboBox::activated, this, [this, row](int position) {
            if (position == m_page.State(row).valueList.Selected()) return;
            // The page's own rules follow: Print Method, head-check resolution.
            m_page.ChooseValue(row, position, m_currentModel());
            Redraw();
        });
    if (w.unitList)
        connect(w.unitList, &QComboBox::activated, this, [this, row](int position) {
            if (position == m_page.State(row).unitList.Selected()) return;
            m_chooseUnit(row, position);
            Redraw();
        });
    if (w.editBox)
        connect(w.editBox, &QLineEdit::textEdited, this, [this, row](const QString& text) {
            // The validator let only Latin-1 through, so nothing is lost here.
            m_page.SetEditText(row, text.toLatin1().toStdString());
            Redraw();
        });
    if (w.upDown)
        connect(w.upDown, &CUpDownControl::Stepped, this, [this, row](int delta) {
            m_page.StepUpDown(row, delta);
            Redraw();
        });
    if (w.ipAddressBox)
        connect(w.ipAddressBox, &CIpAddressEdit::FieldsEdited, this, [this, row] {
            m_page.SetIpFields(row, m_rows[static_cast<size_t>(row)].ipAddressBox->Fields());
            Redraw();
        });
}

void CPageView::SetTabOrder() {
    // Row order, which is not the order on screen where rows stand out of their table order.
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* widget) {
        if (!widget) return;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    };
    for (const RowWidgets& w : m_rows) {
        chain(w.checkBox);
        chain(w.valueList);
        chain(w.editBox);
        chain(w.unitList);
        chain(w.ipAddressBox);
    }
}

void CPageView::Redraw() {
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) RedrawRow(r);
}

void CPageView::RedrawRow(int row) {
    const corvane::RowState& state = m_page.State(row);
    RowWidgets& w = m_rows[static_cast<size_t>(row)];
    const QSignalBlocker blockCheck(w.checkBox);
    w.checkBox->setChecked(state.checked);
    const QString label = QString::fromLatin1(state.label);
    if (w.checkBox->text() != label) w.checkBox->setText(label);
    if (w.checkBox->isHidden() != state.hidden) w.checkBox->setHidden(state.hidden);
    w.checkBox->setEnabled(state.enabled);
    const bool marked = m_page.IsMarked(row, m_catalogue);
    if (marked != w.marked) {
        w.checkBox->setPalette(marked ? MarkedPalette() : QPalette());
        w.marked = marked;
    }
    if (w.valueList) {
        const QSignalBlocker block(w.valueList);
        ShowList(w.valueList, w.valueEntries, state.valueList);
        w.valueList->setEnabled(state.enabled);
    }
    if (w.unitList) {
        const QSignalBlocker block(w.unitList);
        ShowList(w.unitList, w.unitEntries, state.unitList);
        w.unitList->setEnabled(state.enabled);
    }
    if (w.editBox) {
        const QSignalBlocker block(w.editBox);
        const QString text = QString::fromLatin1(state.editText);
        // Left alone when unchanged, so that the cursor stays where the person is typing.
        if (w.editBox->text() != text) w.editBox->setText(text);
        w.editBox->setEnabled(state.enabled);
    }
    if (w.upDown) w.upDown->setEnabled(state.enabled);
    if (w.ipAddressBox) {
        const QSignalBlocker block(w.ipAddressBox);
        w.ipAddressBox->SetFields(state.ipFields);
        w.ipAddressBox->setEnabled(state.enabled);
    }
}

QSize CPageView::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {std::max(TAB_AREA.width(),
                     m_contents->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + frame),
            TAB_AREA.height()};
}

void CPageView::UpdateContentsGeometry() {
    const QSize view = viewport()->size();
    const int width = std::max(view.width(), m_contents->minimumSizeHint().width());
    const int height = std::max(view.height(), m_contents->sizeHint().height());
    m_contents->resize(width, height);
    verticalScrollBar()->setRange(0, height - view.height());
    verticalScrollBar()->setPageStep(PAGE_STEP);
    horizontalScrollBar()->setRange(0, width - view.width());
    horizontalScrollBar()->setPageStep(PAGE_STEP);
    m_contents->move(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void CPageView::HoldBackBoxesOutOfSight() {
    m_contents->layout()->activate();
    const QRect sight(0, verticalScrollBar()->value(), width(), height());
    for (QGroupBox* box : m_contents->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        if (box->isHidden() || box->geometry().intersects(sight)) continue;
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        box->hide();
        // Every widget in it has its place already, as in a shown box (outer ones first).
        box->layout()->activate();
        for (QWidget* inside : box->findChildren<QWidget*>())
            if (inside->layout()) inside->layout()->activate();
        m_heldBack.push_back(box);
    }
}

void CPageView::ShowHeldBackBoxes() {
    for (QWidget* box : std::exchange(m_heldBack, {})) {
        box->show();
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(false);
        box->setSizePolicy(policy);
    }
}

void CPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateContentsGeometry();
}

void CPageView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    ShowHeldBackBoxes();
    m_contents->move(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void CPageView::wheelEvent(QWheelEvent* event) {
    // One step a wheel message, whatever the size of the turn.
    const int turn = event->angleDelta().y();
    if (turn == 0) {
        event->ignore();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (turn > 0 ? -WHEEL_STEP : WHEEL_STEP));
    event->accept();
}

void CPageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: emit SendRequested(); return;
        case Qt::Key_Escape: return;  // the page never closes, and Escape does nothing here
        default: QAbstractScrollArea::keyPressEvent(event);
    }
}

void CPageView::ScrollIntoView(QWidget* focused) {
    const QRect area(focused->mapTo(m_contents, QPoint(0, 0)), focused->size());
    QScrollBar* bar = verticalScrollBar();
    if (area.top() < bar->value())
        bar->setValue(area.top() - LINE_STEP);
    else if (area.bottom() > bar->value() + viewport()->height())
        bar->setValue(area.bottom() - viewport()->height() + LINE_STEP);
}

bool CPageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_contents && event->type() == QEvent::LayoutRequest) {
        UpdateContentsGeometry();
    } else if (watched == m_contents && event->type() == QEvent::Paint && !m_heldBack.empty()) {
        QMetaObject::invokeMethod(this, &CPageView::ShowHeldBackBoxes, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Wheel) {
        auto* list = qobject_cast<QComboBox*>(watched);
        if (list && !list->hasFocus()) {
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}
