// The program's start, exactly as app/main.cpp runs it, ended at the main window's first
// exposure.
#include "app/startup.h"
#include "exposure_probe.h"
#include "forms/main_window.h"

int main(int argc, char *argv[])
{
    return brelvane::runProgram(argc, argv, [](brelvane::MainWindow &mainWindow) {
        new ExposureProbe(mainWindow.windowHandle());
    });
}
