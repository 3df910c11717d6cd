#pragma once
// The window's Operator: numbered messages as message boxes and file requests as file
// dialogs. The main dialog reaches both only through this door, so tests hand the dialog a
// scripted operator instead.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/Operator.h"

class CQtOperator : public corvane::Operator {
public:
    // `title` heads every box and dialog: the program's name.
    explicit CQtOperator(QString title);

    // The window the boxes and dialogs are modal over; none before it exists.
    void SetParent(QWidget* parent) { m_parent = parent; }

    corvane::MessageAnswer ShowMessageBox(const corvane::MessageBoxRequest& request) override;
    std::optional<std::string> ChooseFile(const corvane::FileDialogRequest& request) override;
    void Repaint() override;

    // The box text as shown: the resource's CR LF (and the import question's LF) are line
    // breaks, everything else is taken literally.
    static QString BoxText(const std::string& text);
    // A filter of the request as a file dialog takes it: "*.*" means every file, which on
    // this system is "*" (names need no dot).
    static QString FilterText(const corvane::FileFilter& filter);

private:
    QString m_title;
    QPointer<QWidget> m_parent;
};
