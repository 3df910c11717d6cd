// corvane-window-screenshots OUTDIR SUFFIX HOST:PORT
// Starts the window program as `corvane --model 10 --net HOST:PORT` does (the language from
// the locale, a fresh application folder), then plays a person's session against that
// printer and saves the window, and the boxes it meets, as OUTDIR/window-<scene>-SUFFIX.png.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <iostream>

#include "app/InterfaceTable.h"
#include "gui/CorvaneApp.h"
#include "gui/CorvaneDlg.h"
#include "gui/FindPrinterDlg.h"
#include "model/PagePlacement.h"

namespace {

using namespace corvane;

QString g_folder;
QString g_suffix;
QString g_printerAddress;  // the host of HOST:PORT
bool g_failed = false;

void Save(QWidget* widget, const char* scene) {
    const QString path = g_folder + QStringLiteral("/window-") + QLatin1String(scene) + QLatin1Char('-') +
                         g_suffix + QStringLiteral(".png");
    if (!widget->grab().save(path)) {
        std::cerr << "cannot write " << path.toStdString() << '\n';
        g_failed = true;
    }
}

// How the coming boxes are answered, in order: saved as `scene` (unless null), then their
// default button pressed (`accept`) or their escape button. A box beyond the list is
// accepted unsaved. The progress box is left alone.
struct BoxAnswer {
    const char* scene;
    bool accept;
};
std::deque<BoxAnswer> g_answers;

void AnswerBoxes(QWidget* mainWindow) {
    auto* timer = new QTimer(mainWindow);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == mainWindow || !modal->isVisible() || qobject_cast<QProgressDialog*>(modal) ||
            qobject_cast<CFindPrinterDlg*>(modal))
            return;
        if (modal->property("answered").toBool()) return;
        modal->setProperty("answered", true);
        BoxAnswer answer{nullptr, true};
        if (!g_answers.empty()) {
            answer = g_answers.front();
            g_answers.pop_front();
        }
        QTest::qWait(50);  // let it paint
        if (answer.scene) Save(modal, answer.scene);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* button = answer.accept ? box->defaultButton() : box->escapeButton();
            if (button) button->click();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) answer.accept ? dialog->accept() : dialog->reject();
    });
    timer->start();
}

template <typename T>
T* Find(QWidget* window, int id) {
    T* widget = window->findChild<T*>(QString::number(id));
    if (!widget) {
        std::cerr << "no control " << id << '\n';
        std::exit(1);
    }
    return widget;
}

// Clicks a command button and waits for its command to end, every box on the way accepted.
void RunCommand(CCorvaneDlg* window, int button) {
    QEventLoop loop;
    QObject::connect(window, &CCorvaneDlg::CommandFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, window, [window, button] { Find<QPushButton>(window, button)->click(); });
    loop.exec();
}

void PlaySession(CCorvaneDlg* window) {
    window->show();
    AnswerBoxes(window);
    QTest::qWait(100);
    auto* scope = Find<QComboBox>(window, CONTROL_SCOPE);
    auto* tabs = Find<QTabBar>(window, CONTROL_TABS);

    scope->setCurrentIndex(2);  // ALL
    RunCommand(window, CONTROL_RECEIVE);
    Save(window, "main-standard");

    g_answers.push_back({"advanced-warning", true});
    tabs->setCurrentIndex(TAB_ADVANCED);
    QTest::qWait(50);
    Save(window, "main-advanced");

    scope->setCurrentIndex(3);  // INFORMATION
    RunCommand(window, CONTROL_RECEIVE);
    tabs->setCurrentIndex(TAB_INFORMATION);
    QTest::qWait(50);
    Save(window, "main-information");

    // A value the rule refuses: code 23 and a red label.
    tabs->setCurrentIndex(TAB_STANDARD);
    const RowPlacement& darkness = StandardPlacement[2];
    auto* tick = Find<QCheckBox>(window, darkness.checkBox);
    if (!tick->isChecked()) tick->click();
    auto* edit = Find<QLineEdit>(window, darkness.editBox);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("99"));
    g_answers.push_back({"code-23", true});
    RunCommand(window, CONTROL_SEND);
    QTest::qWait(50);
    Save(window, "invalid-value");

    // A value it takes: the Send goes out, and the status line says so.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("15"));
    RunCommand(window, CONTROL_SEND);
    QTest::qWait(50);
    Save(window, "sent");

    // Find…: the printer's own address, identified, in the table.
    QTimer::singleShot(100, [] {
        auto* find = qobject_cast<CFindPrinterDlg*>(QApplication::activeModalWidget());
        if (!find) {
            std::cerr << "no Find dialog\n";
            std::exit(1);
        }
        QEventLoop scanned;
        QObject::connect(find, &CFindPrinterDlg::ScanFinished, &scanned, &QEventLoop::quit);
        QTimer::singleShot(10000, &scanned, &QEventLoop::quit);
        Find<QLineEdit>(find, CONTROL_FIND_NETWORK)->setText(g_printerAddress);
        Find<QPushButton>(find, CONTROL_FIND_SCAN)->click();
        scanned.exec();
        QTest::qWait(50);
        Save(find, "find-printers");
        find->reject();
    });
    Find<QPushButton>(window, CONTROL_FIND_PRINTER)->click();

    Find<QAbstractButton>(window, CONTROL_RADIO_COM)->click();
    g_answers.push_back({"com-settings", false});
    Find<QPushButton>(window, CONTROL_COM_DETAIL)->click();

    window->done(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: corvane-window-screenshots OUTDIR SUFFIX HOST:PORT\n";
        return 2;
    }
    QApplication application(argc, argv);
    g_folder = QString::fromLocal8Bit(argv[1]);
    g_suffix = QString::fromLocal8Bit(argv[2]);
    g_printerAddress = QString::fromLocal8Bit(argv[3]).section(QLatin1Char(':'), 0, 0);
    QTemporaryDir applicationFolder;
    StartSetup setup;
    setup.applicationFolder = applicationFolder.path().toStdString() + "/";
    setup.runtimeFolder = setup.applicationFolder + "runtime";

    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<CCorvaneDlg*>(widget)) {
                PlaySession(window);
                return;
            }
        }
        std::cerr << "no main window\n";
        std::exit(1);
    });
    std::string model = "--model";
    std::string modelNumber = "10";
    std::string net = "--net";
    std::string target = argv[3];
    char* arguments[] = {argv[0], model.data(), modelNumber.data(), net.data(), target.data(), nullptr};
    CCorvaneApp app;
    app.Run(5, arguments, setup);
    return g_failed ? 1 : 0;
}
