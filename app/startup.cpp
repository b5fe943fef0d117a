#include "startup.h"

#include "command_line.h"
#include "terminal.h"
#include "windows/look.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace brelvane {
namespace {

void writeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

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

void installMessageHandler()
{
    qInstallMessageHandler(writeMessage);
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Brelvane"));
    QApplication::setApplicationVersion(QStringLiteral(BRELVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.brelvane.Brelvane"));
    design::installLook();
}

Program::Program()
    : mainWindow_(runTime_)
{}

void Program::show()
{
    mainWindow_.show();
}

} // namespace brelvane
