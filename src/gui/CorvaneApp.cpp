#include "gui/CorvaneApp.h"

#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/Session.h"
#include "arguments/ArgumentParser.h"
#include "base/RuntimeFolder.h"
#include "base/Version.h"
#include "cmdline/SharedOptions.h"
#include "gui/CorvaneDlg.h"
#include "gui/FirstCopyChannel.h"
#include "gui/QtOperator.h"
#include "gui/QtText.h"
#include "gui/SingleInstanceLock.h"
#include "port/NetAddress.h"
#include "profile/ApplicationFolder.h"

using namespace corvane;

namespace {

constexpr uint16_t LANGUAGE_ENGLISH = 9;
constexpr uint16_t LANGUAGE_JAPANESE = 17;

const char* Environment(const char* name) { return std::getenv(name); }

// Qt's own options, which the man page promises: handed to QApplication, never to our parser.
constexpr std::string_view QT_OPTIONS_WITH_VALUE[] = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin",     "-style", "-stylesheet", "-session",
    "-display",  "-qwindowgeometry",    "-qwindowtitle",  "-qwindowicon"};
constexpr std::string_view QT_FLAGS[] = {"-reverse", "-nograb", "-dograb", "-sync", "-widgetcount"};

// Splits argv into ours and Qt's; both keep the program's name first.
void SplitQtOptions(int argc, char** argv, std::vector<char*>& ours, std::vector<char*>& qt) {
    ours = {argv[0]};
    qt = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view name = argument.substr(0, argument.find('='));
        const bool takesValue = std::find(std::begin(QT_OPTIONS_WITH_VALUE), std::end(QT_OPTIONS_WITH_VALUE),
                                          name) != std::end(QT_OPTIONS_WITH_VALUE);
        const bool flag = std::find(std::begin(QT_FLAGS), std::end(QT_FLAGS), argument) != std::end(QT_FLAGS);
        if (!takesValue && !flag) {
            ours.push_back(argv[i]);
            continue;
        }
        qt.push_back(argv[i]);
        if (takesValue && name == argument && i + 1 < argc) qt.push_back(argv[++i]);
    }
}

bool NamesTarget(const cmdline::TargetOptions& targets) {
    return !targets.net.empty() || !targets.serial.empty() || !targets.lpt.empty() || !targets.usb.empty() ||
           !targets.driver.empty() || !targets.comSet.empty();
}

