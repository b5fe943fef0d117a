#pragma once

#include <QIcon>

class QWidget;

namespace brelvane {

// The program's icon, shared by every window: a red ball lettered in yellow.
QIcon programIcon();

// Gives a window the program's icon just after it is first shown. Painting the icon at every
// size a window system takes holds back a window's first appearance by a tenth of the program's
// start; a window system takes the icon as well a moment later.
void giveProgramIconOnceShown(QWidget *window);

} // namespace brelvane
