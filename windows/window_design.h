#pragma once

#include "design/faces.h"

#include <QColor>
#include <QRect>
#include <optional>
#include <span>
#include <variant>

class QLabel;
class QPushButton;
class QWidget;

namespace brelvane {

class OptionButton;
class TextBox;

// A window as its design gives it: the window itself, then its controls, one row each, read by
// buildWindow(). Captions, spoken names and descriptions are the design's English, marked for
// translation (QT_TR_NOOP in the window's own class) and translated as the window is built.
struct WindowDesign
{
    const char *name;    // the design name, the window's object name: "Form6"
    const char *caption; // its title
    QSize clientTwips;
    QPoint openingTwips;
    Qt::WindowFlags titleBar; // which boxes the title bar shows
    design::Face face;        // the window's font, which every control without one takes
    std::optional<QColor> back = {};
    std::optional<QColor> fore = {};
};

enum class ControlKind
{
    Label,         // design::label()
    TextBox,       // single-line, without a length limit; its caption is its text
    OptionButton,  // exclusive with the others of its frame
    Frame,         // groups option buttons; its caption is its title
    CommandButton, // design::commandButton()
    Ball,          // a row-number picture, numbered by its row
    Line,          // along the top edge; its height is its thickness, half of which shows
};

// What a control's kind leaves open.
enum class Trait
{
    Centred = 0x1,      // the text centred, every wrapped line too
    NoTabStop = 0x2,    // a click gives it the focus, Tab passes it by
    Locked = 0x4,       // its text can be selected and copied, not changed
    Hidden = 0x8,       // never shown
    ClosesWindow = 0x10 // a button that closes its window, as its OK does
};
Q_DECLARE_FLAGS(Traits, Trait)
Q_DECLARE_OPERATORS_FOR_FLAGS(Traits)

// Where the window's code keeps a control it acts on; a repeated control fills consecutive
// places, the first at the pointer.
using ControlSlot =
    std::variant<std::monostate, QLabel **, TextBox **, OptionButton **, QPushButton **>;

// One control. Positions and sizes are in twips, placed relative to the client area, or to the
// frame a control lies in. Controls are made in the order of their rows, so a later row lies
// above an earlier one it overlaps; labels and pictures, which the design's platform draws on
// the face of their container, lie beneath every other control.
struct ControlDesign
{
    const char *name; // the design name, its object name: "Text1"
    ControlKind kind;
    const char *caption = nullptr;
    QRect twips;
    design::Face face = {}; // none: the window's
    std::optional<QColor> fore = {};
    std::optional<QColor> back = {};
    // The design's tab index: Tab moves the focus through the controls that take it in this
    // order. Labels keep the index the design numbers them with, though they take no focus;
    // -1 for a control the design gives none.
    int tab = -1;
    // What a screen reader calls a control that its caption does not name; "%1" stands for
    // the row's number in a repeated control.
    const char *spokenName = nullptr;
    const char *description = nullptr;
    Traits traits = {};
    const char *frame = nullptr; // the frame it lies in
    // Made this many times, each one this many twips below the last and numbered on from the
    // number that ends its name: "Text4" made fifteen times is "Text4" to "Text18".
    int count = 1;
    int pitchTwips = 0;
    ControlSlot slot = {};
};

// Builds a window from its design: its name, title, title bar, icon, place and size, its face and
// colours, then its controls in the client (the window itself, or a main window's central
// widget), the focus through them in the order of their tab positions, starting at the first.
// Call in the constructor of the window's own class, which gives the translations' context.
void buildWindow(QWidget *window, QWidget *client, const WindowDesign &design,
                 std::span<const ControlDesign> controls);

} // namespace brelvane