// Whether Qt will find a display: without one it stops the process in QApplication's
// constructor, and the window cannot be created.
bool DisplayAvailable(const std::vector<char*>& qtArguments) {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (size_t i = 1; i < qtArguments.size() && qtArguments[i]; ++i) {
        const QByteArray argument(qtArguments[i]);
        if (argument.startsWith("-platform=")) platform = argument.mid(10);
        if (argument == "-platform" && i + 1 < qtArguments.size() && qtArguments[i + 1])
            platform = qtArguments[i + 1];
    }
    if (platform.startsWith("xcb")) return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (platform.startsWith("wayland")) return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!platform.isEmpty()) return true;  // offscreen, vnc, eglfs…: no display server needed
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Qt ends the process with abort() when no platform plugin starts: a DISPLAY that no X
// server answers, a plugin that cannot load. While the application object is built, such an
// end is the exit code of a window that cannot be created instead, after Qt's own words on
// why.
class PlatformFailureGuard {
public:
    PlatformFailureGuard() { s_previous = qInstallMessageHandler(&Handle); }
    ~PlatformFailureGuard() { qInstallMessageHandler(s_previous); }
    PlatformFailureGuard(const PlatformFailureGuard&) = delete;
    PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Without XDG_RUNTIME_DIR Qt only looks for a display socket there; the program's own
        // runtime files have their folder (base/RuntimeFolder.h): nothing to warn of.
        if (type == QtWarningMsg &&
            message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
            return;
        if (type != QtFatalMsg) {
            s_previous(type, context, message);
            return;
        }
        s_previous(QtCriticalMsg, context, message);
        std::cerr << "corvane: no display to open the window on: the platform plugin did not start (check "
                     "DISPLAY, or QT_QPA_PLATFORM=offscreen)\n";
        std::fflush(nullptr);
        // Returning would abort. Nothing is open yet that an exit would have to finish: the
        // lock goes with the process.
        _exit(EXIT_NO_WINDOW);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// Why the window cannot take the options it was given; nothing when it can.
std::optional<std::string> RefusedOptions(const CommandLine& line, UiLanguage language) {
    if (!line.model.empty() && !cmdline::ResolveModel(line.model, language))
        return "unknown model: " + line.model;
    if (line.targets.net.size() > 1) return "the window talks to one printer: one --net only";
    if (!NamesTarget(line.targets)) return std::nullopt;
    const cmdline::Usable<std::vector<cmdline::PrinterTarget>> targets =
        cmdline::ResolveTargets(line.targets);
    if (!targets) return targets.Why();
    // The address box shows an IPv4 address: a host name must resolve to one now.
    const std::string& host = targets->front().portName;
    if (targets->front().portType == PORT_NET && IsIpv6Address(host))
        return "the window's address box takes IPv4 addresses; corvane-cli reaches " + host;
    if (targets->front().portType == PORT_NET && !ResolveHost(host))
        return "cannot resolve " + host + " to an IPv4 address";
    return std::nullopt;
}

// The options, checked before anything is locked or shown; nothing when the program goes on,
// else its exit code (after --help, --version or a bad option).
std::optional<int> ParseCommandLine(int argc, char** argv, UiLanguage language, CommandLine& line) {
    arguments::Command app{
        "corvane",
        "Corvane: configure a thermal label printer in a window.\n"
        "Options preselect the printer model and the connection; without them the last choice is used."};
    app.AddVersionFlag("--version", "Display program version information and exit");
    app.AddOption("--model", line.model, "Printer model: a model-list name or a number 0-11");
    cmdline::AddTargetOptions(app, line.targets, false);
    app.Footer(
        "Exit status: 0 after Exit, 2 after the close box, 10 when another copy runs, 255 when no window can be "
        "opened, 64 for a bad option.");
    const arguments::ParseResult parsed = app.Parse(argc, argv);
    switch (parsed.outcome) {
        case arguments::ParseResult::Outcome::HelpWanted: std::cout << app.Help(); return EXIT_OK;
        case arguments::ParseResult::Outcome::VersionWanted:
            std::cout << VersionText("corvane") << '\n';
            return EXIT_OK;
        case arguments::ParseResult::Outcome::Refused:
            std::cerr << "corvane: " << parsed.why << '\n';
            return EXIT_BAD_OPTION;
        case arguments::ParseResult::Outcome::Done: break;
    }
    if (const std::optional<std::string> refused = RefusedOptions(line, language)) {
        std::cerr << "corvane: " << *refused << '\n';
        return EXIT_BAD_OPTION;
    }
    return std::nullopt;
}

// The command line's model over the profile's, before the pages take it.
void PreselectModel(Session& session, const std::string& modelOption) {
    if (modelOption.empty()) return;
    const std::optional<PrinterModel> model = cmdline::ResolveModel(modelOption, session.Language());
    const std::optional<int> position =
        model ? ListPositionOfModel(*model, session.Language()) : std::nullopt;
    if (position)
        session.Connection().Current().modelName = session.ModelNames()[static_cast<size_t>(*position)];
}

// The command line's connection over the profile's, once the controls show the stored one.
void PreselectTarget(Session& session, const cmdline::TargetOptions& targets) {
    if (!NamesTarget(targets)) return;
    const cmdline::Usable<std::vector<cmdline::PrinterTarget>> resolved = cmdline::ResolveTargets(targets);
    if (!resolved) return;  // refused at the start already
    cmdline::PrinterTarget target = resolved->front();
    if (target.portType == PORT_NET) target.portName = ResolveHost(target.portName).value_or(target.portName);
    cmdline::ApplyTarget(session.Connection(), target);
}

}  // namespace

uint16_t LanguageNumberOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (!value || !*value) continue;
        const std::string locale(value);
        return locale.compare(0, 2, "ja") == 0 ? LANGUAGE_JAPANESE : LANGUAGE_ENGLISH;
    }
    return LANGUAGE_ENGLISH;
}

