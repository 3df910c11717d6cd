// corvane-page-screenshots FOLDER: draws the Standard (top and bottom), Advanced and
// Information pages in the English and the Japanese interface, as the main window's tabs
// show them, and writes one PNG of each into FOLDER. A few ticked values are out of range
// and were checked as a Send checks them, so their labels are red.

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "app/QuietOperator.h"
#include "app/Session.h"
#include "gui/DlgTabAdvanced.h"
#include "gui/DlgTabInformation.h"
#include "gui/DlgTabStandard.h"

namespace {

using namespace corvane;

struct Language {
    uint16_t number;
    const char* suffix;
    std::array<const char*, 3> tabs;
};

const Language LANGUAGES[] = {
    {9, "en", {"Standard", "Advanced", "Information"}},
    {17, "ja", {"\u57fa\u672c", "\u62e1\u5f35", "\u60c5\u5831"}},
};

// The model shown: the last family, whose rows reach every group of the page.
constexpr PrinterModel SHOWN_MODEL = 10;

void TypeValues(Session& session) {
    StandardPage& standard = session.Standard();
    // Print Darkness 45 (0..30) and WLAN Channel 15 (1..14) are refused by the check.
    const std::pair<int, const char*> standardValues[] = {{2, "45"}, {6, "4.00"}, {57, "90"}, {78, "15"}};
    for (const auto& [row, text] : standardValues) {
        standard.SetChecked(row, true);
        standard.SetEditText(row, text);
    }
    standard.SetChecked(51, true);
    standard.SetIpFields(51, {192, 168, 10, 20});
    AdvancedPage& advanced = session.Advanced();
    // Machine Tear Position 300 (-256..256) is refused.
    advanced.SetChecked(6, true);
    advanced.SetEditText(6, "300");
    advanced.SetChecked(7, true);
    advanced.SetEditText(7, "12");
    session.UnlockAdvanced();
}

void ShowInformation(Session& session) {
    // As the information parser leaves a printer's answer in the items.
    const char* values[] = {"5K4Q0193", "128731", "4410", "2216"};
    ConfigCatalogue answer;
    for (int i = 0; i < INFORMATION_ITEM_COUNT; ++i)
        answer.items[static_cast<size_t>(FIRST_INFORMATION_ITEM + i)].value = values[i];
    session.Information().ShowInformation(answer);
}

bool Save(QWidget& widget, const QString& path) {
    // Let the page just shown lay itself out and settle its scroll bars first.
    QApplication::processEvents();
    if (widget.grab().save(path)) {
        std::printf("%s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "corvane-page-screenshots: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane-page-screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir applicationFolder;  // no preset, no profile
    bool written = true;
    for (const Language& language : LANGUAGES) {
        QuietOperator quiet;
        Session session(quiet, language.number, applicationFolder.path().toStdString() + "/");
        session.Start();
        const auto& names = session.ModelNames();
        const int position = session.Language() == UiLanguage::Japanese ? SHOWN_MODEL / 2 : SHOWN_MODEL;
        if (position < static_cast<int>(names.size())) session.OnSelchangeModel(position);
        TypeValues(session);
        session.PrepareExport();  // the check of Send and Export: red labels, values re-shown
        ShowInformation(session);

        const auto model = [&session] { return session.CurrentModel(); };
        QTabWidget tabs;
        auto* standard = new CDlgTabStandard(session.Standard(), session.Catalogue(), model);
        auto* advanced = new CDlgTabAdvanced(session.Advanced(), session.Catalogue(), model);
        auto* information = new CDlgTabInformation(session.Information());
        tabs.addTab(standard, QString::fromUtf8(language.tabs[0]));
        tabs.addTab(advanced, QString::fromUtf8(language.tabs[1]));
        tabs.addTab(information, QString::fromUtf8(language.tabs[2]));
        tabs.resize(tabs.sizeHint().width(), 491 + tabs.tabBar()->sizeHint().height() + 6);
        tabs.show();

        const QString suffix = QString::fromLatin1(language.suffix);
        written &= Save(tabs, folder.filePath(QStringLiteral("page-standard-top-%1.png").arg(suffix)));
        standard->verticalScrollBar()->setValue(standard->verticalScrollBar()->maximum());
        written &= Save(tabs, folder.filePath(QStringLiteral("page-standard-bottom-%1.png").arg(suffix)));
        tabs.setCurrentIndex(1);
        written &= Save(tabs, folder.filePath(QStringLiteral("page-advanced-%1.png").arg(suffix)));
        tabs.setCurrentIndex(2);
        written &= Save(tabs, folder.filePath(QStringLiteral("page-information-%1.png").arg(suffix)));
    }
    return written ? 0 : 1;
}
