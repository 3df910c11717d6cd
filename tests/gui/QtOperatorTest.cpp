/*
 * Drives the real message boxes and file dialogs of CQtOperator from inside their own modal loops,
 * and checks both what they show and what they return. The calls block until the dialog closes, so
 * WhenModal has to be armed before each of them. Its callback reads the dialog and then closes it
 * with a key, a button, or accept and reject. What it read goes into locals captured by reference,
 * which are compared once the call has returned. A callback that left its dialog open would leave
 * the test waiting.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ModalAnswer.h"
#include "gui/QtOperator.h"
#include "support/TempFolder.h"

namespace {

using corvane::MessageAnswer;
using corvane::MessageBoxRequest;
using corvane::MessageButtons;
using corvane::MessageIcon;
using corvane::test::WhenModal;

// A copy of what the box showed, taken while it is up, since the checks run after ShowMessageBox
// has returned. The formats start as AutoText, so a PlainText result must have been read from the
// box.
struct SeenBox {
    QString title;
    QString text;
    QString details;
    QString informative;
    Qt::TextFormat informativeFormat = Qt::AutoText;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};

// Shows the request and answers it with `key` once the box is up.
MessageAnswer Answer(const MessageBoxRequest& request, Qt::Key key, SeenBox& seen) {
    CQtOperator person(QStringLiteral("corvane"));
    WhenModal<QMessageBox>([&seen, key](QMessageBox* box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.details = box->detailedText();
        seen.informative = box->informativeText();
        // Found by the object name Qt gives the label internally. Qt makes the label only for a
        // non-empty informative text; without it the format stays AutoText.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            seen.informativeFormat = label->textFormat();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        // Turns the button pointer into its enum value, or NoButton if it is not a standard
        // button.
        seen.defaultButton = box->standardButton(box->defaultButton());
        seen.escapeButton = box->standardButton(box->escapeButton());
        // Comes last because the key closes the box: Return takes the default button, Escape the
        // escape button.
        QTest::keyClick(box, key);
    });
    return person.ShowMessageBox(request);
}

TEST(QtOperator, MessageBoxesTakeIconAndButtonsFromTheStyleAndProceedOnlyOnOkOrYes) {
    struct Case {
        MessageIcon icon;
        MessageButtons buttons;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButton proceed;
        // For a box with OK alone this is OK as well, so the expected button set, proceed |
        // decline, collapses to the single button and Escape also answers Ok.
        QMessageBox::StandardButton decline;
        MessageAnswer onEnter;
        MessageAnswer onEscape;
    };
    // clang-format off
    const Case cases[] = {
        {MessageIcon::Error,    MessageButtons::Ok,       QMessageBox::Critical, QMessageBox::Ok,  QMessageBox::Ok,     MessageAnswer::Ok,  MessageAnswer::Ok},
        {MessageIcon::Warning,  MessageButtons::Ok,       QMessageBox::Warning,  QMessageBox::Ok,  QMessageBox::Ok,     MessageAnswer::Ok,  MessageAnswer::Ok},
        {MessageIcon::Warning,  MessageButtons::OkCancel, QMessageBox::Warning,  QMessageBox::Ok,  QMessageBox::Cancel, MessageAnswer::Ok,  MessageAnswer::Cancel},
        {MessageIcon::Question, MessageButtons::OkCancel, QMessageBox::Question, QMessageBox::Ok,  QMessageBox::Cancel, MessageAnswer::Ok,  MessageAnswer::Cancel},
        {MessageIcon::Error,    MessageButtons::YesNo,    QMessageBox::Critical, QMessageBox::Yes, QMessageBox::No,     MessageAnswer::Yes, MessageAnswer::No},
        {MessageIcon::Warning,  MessageButtons::YesNo,    QMessageBox::Warning,  QMessageBox::Yes, QMessageBox::No,     MessageAnswer::Yes, MessageAnswer::No},
    };
    // clang-format on
    for (const Case& c : cases) {
        MessageBoxRequest request;
        request.resource = 240;
        request.text = "Are you sure?";
        request.style = {c.icon, c.buttons};
        SeenBox seen;
        EXPECT_EQ(Answer(request, Qt::Key_Return, seen), c.onEnter);
        EXPECT_EQ(seen.icon, c.shownIcon);
        EXPECT_EQ(seen.buttons, c.proceed | c.decline);
        EXPECT_EQ(seen.defaultButton, c.proceed);
        EXPECT_EQ(seen.escapeButton, c.decline);
        EXPECT_EQ(seen.title, QStringLiteral("corvane"));
        // A second box for the same request. It overwrites the snapshot, so the checks on the
        // first one have to stand above this line.
        EXPECT_EQ(Answer(request, Qt::Key_Escape, seen), c.onEscape);
    }
}

TEST(QtOperator, TextIsPlainWithLineBreaksAndTheReasonInViewUnlessItIsAList) {
    MessageBoxRequest request;
    request.resource = 206;
    // The import question with a faulty line that looks like markup.
    request.text = "code : 21\r\nInvalid data error. Are you sure to continue to import?\n3:<b>PRINT & SPEED";
    request.style = {MessageIcon::Error, MessageButtons::YesNo};
    // A one-line reason belongs in the informative text, a list of four lines in the details, and
    // an empty reason in neither.
    const struct {
        const char* reason;
        const char* inView;
        const char* details;
    } cases[] = {
        {"127.0.0.1:9199: <b>connection refused", "127.0.0.1:9199: <b>connection refused", ""},
        {"", "", ""},
        {"A \"1\": 0-30\nB \"2\": 0-30\nC \"3\": 0-30\nD \"4\": 0-30", "",
         "A \"1\": 0-30\nB \"2\": 0-30\nC \"3\": 0-30\nD \"4\": 0-30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        request.reason = c.reason;
        SeenBox seen;
        Answer(request, Qt::Key_Escape, seen);
        EXPECT_EQ(seen.format, Qt::PlainText);
        // The "\r\n" arrives as a single "\n", while "<b>" and "&" stay as literal characters.
        EXPECT_EQ(seen.text, QStringLiteral("code : 21\nInvalid data error. Are you sure to continue to "
                                            "import?\n3:<b>PRINT & SPEED"));
        EXPECT_EQ(seen.informative, QString::fromUtf8(c.inView));
        // With nothing in view there is no informative label whose format could be checked.
        if (*c.inView) {
            EXPECT_EQ(seen.informativeFormat, Qt::PlainText);
        }
        EXPECT_EQ(seen.details, QString::fromUtf8(c.details));
    }
}

// With the list open, its button has the focus; Return still presses the default button.
TEST(QtOperator, ReturnPressesOkAlsoOnceTheDetailsAreOpen) {
    MessageBoxRequest request;
    request.resource = 210;
    request.text = "code : 23\r\nError. Please check the item(s) in red.";
    // Five lines make this a list, so the box gets a details button to open.
    request.reason = "A\nB\nC\nD\nE";
    CQtOperator person(QStringLiteral("corvane"));
    // Both flags start at the failing value, so a callback that finds no details button cannot
    // pass the test.
    bool detailsOpened = false;
    bool openAfterReturn = true;
    WhenModal<QMessageBox>([&detailsOpened, &openAfterReturn](QMessageBox* box) {
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
            // Skips OK. The details button is not one of the standard buttons, so it is the one
            // that yields NoButton.
            if (box->standardButton(button) != QMessageBox::NoButton) continue;
            button->click();
            detailsOpened = true;
            // Sent to the details button rather than to the box, because that is where the key
            // lands when the button has the focus.
            QTest::keyClick(button, Qt::Key_Return);
        }
        // The box can still be asked here: this callback runs inside its modal loop, which cannot
        // return before the callback does. If Return did not close it, the reject below does, so
        // the test fails instead of waiting.
        openAfterReturn = box->isVisible();
        if (openAfterReturn) box->reject();
    });
    EXPECT_EQ(person.ShowMessageBox(request), MessageAnswer::Ok);
    EXPECT_TRUE(detailsOpened);
    EXPECT_FALSE(openAfterReturn) << "Return toggled the details instead of pressing OK";
}

TEST(QtOperator, FileDialogsOpenInTheRememberedFolderWithTheFiltersAndAddPrn) {
    corvane::test::TempFolder folder("corvane-operator");
    corvane::FileDialogRequest request;
    request.kind = corvane::FileDialogKind::Save;
    request.filters = {{"PRN Files (*.prn)", "*.prn"}, {"All Files (*.*)", "*.*"}};
    request.fileName = "last.prn";
    // The trailing "/." must not show in the dialog: its directory is compared with the bare
    // folder path below.
    request.initialFolder = folder.Path() + "/.";
    CQtOperator person(QStringLiteral("corvane"));

    QStringList filters;
    QString directory;
    QString shownName;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        directory = dialog->directory().absolutePath();
        // This is the name field of Qt's own file dialog, found by its internal object name; a
        // native platform dialog has no such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        shownName = name->text();
        // Typed without a suffix, so the ".prn" in the expected path must have been added by the
        // operator or its dialog.
        name->setText(QStringLiteral("typed"));
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<std::string> chosen = person.ChooseFile(request);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("PRN Files (*.prn)"), QStringLiteral("All Files (*)")}));
    EXPECT_EQ(directory.toStdString(), folder.Path());
    EXPECT_EQ(shownName, QStringLiteral("last.prn"));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, folder.Path() + "/typed.prn");

    // Each WhenModal answers one dialog, so the second call needs its own. Rejecting the dialog
    // must give no path.
    WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(person.ChooseFile(request));
}

TEST(QtOperator, SavingOverAnExistingFileAsksFirst) {
    corvane::test::TempFolder folder("corvane-operator");
    // The file has to exist beforehand, or there would be nothing to ask about.
    folder.File("old.prn", "x");
    corvane::FileDialogRequest request;
    request.kind = corvane::FileDialogKind::Save;
    request.filters = {{"PRN Files (*.prn)", "*.prn"}};
    request.fileName = "old.prn";
    request.initialFolder = folder.Path() + "/.";
    CQtOperator person(QStringLiteral("corvane"));

    for (const bool overwrite : {false, true}) {
        bool asked = false;
        // Lives outside the callbacks so that the inner one can still name the file dialog when it
        // leaves it.
        QFileDialog* fileDialog = nullptr;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            fileDialog = dialog;
            // Armed before accept(), which puts the question in a nested modal loop and does not
            // return until it is answered.
            WhenModal<QMessageBox>(
                [&](QMessageBox* question) {
                    asked = true;
                    question->button(overwrite ? QMessageBox::Yes : QMessageBox::No)->click();
                    // Declined: the file dialog stays; leave it.
                    if (!overwrite) QTimer::singleShot(0, fileDialog, &QFileDialog::reject);
                },
                dialog);
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<std::string> chosen = person.ChooseFile(request);
        EXPECT_TRUE(asked);
        // Yes gives back a path. After No the file dialog is dismissed as well, so there is none.
        EXPECT_EQ(chosen.has_value(), overwrite);
    }
}

}  // namespace
