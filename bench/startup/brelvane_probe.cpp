// The program's start, exactly as app/main.cpp does it, ended at the main window's first
// exposure.
#include "app/startup.h"
#include "exposure_probe.h"
#include "windows/look.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = brelvane::answerWithoutWindows(argc, argv)) {
        return *status;
    }
    brelvane::installMessageHandler();
    brelvane::design::keepTheDesktopsColoursOut();
    QApplication application(argc, argv);
    brelvane::prepareApplication();

    brelvane::Program program;
    program.show();
    new ExposureProbe(program.mainWindow().windowHandle());
    return QApplication::exec();
}
