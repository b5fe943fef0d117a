#pragma once

#include "design/faces.h"

#include <QColor>
#include <QDialog>
#include <QRect>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace brelvane {

class OptionButton;
class TextBox;

// A window as its design gives it: the window itself, then its controls, one row each, read by
// buildWindow(). Captions and spoken names are the design's English, marked for translation
// (QT_TR_NOOP in the window's own class) and translated as the window is built.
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
    // Its controls, one row each, beside the window's code in its unit.
    std::span<const struct ControlDesign> controls = {};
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
    Centred = 0x1,       // the text centred, every wrapped line too
    NoTabStop = 0x2,     // a click gives it the focus, Tab passes it by
    Locked = 0x4,        // its text can be selected and copied, not changed
    Hidden = 0x8,        // never shown
    ClosesWindow = 0x10, // a button that closes its window, as its OK does
    Number = 0x20,       // a box a number is typed into: an on-screen keyboard offers digits
    LeftToRight = 0x40   // its text runs left to right in every language, as games are read
};
Q_DECLARE_FLAGS(Traits, Trait)
Q_DECLARE_OPERATORS_FOR_FLAGS(Traits)

// The least and the most a number box accepts.
struct AcceptedRange
{
    double least = 0;
    double most = 0;
};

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
    // The numbers a box accepts, which a screen reader reads as its description ("1 to 15").
    std::optional<AcceptedRange> accepts = {};
    Traits traits = {};
    const char *frame = nullptr; // the frame it lies in
    // Made this many times, each one this many twips below the last and numbered on from the
    // number that ends its name: "Text4" made fifteen times is "Text4" to "Text18".
    int count = 1;
    int pitchTwips = 0;
};

// The object name of the copy'th control a row makes: its design name, or for a repeated row, the
// number its name ends with counted on ("Text4" and on: "Text4" to "Text18").
QString controlName(const ControlDesign &control, int copy);

// The widget class a kind of control is made as, for the controls a window's code acts on.
template <typename Widget> consteval ControlKind kindMaking()
{
    if constexpr (std::is_same_v<Widget, QLabel>) {
        return ControlKind::Label;
    } else if constexpr (std::is_same_v<Widget, TextBox>) {
        return ControlKind::TextBox;
    } else if constexpr (std::is_same_v<Widget, OptionButton>) {
        return ControlKind::OptionButton;
    } else {
        static_assert(std::is_same_v<Widget, QPushButton>, "no kind of control makes this class");
        return ControlKind::CommandButton;
    }
}

// A window's rows, checked as the window is compiled (checked() makes it, and nothing else
// can), for the window class given. A row that is wrong fails the build:
// - a frame named before its row, or by no row;
// - two rows of one name;
// - a trait its kind does not have: only labels and boxes are centred, only boxes locked, only
//   buttons close their window, and only in a dialog; labels, frames, pictures and lines take
//   no focus to pass by.
template <typename Window> class CheckedControls
{
  public:
    std::span<const ControlDesign> rows;

  private:
    consteval explicit CheckedControls(std::span<const ControlDesign> checkedRows)
        : rows(checkedRows)
    {}
    template <typename W, std::size_t N>
    friend consteval CheckedControls<W> checked(const ControlDesign (&controls)[N]);
};

// A failed check names its fault where the compiler stops: at the throw below that fails.
template <typename Window, std::size_t N>
consteval CheckedControls<Window> checked(const ControlDesign (&controls)[N])
{
    const auto named = [](const char *name) { return std::string_view(name); };
    for (std::size_t row = 0; row < N; ++row) {
        const ControlDesign &control = controls[row];
        const ControlKind kind = control.kind;
        for (std::size_t other = 0; other < row; ++other) {
            if (named(controls[other].name) == named(control.name)) {
                throw "two rows have one name";
            }
        }
        if (control.frame != nullptr) {
            bool found = false;
            for (std::size_t other = 0; other < row; ++other) {
                found = found || (controls[other].kind == ControlKind::Frame &&
                                  named(controls[other].name) == named(control.frame));
            }
            if (!found) {
                throw "a control lies in a frame that no earlier row makes";
            }
        }
        if (control.traits.testFlag(Trait::Centred) && kind != ControlKind::Label &&
            kind != ControlKind::TextBox) {
            throw "only labels and text boxes are centred";
        }
        if (control.traits.testFlag(Trait::Locked) && kind != ControlKind::TextBox) {
            throw "only text boxes are locked";
        }
        if (control.traits.testFlag(Trait::Number) && kind != ControlKind::TextBox) {
            throw "only text boxes take numbers";
        }
        if (control.traits.testFlag(Trait::NoTabStop) &&
            (kind == ControlKind::Label || kind == ControlKind::Frame ||
             kind == ControlKind::Ball || kind == ControlKind::Line)) {
            throw "a control that takes no focus has no tab stop to pass by";
        }
        if (control.traits.testFlag(Trait::ClosesWindow) && kind != ControlKind::CommandButton) {
            throw "only command buttons close their window";
        }
        if (control.traits.testFlag(Trait::ClosesWindow) && !std::is_base_of_v<QDialog, Window>) {
            throw "only a dialog's buttons close their window";
        }
        if (control.count < 1) {
            throw "a control is made at least once";
        }
    }
    return CheckedControls<Window>(controls);
}

// A control the window's code acts on: its row, found by its design name as the window is
// compiled, where a name that no row has, or a row of another kind, fails the build.
template <typename Widget> struct Kept
{
    std::size_t row;
};

template <typename Widget, std::size_t N>
consteval Kept<Widget> kept(const ControlDesign (&controls)[N], std::string_view name)
{
    for (std::size_t row = 0; row < N; ++row) {
        if (std::string_view(controls[row].name) == name) {
            if (controls[row].kind != kindMaking<Widget>()) {
                throw "the control kept is of another kind";
            }
            return {row};
        }
    }
    throw "no row has the name of the control kept";
}

// The controls a window was built with, by their rows, each row's copies in order.
class BuiltControls
{
  public:
    explicit BuiltControls(std::vector<std::vector<QWidget *>> rows)
        : rows_(std::move(rows))
    {}

    template <typename Widget> Widget *get(Kept<Widget> control, int copy = 0) const
    {
        return static_cast<Widget *>(rows_.at(control.row).at(static_cast<std::size_t>(copy)));
    }

  private:
    std::vector<std::vector<QWidget *>> rows_;
};

// Builds a window from its design: its name, title, title bar, icon, place and size, its face and
// colours, then its controls in the client (the window itself, or a main window's central
// widget), the focus through them in the order of their tab positions, starting at the first.
// Call in the constructor of the window's own class, which gives the translations' context.
namespace detail {
BuiltControls buildWindow(QWidget *window, QWidget *client, const WindowDesign &design,
                          std::span<const ControlDesign> controls);
} // namespace detail

template <typename Window>
BuiltControls buildWindow(Window *window, QWidget *client, const WindowDesign &design,
                          CheckedControls<Window> controls)
{
    return detail::buildWindow(window, client, design, controls.rows);
}

} // namespace brelvane
