// The program's main window, started as app/main.cpp starts it, its Draw button clicked on the
// offscreen platform: the first argument's number of times (2,000 by default) each with a
// repaint of the whole window forced at once, then the second's (5,000) as ordinary clicks.
#include "app/startup.h"
#include "draw_clicks.h"
#include "forms/main_window.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const int forced = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int ordinary = argc > 2 ? std::atoi(argv[2]) : 5000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    return brelvane::runProgram(qtArgc, argv, [forced, ordinary](brelvane::MainWindow &window) {
        QTimer::singleShot(0, &window, [&window, forced, ordinary] {
            clickDraw(window, forced, ordinary);
            QApplication::quit();
        });
    });
}
