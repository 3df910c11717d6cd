// The settings pages on the offscreen platform: how long building the Standard, Advanced and
// Information pages takes, how long from showing them to their first paint, and the memory
// they hold (heap in use and resident size, before and after). The first round is the one a
// starting window pays (fonts, style, caches); the later rounds build fresh pages again in the
// same process. Figures only: it passes or fails nothing.
//
//   bench_pages_paint [--rounds N] [--japanese]

#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/QuietOperator.h"
#include "app/Session.h"
#include "gui/DlgTabAdvanced.h"
#include "gui/DlgTabInformation.h"
#include "gui/DlgTabStandard.h"

namespace {

using namespace corvane;

// Notes which of the watched windows have received a paint event, on themselves or on any
// widget inside them.
class PaintWatch : public QObject {
public:
    void Watch(QWidget* window) { m_waiting.insert(window); }
    bool AllPainted() const { return m_waiting.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            if (QWidget* window = static_cast<QWidget*>(watched)->window(); m_waiting.count(window))
                m_waiting.erase(window);
        return false;
    }

private:
    std::set<QWidget*> m_waiting;
};

// The offscreen platform warns once a window that it cannot pass size hints on; nothing here
// needs them.
QtMessageHandler g_standardHandler = nullptr;

void DropSizeHintWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support propagateSizeHints")))
        g_standardHandler(type, context, message);
}

std::string LoadAverage() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five;
    loadavg >> one >> five;
    return one + " " + five;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

size_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
    return 0;
}

struct Round {
    double buildMs = 0;
    double paintMs = 0;
    long heapAfterBuild = 0;  // bytes more in use than before the pages
    long heapAfterPaint = 0;
    long heapAfterDelete = 0;
    long residentAfterPaint = 0;
};

Round RunRound(QApplication& app, Session& session) {
    Round round;
    const auto model = [&session] { return session.CurrentModel(); };
    const long heapBefore = static_cast<long>(HeapInUse());
    const long residentBefore = static_cast<long>(ResidentBytes());

    QElapsedTimer clock;
    clock.start();
    auto standard = std::make_unique<CDlgTabStandard>(session.Standard(), session.Catalogue(), model);
    auto advanced = std::make_unique<CDlgTabAdvanced>(session.Advanced(), session.Catalogue(), model);
    auto information = std::make_unique<CDlgTabInformation>(session.Information());
    round.buildMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    round.heapAfterBuild = static_cast<long>(HeapInUse()) - heapBefore;

    // Each page as a window of the main window's tab size, shown at once.
    PaintWatch watch;
    app.installEventFilter(&watch);
    clock.restart();
    for (QWidget* page : {static_cast<QWidget*>(standard.get()), static_cast<QWidget*>(advanced.get()),
                          static_cast<QWidget*>(information.get())}) {
        page->resize(page->sizeHint());
        watch.Watch(page);
        page->show();
    }
    while (!watch.AllPainted()) QApplication::processEvents(QEventLoop::AllEvents, 10);
    round.paintMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    app.removeEventFilter(&watch);
    round.heapAfterPaint = static_cast<long>(HeapInUse()) - heapBefore;
    round.residentAfterPaint = static_cast<long>(ResidentBytes()) - residentBefore;

    standard.reset();
    advanced.reset();
    information.reset();
    QApplication::processEvents();
    round.heapAfterDelete = static_cast<long>(HeapInUse()) - heapBefore;
    return round;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double KiB(long bytes) { return static_cast<double>(bytes) / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int rounds = 20;
    uint16_t language = 9;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--japanese") == 0) {
            language = 17;
        } else {
            std::fprintf(stderr, "usage: bench_pages_paint [--rounds N] [--japanese]\n");
            return 2;
        }
    }
    const long residentAtStart = static_cast<long>(ResidentBytes());
    g_standardHandler = qInstallMessageHandler(DropSizeHintWarning);
    QApplication app(argc, argv);
    QTemporaryDir applicationFolder;  // no preset, no profile
    QuietOperator quiet;
    Session session(quiet, language, applicationFolder.path().toStdString() + "/");
    session.Start();
    const long residentBeforePages = static_cast<long>(ResidentBytes());

    std::vector<Round> results;
    for (int i = 0; i < rounds; ++i) results.push_back(RunRound(app, session));

    std::printf("Standard, Advanced and Information pages, platform %s, %s interface, Qt %s\n",
                qPrintable(QApplication::platformName()), language == 17 ? "Japanese" : "English",
                qVersion());
    std::printf("load average at the end (1, 5 min): %s\n", LoadAverage().c_str());
    std::printf("process before the pages: QApplication and Session take %.0f KiB resident\n",
                KiB(residentBeforePages - residentAtStart));
    const Round& first = results.front();
    std::printf("first round:  build %.2f ms, show to first paint %.2f ms\n", first.buildMs, first.paintMs);
    std::printf("              heap +%.0f KiB after build, +%.0f KiB after paint, resident +%.0f KiB\n",
                KiB(first.heapAfterBuild), KiB(first.heapAfterPaint), KiB(first.residentAfterPaint));
    if (results.size() > 1) {
        std::vector<double> build, paint, heapBuild, heapPaint, heapLeft;
        for (size_t i = 1; i < results.size(); ++i) {
            build.push_back(results[i].buildMs);
            paint.push_back(results[i].paintMs);
            heapBuild.push_back(KiB(results[i].heapAfterBuild));
            heapPaint.push_back(KiB(results[i].heapAfterPaint));
            heapLeft.push_back(KiB(results[i].heapAfterDelete));
        }
        std::printf(
            "later rounds (median of %zu): build %.2f ms (min %.2f), show to first paint %.2f ms (min %.2f)\n",
            build.size(), Median(build), *std::min_element(build.begin(), build.end()), Median(paint),
            *std::min_element(paint.begin(), paint.end()));
        std::printf(
            "              heap +%.0f KiB after build, +%.0f KiB after paint, %+.0f KiB left after delete\n",
            Median(heapBuild), Median(heapPaint), Median(heapLeft));
    }
    return 0;
}
