#pragma once

#include <QStringView>
#include <QWidget>
#include <memory>
#include <span>

namespace brelvane {

class RunTime;
struct WindowDesign;

// Every window of the program, as the command that opens it builds it afresh: the main window
// first, then the secondary windows in the order of the menus.
struct ProgramWindow
{
    const WindowDesign *design;
    std::unique_ptr<QWidget> (*make)(RunTime &runTime, QWidget *parent);
    bool mainWindow = false;        // the one the program opens with, over which the others open
    const char *designName() const; // its object name, "Form6"
};

std::span<const ProgramWindow> programWindows();

// A window of the program by its design name; null for a name that is none of them.
std::unique_ptr<QWidget> makeProgramWindow(QStringView designName, RunTime &runTime,
                                           QWidget *parent = nullptr);

} // namespace brelvane
