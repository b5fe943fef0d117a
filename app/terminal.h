#pragma once

#include "command_line.h"

namespace brelvane {

// Answers on the terminal what the command line asked, without a window or a display: the help,
// the version, a draw or the odds, or what is wrong with the command line. Returns the exit
// status: 0 done, 1 the answer could not be written, 2 the command line or the request refused.
int answerInTerminal(const Invocation &invocation);

} // namespace brelvane
