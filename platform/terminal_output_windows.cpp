#include "terminal_output.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <cerrno>
#include <io.h>
#include <windows.h>

namespace brelvane {

// Windows has no such signal: a write to a closed pipe fails there anyway.
void letWritesFailWhenTheReaderLeaves() {}

// A Windows console shows bytes in its own code page, which is not the one a program's local
// 8-bit text is in: the text goes to it as characters instead. A stream that is no console
// (redirected to a file or a pipe) takes the 8-bit text.
bool writeToTerminal(std::FILE *stream, const QString &text)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0) {
        return writeInLocal8Bit(stream, text);
    }
    std::fflush(stream);
    const auto *characters = reinterpret_cast<const wchar_t *>(text.utf16());
    auto left = static_cast<DWORD>(text.size());
    while (left > 0) {
        DWORD written = 0;
        if (WriteConsoleW(handle, characters, left, &written, nullptr) == 0 || written == 0) {
            errno = EIO;
            return false;
        }
        characters += written;
        left -= written;
    }
    return true;
}

} // namespace brelvane
