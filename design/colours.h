#pragma once

#include <QColor>

// The colours the windows were designed in, from the classic sixteen-colour palette.
namespace brelvane::colours {

inline constexpr QColor Black{0, 0, 0};
inline constexpr QColor DarkGrey{128, 128, 128};
// The face of the main window and of every control whose design leaves its colour blank.
inline constexpr QColor FaceGrey{192, 192, 192};
inline constexpr QColor White{255, 255, 255};
inline constexpr QColor Red{255, 0, 0};
inline constexpr QColor Green{0, 255, 0};
inline constexpr QColor Blue{0, 0, 255};
inline constexpr QColor Yellow{255, 255, 0};
inline constexpr QColor Cyan{0, 255, 255};

} // namespace brelvane::colours
