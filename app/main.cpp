#include "platform/qt_runtime.h"
#include "windows/design.h"
#include "windows/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brelvane"));
    QApplication::setDesktopFileName(QStringLiteral("brelvane"));
    brelvane::design::InstallFontSubstitutes();

    brelvane::QtRunTime runTime;
    brelvane::Form1 form1(runTime);
    form1.show();
    return QApplication::exec();
}
