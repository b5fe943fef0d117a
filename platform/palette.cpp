/*
 * Maps an index to an opaque colour through a fixed table.
 */
#include "palette.h"

#include <array>

namespace brelvane {

QColor PaletteColour(int index)
{
    static constexpr std::array<QRgb, 16> Colours{
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    // The mask keeps any int within the table: 16 wraps to 0, black, and -1 to 15, white.
    return QColor(Colours.at(static_cast<std::size_t>(index & 15)));
}

} // namespace brelvane
