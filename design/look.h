#pragma once

#include <QPalette>

namespace brelvane::design {

// The program's own look, the same on every desktop and under every theme: Qt's Fusion style,
// which paints with the palette it is given, the design's palette, the stand-in faces and the
// dialog face for what has no font of its own. Title bars, window frames and the menus'
// integration stay the desktop's.
// Call once, after the application object exists and before any window is made.
void installLook();

// Keeps the desktop's colours, fonts and style sheets out of the program, which draws with its
// own. Call before the application object is made.
void keepTheDesktopsSettingsOut();

// The design's colours in every role a control paints with: where a design gives a colour,
// that one; where it leaves one blank, the classic face grey with black text, and white boxes
// with black text.
QPalette palette();

} // namespace brelvane::design
