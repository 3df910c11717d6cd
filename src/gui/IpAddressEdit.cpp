#include "gui/IpAddressEdit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace {

// Digits worth at most 255, or nothing; anything else is refused as it is typed.
class OctetValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*position*/) const override {
        if (input.isEmpty()) return Acceptable;
        if (input.size() > 3) return Invalid;
        for (const QChar c : input)
            if (c < u'0' || c > u'9') return Invalid;
        return input.toInt() <= 255 ? Acceptable : Invalid;
    }
};

}  // namespace

CIpAddressEdit::CIpAddressEdit(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(0);
    auto* validator = new OctetValidator(this);
    // Three digits and the line edit's own margins.
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("000")) + 6;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (i != 0) {
            auto* dot = new QLabel(QStringLiteral("."), this);
            dot->setBackgroundRole(QPalette::Base);
            layout->addWidget(dot);
        }
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("field%1").arg(i));
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(3);
        field->setValidator(validator);
        field->setMinimumWidth(fieldWidth);
        // One tab stop for the whole box; a click still reaches any field.
        if (i != 0) field->setFocusPolicy(Qt::ClickFocus);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (text.size() == 3 && i + 1 < m_fields.size()) MoveToField(static_cast<int>(i) + 1, false);
            emit FieldsEdited();
        });
        layout->addWidget(field, 1);
        m_fields[i] = field;
    }
    setFocusProxy(m_fields[0]);
    setFocusPolicy(Qt::StrongFocus);
}

std::array<uint8_t, 4> CIpAddressEdit::Fields() const {
    std::array<uint8_t, 4> fields{};
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = static_cast<uint8_t>(m_fields[i]->text().toInt());
    return fields;
}

void CIpAddressEdit::SetFields(const std::array<uint8_t, 4>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        const QString text = QString::number(fields[i]);
        // Left alone when unchanged, so that a redraw keeps the cursor where the person is typing.
        if (m_fields[i]->text() != text) m_fields[i]->setText(text);
    }
}

uint32_t CIpAddressEdit::Address() const {
    const std::array<uint8_t, 4> f = Fields();
    return static_cast<uint32_t>(f[0]) << 24 | static_cast<uint32_t>(f[1]) << 16 |
           static_cast<uint32_t>(f[2]) << 8 | f[3];
}

void CIpAddressEdit::SetAddress(uint32_t address) {
    SetFields({static_cast<uint8_t>(address >> 24), static_cast<uint8_t>(address >> 16),
               static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)});
}

QString CIpAddressEdit::Text() const {
    const std::array<uint8_t, 4> f = Fields();
    return QStringLiteral("%1.%2.%3.%4").arg(f[0]).arg(f[1]).arg(f[2]).arg(f[3]);
}

void CIpAddressEdit::MoveToField(int index, bool atEnd) {
    QLineEdit* field = m_fields[static_cast<size_t>(index)];
    field->setFocus(Qt::OtherFocusReason);
    if (atEnd)
        field->end(false);
    else
        field->selectAll();
}

bool CIpAddressEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    const auto found = std::find(m_fields.begin(), m_fields.end(), watched);
    if (found == m_fields.end()) return QFrame::eventFilter(watched, event);
    const int index = static_cast<int>(found - m_fields.begin());
    QLineEdit* field = *found;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool last = index + 1 == static_cast<int>(m_fields.size());
    // "." moves on once something was typed into the field; it never enters a field. A field
    // just entered (all of it selected) stays, so that a whole dotted address can be typed
    // after a third digit moved on by itself. Input methods may send "." as text alone.
    if (key->key() == Qt::Key_Period || key->key() == Qt::Key_Space || key->text() == QLatin1String(".")) {
        const bool justEntered = field->selectedText() == field->text();
        if (!last && !justEntered) MoveToField(index + 1, false);
        return true;
    }
    switch (key->key()) {
        case Qt::Key_Right:
            if (!last && field->cursorPosition() == field->text().size() && !field->hasSelectedText()) {
                MoveToField(index + 1, false);
                return true;
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Backspace:
            if (index > 0 && field->cursorPosition() == 0 && !field->hasSelectedText()) {
                MoveToField(index - 1, true);
                return true;
            }
            break;
        default: break;
    }
    return QFrame::eventFilter(watched, event);
}
