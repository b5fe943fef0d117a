#include "platform/qt_runtime.h"
#include "windows/ball_art.h"
#include "windows/design.h"
#include "windows/form1.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts on a fatal error, such as no display to connect to; a user should see the message
// and a plain failure, not a crash dump.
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

int main(int argc, char *argv[])
{
    qInstallMessageHandler(WriteMessage);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelvane"));
    QApplication::setDesktopFileName(QStringLiteral("io.brelvane.Brelvane"));
    QApplication::setWindowIcon(brelvane::ProgramIcon());
    brelvane::design::InstallFontSubstitutes();

    brelvane::QtRunTime runTime;
    brelvane::Form1 form1(runTime);
    form1.show();
    return QApplication::exec();
}
