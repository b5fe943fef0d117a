#pragma once

#include <QColor>

namespace brelvane {

// A colour of the classic 16-colour palette (black, the dark colours, light grey, dark grey,
// the light colours, white), by its index 0 to 15.
QColor PaletteColour(int index);

} // namespace brelvane
