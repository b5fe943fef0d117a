#pragma once

#include <QString>
#include <functional>

namespace brelvane {

class MainWindow;

// The whole program: answers in the terminal when the command line asks for it (help, the
// version, a draw, the odds, or a mistake), before any window system is needed; otherwise opens
// the main window and runs until it is closed. shown, if given, receives the main window once
// it has been shown (the start-up benchmark watches for its first exposure). Gives the exit
// status.
int runProgram(int argc, char *argv[], const std::function<void(MainWindow &)> &shown = {});

// The application-wide settings of the program: its names, the user's language (Qt's own
// translations with the program's) and its own look. (Each window sets the icon itself; setting
// it application-wide too would paint it twice at the start.) Call once the application object
// exists, before any window is made.
void prepareApplication();
// The same in the language given, as language::chosen() names it (empty: the design's English):
// for the tests and benchmarks, which ask for one.
void prepareApplication(const QString &language);

} // namespace brelvane
