#pragma once

#include <QString>
#include <cstdio>

namespace brelvane {

// Writes the whole text to a stream as the platform's terminals read text: to a Windows console
// as characters, whatever its code page; anywhere else, a file or a pipe too, in the system's
// 8-bit encoding. False, with errno set, when it cannot.
bool writeToTerminal(std::FILE *stream, const QString &text);

// Writes the whole text to a stream in the system's 8-bit encoding, as a file or a pipe takes
// it. False, with errno set, when it cannot.
bool writeInLocal8Bit(std::FILE *stream, const QString &text);

// A reader that goes away (a pipe's other end closed) makes a write fail, so that the program
// can say so, rather than end the program. Call before writing.
void letWritesFailWhenTheReaderLeaves();

} // namespace brelvane
