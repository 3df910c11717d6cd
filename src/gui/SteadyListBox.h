#pragma once
// A list box whose size does not follow its entries: it asks for what QComboBox asks for under
// AdjustToMinimumContentsLengthWithIcon (its minimum contents length in 'X's, room for an
// icon). Setting that policy on a QComboBox builds the box's popup list at once, a dozen
// widgets; this box keeps the default policy, so its popup is built when it first opens.

#include <QComboBox>

class CSteadyListBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The width a box sized to its entries (AdjustToContents) takes when `entry` is the
    // widest of them, under this box's font and style.
    int WidthToShow(const QString& entry) const;
};
