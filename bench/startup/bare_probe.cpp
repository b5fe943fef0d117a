// A bare QMainWindow of the main window's size, with a menu bar, ended at its first exposure:
// the toolkit's own cost of starting, against which the program's start is measured.
#include "exposure_probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char *title : {"&File", "&List Numbers", "&Probability Calculator", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(title));
    }
    window.setCentralWidget(new QWidget(&window));
    window.resize(475, 391 + window.menuBar()->sizeHint().height());
    window.show();
    new ExposureProbe(window.windowHandle());
    return QApplication::exec();
}
