#pragma once

#include "platform/qt_runtime.h"
#include "windows/main_window.h"

#include <optional>

namespace brelvane {

// Answers in the terminal when the command line asks for it (help, the version, a draw, the
// odds, or a mistake), before any window system is needed; gives the exit status then, nothing
// when the program is to open its windows. Call first.
std::optional<int> answerWithoutWindows(int argc, char *argv[]);

// Qt aborts on a fatal error, such as no display to connect to; this handler prints the message
// and exits with a failure instead, so a user sees no crash dump. Call before the application.
void installMessageHandler();

// The application-wide settings of the program: its names and its own look. (Each window sets
// the icon itself; setting it application-wide too would paint it twice at the start.) Call once
// the application object exists.
void prepareApplication();

// The running program: the run-time services and the main window, which lives as long as it.
class Program
{
  public:
    Program();
    // Shows the main window without blocking, its focus in the first box.
    void show();
    MainWindow &mainWindow() { return mainWindow_; }

  private:
    QtRunTime runTime_;
    MainWindow mainWindow_;
};

} // namespace brelvane
