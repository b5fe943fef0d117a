#pragma once

#include "faces.h"

#include <QRect>
#include <QWidget>

class QColor;
class QLabel;
class QPushButton;

namespace brelvane::design {

// The windows are designed in twips, 15 to a logical pixel; converted once here, Qt's high-DPI
// scaling does the rest.
inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips / TwipsPerPixel;
}

// A control's place and size, given in twips.
constexpr QRect px(const QRect &twips)
{
    return {px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height())};
}

// A window's opening place or client size, given in twips.
constexpr QPoint px(QPoint twips)
{
    return {px(twips.x()), px(twips.y())};
}

constexpr QSize px(QSize twips)
{
    return {px(twips.width()), px(twips.height())};
}

// Colours of the designs: the fore colour is the text, the back colour fills the control. A
// control that Qt fills with the base colour (a text box) takes them in its base and text
// roles; any other in the window and button roles, its background filled.
void setForeColour(QWidget *widget, const QColor &colour);
void setBackColour(QWidget *widget, const QColor &colour);

// Lets a screen reader say a control's caption without the blanks that only lay it out on
// screen (leading, trailing, or a run of them that wraps it): they read as one.
void setSpokenName(QWidget *control, const QString &caption);

// The kinds of control the designs are made of that plain Qt widgets make.
// A label: opaque, wrapping at word boundaries, left and top aligned.
QLabel *label(QWidget *parent, const QString &caption);
// A command button that is neither a default nor a cancel button.
QPushButton *commandButton(QWidget *parent, const QString &caption);
} // namespace brelvane::design
