#include "gui/SteadyListBox.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>
#include <algorithm>

namespace {

// The height QComboBox gives its text line, at least 14 pixels and 2 more.
int TextLineHeight(const QFontMetrics& metrics) {
    return std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2;
}

}  // namespace

QSize CSteadyListBox::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    // QComboBox starts from an invalid size, and the style adds its frame and arrow to it.
    QSize contents(-1, std::max(TextLineHeight(metrics), icon.height() + 2));
    if (minimumContentsLength() > 0)
        contents.setWidth(minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) +
                          icon.width() + 4);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

// Under that policy the smallest size is the one asked for: entries never count.
QSize CSteadyListBox::minimumSizeHint() const { return sizeHint(); }

int CSteadyListBox::WidthToShow(const QString& entry) const {
    const QFontMetrics metrics = fontMetrics();
    const QSize contents(metrics.boundingRect(entry).width(), TextLineHeight(metrics));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width();
}
