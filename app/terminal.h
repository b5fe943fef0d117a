#pragma once

#include "command_line.h"
#include "logic/random_source.h"

#include <QString>

namespace brelvane {

// What the terminal shows for a command line: the exit status (0 done, 2 the command line or
// the request refused), standard output and standard error.
struct TerminalAnswer
{
    int status = 0;
    QString out;
    QString err;
};

// The answer to what the command line asked, without a window or a display: the help, the
// version, a draw or the odds, or what is wrong with the command line. A draw reseeds the
// random source from the time of day given, as the main window's Draw does. Nothing for the
// windows.
TerminalAnswer terminalAnswer(const Invocation &invocation, RandomSource &random,
                              float timeOfDaySeconds);

// Writes that answer, a draw salted with the operating system's entropy and reseeded from the
// clock. Returns the exit status: also 1 when the answer could not be written.
int answerInTerminal(const Invocation &invocation);

} // namespace brelvane
