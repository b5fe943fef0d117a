// The program's start, exactly as app/main.cpp does it, ended at the main window's first
// exposure.
#include "app/startup.h"
#include "exposure_probe.h"
#include "platform/qt_runtime.h"
#include "windows/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    brelvane::InstallMessageHandler();
    QApplication application(argc, argv);
    brelvane::PrepareApplication();

    brelvane::QtRunTime runTime;
    brelvane::Form1 form1(runTime);
    form1.show();
    new ExposureProbe(form1.windowHandle());
    return QApplication::exec();
}
