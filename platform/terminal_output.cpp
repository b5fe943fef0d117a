/*
 * Converts text to the system's 8-bit encoding, writes it and flushes, so a failure that buffering
 * would hide shows in the result.
 */
#include "terminal_output.h"

#include <QByteArray>

namespace brelvane {

bool writeInLocal8Bit(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream) !=
        static_cast<std::size_t>(bytes.size())) {
        return false;
    }
    return std::fflush(stream) == 0;
}

} // namespace brelvane
