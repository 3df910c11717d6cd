#pragma once
// An IPv4 address box: four fields of 0 to 255 behind one frame, as the pages' address rows
// and the main window's address box show them. A keystroke that would make a field exceed 255
// is refused, a blank field reads 0, and the text is always "a.b.c.d". Typing "." or a third
// digit moves on to the next field; the box is one stop in the tab order.

#include <QFrame>
#include <array>
#include <cstdint>

class QLineEdit;

class CIpAddressEdit : public QFrame {
    Q_OBJECT

public:
    explicit CIpAddressEdit(QWidget* parent = nullptr);

    // First field first; a blank field reads 0.
    std::array<uint8_t, 4> Fields() const;
    void SetFields(const std::array<uint8_t, 4>& fields);
    // The four fields packed, first field in the top byte.
    uint32_t Address() const;
    void SetAddress(uint32_t address);
    QString Text() const;

    QLineEdit* Field(int index) const { return m_fields[static_cast<size_t>(index)]; }

signals:
    // A person changed a field; never sent when the program sets the fields.
    void FieldsEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveToField(int index, bool atEnd);

    std::array<QLineEdit*, 4> m_fields{};
};
