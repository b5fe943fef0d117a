#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

// Makes a bare QMainWindow look as the program's main window does to the toolkit: its menu bar's
// four menus and a client area of the design's size, 475 by 391 pixels, and nothing in it. The
// start-up benchmarks measure the program's start against such a window's.
inline void dressAsTheMainWindow(QMainWindow &window)
{
    for (const char *title : {"&File", "&List Numbers", "&Probability Calculator", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(title));
    }
    window.setCentralWidget(new QWidget(&window));
    window.resize(475, 391 + window.menuBar()->sizeHint().height());
}
