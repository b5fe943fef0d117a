#include "startup.h"

#include "brelvane/identity.h"
#include "command_line.h"
#include "design/look.h"
#include "forms/main_window.h"
#include "messages.h"
#include "platform/platform_runtime.h"
#include "platform/terminal_output.h"
#include "terminal.h"
#include "translations/language.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

// Where the program's window could not be opened: no display at all, or the one named.
QString unreachableDisplay()
{
    QStringList named;
    for (const char *const variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty()) {
            named << QLatin1String(variable) + u'=' + value;
        }
    }
    return named.isEmpty() ? messages::noDisplay() : messages::unreachableDisplay(named);
}

// A platform plugin asked for, with -platform or QT_QPA_PLATFORM, that Qt could not find: the
// name it quoted. Empty when every plugin asked for was found.
QString &missingPlugin()
{
    static QString name;
    return name;
}

// Qt's account of a window system it could not start: which plugins it tried and that
// reinstalling may help. A person needs one line instead, unless QT_DEBUG_PLUGINS asks for the
// details.
bool isPluginFailure(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        return message.contains(u"no Qt platform plugin could be initialized"_s);
    }
    const QLatin1String category(context.category != nullptr ? context.category : "");
    return (category == "qt.qpa.xcb"_L1 && message.startsWith(u"could not connect to display"_s)) ||
           (category == "qt.qpa.plugin"_L1 &&
            (message.startsWith(u"Could not load the Qt platform plugin"_s) ||
             message.startsWith(u"Could not find the Qt platform plugin"_s)));
}

// The platform plugins Qt has, by the names -platform takes: the keys of every plugin in the
// platforms folder of Qt's plugin paths and of QT_QPA_PLATFORM_PLUGIN_PATH, where Qt looks, read
// from each plugin's metadata without loading it.
QStringList platformPlugins()
{
    QStringList folders;
    for (const QString &path : QCoreApplication::libraryPaths()) {
        folders << path + u"/platforms"_s;
    }
    if (const QString path = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !path.isEmpty()) {
        folders << path;
    }
    QStringList names;
    for (const QString &folder : folders) {
        const QDir plugins(folder);
        for (const QString &file : plugins.entryList(QDir::Files)) {
            const QJsonArray keys = QPluginLoader(plugins.filePath(file))
                                        .metaData()
                                        .value(u"MetaData"_s)
                                        .toObject()
                                        .value(u"Keys"_s)
                                        .toArray();
            for (const QJsonValue &key : keys) {
                names << key.toString();
            }
        }
    }
    names.removeDuplicates();
    return names;
}

// Why the window could not be opened, from what Qt said: a plugin it does not have, with the
// ones it has, or else a display it could not reach.
QString windowProblem()
{
    if (missingPlugin().isEmpty()) {
        return unreachableDisplay();
    }
    return messages::noPlatformPlugin(missingPlugin(), platformPlugins());
}

// Qt aborts on a fatal error, such as no display to connect to; this handler prints the message
// and exits with a failure instead, so a user sees no crash dump.
void writeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qEnvironmentVariableIsEmpty("QT_DEBUG_PLUGINS") &&
        isPluginFailure(type, context, message)) {
        if (message.startsWith(u"Could not find the Qt platform plugin"_s)) {
            missingPlugin() = message.section(u'"', 1, 1);
        } else if (message.startsWith(u"Could not load the Qt platform plugin"_s)) {
            // A plugin was found, so the display is what failed, whatever else was asked for.
            missingPlugin().clear();
        }
        if (type == QtFatalMsg) {
            writeToTerminal(stderr, messages::cannotOpenWindow(windowProblem()));
            std::_Exit(EXIT_FAILURE);
        }
        return;
    }
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

// The exit status when the command line asks for an answer in the terminal; nothing when the
// program is to open its windows.
std::optional<int> answerWithoutWindows(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const Invocation invocation = readCommandLine(arguments);
    if (invocation.kind == Invocation::Kind::Windows) {
        return std::nullopt;
    }
    return answerInTerminal(invocation);
}

} // namespace

int runProgram(int argc, char *argv[], const std::function<void(MainWindow &)> &shown)
{
    // Loaded before anything is said: the terminal's answers and the line that says no window
    // could be opened are written without an application to install them in.
    language::speak(language::usersLanguage());
    if (const std::optional<int> status = answerWithoutWindows(argc, argv)) {
        return *status;
    }
    qInstallMessageHandler(writeMessage);
    design::keepTheDesktopsSettingsOut();
    QApplication application(argc, argv);
    prepareApplication(language::speaking());

    // The run-time services live as long as the main window that uses them.
    const std::unique_ptr<RunTime> runTime = makePlatformRunTime();
    MainWindow mainWindow(*runTime);
    mainWindow.show();
    if (shown) {
        shown(mainWindow);
    }
    return QApplication::exec();
}

void prepareApplication()
{
    prepareApplication(language::usersLanguage());
}

void prepareApplication(const QString &language)
{
    QApplication::setApplicationName(QLatin1String(identity::Name));
    QApplication::setApplicationVersion(QLatin1String(identity::Version));
    QApplication::setDesktopFileName(QLatin1String(identity::ApplicationId));
    language::speak(language);
    design::installLook();
}

} // namespace brelvane
