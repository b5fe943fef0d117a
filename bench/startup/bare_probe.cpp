// A bare QMainWindow of the main window's size, with a menu bar, ended at its first exposure:
// the toolkit's own cost of starting, against which the program's start is measured.
#include "bare_window.h"
#include "exposure_probe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    dressAsTheMainWindow(window);
    window.show();
    new ExposureProbe(window.windowHandle());
    return QApplication::exec();
}
