#pragma once

class QWidget;

namespace brelvane {

// Lays the labels, pictures and lines of a window beneath the text boxes, buttons, option
// buttons and frames they overlap, keeping their own order among themselves: the designs' platform
// draws such windowless controls on the face of their container, under every other control.
// Called as a window is first polished, once all its controls are made.
void stackAsDesigned(QWidget *window);

} // namespace brelvane