int CCorvaneApp::Run(int argc, char** argv, const StartSetup& setup) {
    m_language =
        LanguageNumberOfLocale(Environment("LC_ALL"), Environment("LC_MESSAGES"), Environment("LANG"));
    std::vector<char*> ours;
    SplitQtOptions(argc, argv, ours, m_qtArguments);
    if (const std::optional<int> exit = ParseCommandLine(static_cast<int>(ours.size()), ours.data(),
                                                         LanguageFromNumber(m_language), m_commandLine))
        return *exit;
    InitInstance(setup);
    return m_exitCode;
}

void CCorvaneApp::InitInstance(const StartSetup& setup) {
    CSingleInstanceLock lock;
    const RuntimeFolder runtime = setup.runtimeFolder.empty()
                                      ? RuntimeFolder::Find(RuntimeFolder::Create)
                                      : RuntimeFolder::At(setup.runtimeFolder, RuntimeFolder::Create);
    const std::string socketPath =
        runtime.Usable() ? runtime.Path() + "/" + CFirstCopyChannel::FILE_NAME : std::string();
    if (!lock.Acquire(runtime)) {
        // Another copy runs: it brings its window forward (if it answers within its limit),
        // and this one ends without showing anything of its own.
        CFirstCopyChannel::AskToRaise(socketPath);
        m_exitCode = EXIT_ALREADY_RUNNING;
        return;
    }
    if (!lock.Problem().empty())
        std::cerr << "corvane: started without the one-copy lock: " << lock.Problem() << "\n";
    if (!QApplication::instance() && !DisplayAvailable(m_qtArguments)) {
        std::cerr
            << "corvane: no display to open the window on (set DISPLAY, or QT_QPA_PLATFORM=offscreen)\n";
        m_exitCode = EXIT_NO_WINDOW;
        return;
    }
    int qtArgc = static_cast<int>(m_qtArguments.size());
    m_qtArguments.push_back(nullptr);
    std::optional<QApplication> ownApplication;
    if (!QApplication::instance()) {
        const PlatformFailureGuard guard;
        ownApplication.emplace(qtArgc, m_qtArguments.data());
    }
    QApplication::setApplicationName(QStringLiteral("corvane"));
    // The installed menu entry and icon (packaging/) name the window on a desktop.
    QApplication::setDesktopFileName(QStringLiteral("corvane"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("corvane")));
    QApplication::setApplicationVersion(FromUtf8(VERSION));

    const UiLanguage language = LanguageFromNumber(m_language);
    QTranslator standardButtons;
    if (language == UiLanguage::Japanese) {
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        if (standardButtons.load(QStringLiteral("qtbase_ja"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&standardButtons);
    }

    CQtOperator boxes(QStringLiteral("Corvane"));
    Operator& op = setup.op ? *setup.op : boxes;
    const std::string folder =
        setup.applicationFolder.empty() ? ApplicationFolder() : setup.applicationFolder;
    Session session(op, m_language, folder);
    // The start with the profile, the command line's choice laid over what it said. The
    // options were checked before the lock was taken: nothing here throws. The printer list
    // follows once the window is up.
    session.Connection().LoadProfile(folder, session.ModelNames());
    PreselectModel(session, m_commandLine.model);
    session.Connection().InitControlsAwaitingPrinters(setup.roots);
    PreselectTarget(session, m_commandLine.targets);
    session.Start();

    CCorvaneDlg dialog(session);
    boxes.SetParent(&dialog);
    // Only the holder of the lock answers a second start.
    std::optional<CFirstCopyChannel> channel;
    if (!socketPath.empty() && lock.Problem().empty()) channel.emplace(socketPath, &dialog);
    m_exitCode = dialog.exec();
}
