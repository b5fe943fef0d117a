#include "about_window.h"

#include "design/colours.h"
#include "window_design.h"

#include <QCloseEvent>
#include <QLabel>

namespace brelvane {

// The window's controls, a row each, as the design gives them; their texts are the
// window's own, translated in its context.
struct AboutWindow::Rows
{
    using Kind = ControlKind;
    // clang-format off
    static constexpr ControlDesign Controls[]{
        {.name = "Label1", .kind = Kind::Label, .caption = QT_TR_NOOP("Brelvane"),
         .twips = {120, 0, 3135, 615}, .face = {design::TimesNewRoman, 27.75, true},
         .fore = colours::Blue, .back = colours::Green, .traits = Trait::Centred},
        {.name = "Command2", .kind = Kind::CommandButton, .caption = QT_TR_NOOP("OK"),
         .twips = {2280, 3360, 975, 495}, .back = colours::FaceGrey, .tab = 0,
         .traits = Trait::ClosesWindow},
    };
    // clang-format on
};

const WindowDesign AboutWindow::Design{
    .name = "Form3",
    .caption = QT_TR_NOOP("About"),
    .clientTwips = {3375, 3915},
    .openingTwips = {3090, 1590},
    .titleBar = {}, // the caption alone: no window menu and no boxes
    .face = design::DialogFace,
    .back = colours::Green,
    .controls = Rows::Controls,
};

AboutWindow::AboutWindow(QWidget *parent)
    : DesignDialog(parent)
{
    const BuiltControls built =
        buildWindow(this, this, Design, checked<AboutWindow>(Rows::Controls));
    auto *const name = built.get(kept<QLabel>(Rows::Controls, "Label1"));
    // Screen readers read a window's longer texts when it opens, but take a one-word label for
    // a title: the window's description tells them what it shows, as a message box's does.
    setAccessibleDescription(name->text());
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    // With no close box, a close request from the window manager (Alt+F4) is refused too:
    // OK is the window's one way out.
    if (result() != QDialog::Accepted) {
        event->ignore();
        return;
    }
    DesignDialog::closeEvent(event);
}

} // namespace brelvane
