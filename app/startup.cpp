#include "startup.h"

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

void installMessageHandler()
{
    qInstallMessageHandler(writeMessage);
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Brelvane"));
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
