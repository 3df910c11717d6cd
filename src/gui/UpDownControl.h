#pragma once
// The up-down control beside an edit box: two arrow buttons, and the Up and Down keys in the
// edit box. It only reports the step; the page model reads the edit text, steps and clamps it
// (SettingsPage::StepUpDown), so the box can hold any text until Send checks it.

#include <QWidget>

class QLineEdit;
class QToolButton;

class CUpDownControl : public QWidget {
    Q_OBJECT

public:
    CUpDownControl(QLineEdit* buddy, QWidget* parent = nullptr);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    // +1 for up, -1 for down.
    void Stepped(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
};
