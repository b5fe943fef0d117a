// The program's main window, started as app/main.cpp starts it, its Draw button clicked as
// many times as the first argument says (1,000 by default) on the offscreen platform.
#include "app/startup.h"
#include "draw_clicks.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 1000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    return brelvane::runProgram(qtArgc, argv, [clicks](brelvane::MainWindow &mainWindow) {
        QTimer::singleShot(0, &mainWindow, [&mainWindow, clicks] {
            clickDraw(mainWindow, clicks);
            QApplication::quit();
        });
    });
}
