#include "startup.h"

#include "windows/design.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace brelvane {
namespace {

void WriteMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

void InstallMessageHandler()
{
    qInstallMessageHandler(WriteMessage);
}

void PrepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Brelvane"));
    QApplication::setDesktopFileName(QStringLiteral("io.brelvane.Brelvane"));
    design::InstallFontSubstitutes();
}

Program::Program()
    : form1_(runTime_)
{}

void Program::Show()
{
    form1_.show();
}

} // namespace brelvane
