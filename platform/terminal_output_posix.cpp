#include "terminal_output.h"

#include <csignal>

namespace brelvane {

void letWritesFailWhenTheReaderLeaves()
{
    std::signal(SIGPIPE, SIG_IGN);
}

// A terminal here reads the locale's bytes, as a file or a pipe does.
bool writeToTerminal(std::FILE *stream, const QString &text)
{
    return writeInLocal8Bit(stream, text);
}

} // namespace brelvane
