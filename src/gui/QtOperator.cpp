#include "gui/QtOperator.h"

#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "gui/QtText.h"

using corvane::MessageAnswer;
using corvane::MessageButtons;
using corvane::MessageIcon;

using corvane::FromUtf8;

namespace {

// A reason of more lines than this is a list: it goes under the box's details.
constexpr int MAX_REASON_LINES_IN_VIEW = 3;

// A wait cursor belongs to file work, not to a question: it is lifted while a box or a file
// dialog is up and put back afterwards.
class CursorSuspension {
public:
    CursorSuspension() {
        // Qt keeps override cursors on a stack, so one restore may only uncover another. With two
        // nested waits the loop runs twice, and the destructor pushes two back, so the callers'
        // own restores still pair up.
        while (QApplication::overrideCursor()) {
            QApplication::restoreOverrideCursor();
            ++m_lifted;
        }
    }
    ~CursorSuspension() {
        for (int i = 0; i < m_lifted; ++i) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // A copy would push the same cursors back a second time.
    CursorSuspension(const CursorSuspension&) = delete;
    CursorSuspension& operator=(const CursorSuspension&) = delete;

private:
    int m_lifted = 0;
};

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Information: return QMessageBox::Information;
    }
    // Reached only by a value outside the enumeration.
    return QMessageBox::Critical;
}

}  // namespace

CQtOperator::CQtOperator(QString title) : m_title(std::move(title)) {}

QString CQtOperator::BoxText(const std::string& text) {
    QString shown = FromUtf8(text);
    // The pair must go first: replacing lone CRs first would turn "a\r\nb" into two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString CQtOperator::FilterText(const corvane::FileFilter& filter) {
    QString description = FromUtf8(filter.description);
    QString pattern = FromUtf8(filter.pattern);
    // "All files (*.*)" with "*.*" becomes "All files (*)"; "Text" with "*.txt" has no bracket and
    // leaves the last line as "Text (*.txt)".
    if (pattern == QLatin1String("*.*")) {
        pattern = QStringLiteral("*");
        description.replace(QLatin1String("(*.*)"), QLatin1String("(*)"));
    }
    // A description that names its pattern is what the dialog shows and matches by.
    if (description.contains(QLatin1Char('('))) return description;
    return description + QLatin1String(" (") + pattern + QLatin1Char(')');
}

MessageAnswer CQtOperator::ShowMessageBox(const corvane::MessageBoxRequest& request) {
    CursorSuspension suspension;
    QMessageBox box(m_parent);
    box.setWindowTitle(m_title);
    box.setIcon(IconOf(request.style.icon));
    // Imported lines may hold "<" or "&": never rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(BoxText(request.text));
    // Why, in view under the numbered text; only a long list waits behind "Show Details...".
    const QString reason = BoxText(request.reason);
    if (reason.count(QLatin1Char('\n')) + 1 > MAX_REASON_LINES_IN_VIEW) {
        box.setDetailedText(reason);
    } else if (!reason.isEmpty()) {
        box.setInformativeText(reason);
        // A host name or a file's line may hold "<" too: plain as the text above it.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    QMessageBox::StandardButton proceed = QMessageBox::Ok;
    QMessageBox::StandardButton decline = QMessageBox::Ok;
    switch (request.style.buttons) {
        case MessageButtons::Ok: break;
        case MessageButtons::OkCancel: decline = QMessageBox::Cancel; break;
        case MessageButtons::YesNo:
            proceed = QMessageBox::Yes;
            decline = QMessageBox::No;
            break;
    }
    box.setStandardButtons(proceed | decline);
    box.setDefaultButton(proceed);
    box.setEscapeButton(decline);
    // Once the details are open their button has the focus: Return still means the default.
    if (auto* buttons = box.findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            auto* push = qobject_cast<QPushButton*>(button);
            if (push && buttons->buttonRole(button) == QDialogButtonBox::ActionRole)
                push->setAutoDefault(false);
        }
    }
    const int pressed = box.exec();
    switch (pressed) {
        case QMessageBox::Ok: return MessageAnswer::Ok;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        default: break;
    }
    // Closed some other way: as Escape would.
    if (decline == QMessageBox::No) return MessageAnswer::No;
    return decline == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

std::optional<std::string> CQtOperator::ChooseFile(const corvane::FileDialogRequest& request) {
    CursorSuspension suspension;
    QFileDialog dialog(m_parent, m_title);
    const bool save = request.kind == corvane::FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const corvane::FileFilter& filter : request.filters) filters << FilterText(filter);
    dialog.setNameFilters(filters);
    // The request counts filters from 1, so 1 selects filters[0]; 0 or a number past the end
    // selects nothing here.
    const int filter = request.filterIndex - 1;
    if (filter >= 0 && filter < filters.size()) dialog.selectNameFilter(filters[filter]);
    dialog.setDefaultSuffix(FromUtf8(request.defaultExtension));
    // The remembered folder comes as "folder/." so that a dialog opens inside it.
    QString folder = FromUtf8(request.initialFolder);
    // Dropping only the dot keeps the slash: "/home/." becomes "/home/", and "/." stays the root
    // "/".
    if (folder.endsWith(QLatin1String("/."))) folder.chop(1);
    dialog.setDirectory(folder);
    if (!request.fileName.empty()) dialog.selectFile(FromUtf8(request.fileName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front().toStdString();
}

void CQtOperator::Repaint() {
    // Only schedules a paint, so several calls before the event loop runs again merge into one.
    if (m_parent) m_parent->update();
}
