#include "platform/qt_runtime.h"
#include "startup.h"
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
    return QApplication::exec();
}
