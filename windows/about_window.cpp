#include "about_window.h"

#include "design/colours.h"
#include "design/design.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace brelvane {
namespace {

using design::twips;

const DesignDialog::Design AboutDesign{
    "Form3", QStringLiteral("About"), {3375, 3915}, {3090, 1590},
    {}, // the caption alone: no window menu and no boxes
};

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : DesignDialog(AboutDesign, parent)
{
    setFont(design::dialogFont());
    design::setBackColour(this, colours::Green);

    QLabel *const name =
        design::label(this, "Label1", QStringLiteral("Brelvane"), twips(120, 0, 3135, 615));
    name->setFont(design::font(design::TimesNewRoman, 27.75, true));
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    design::setForeColour(name, colours::Blue);
    design::setBackColour(name, colours::Green);
    // Screen readers read a window's longer texts when it opens, but take a one-word label for
    // a title: the window's description tells them what it shows, as a message box's does.
    setAccessibleDescription(name->text());

    QPushButton *const ok =
        closingButton("Command2", QStringLiteral("OK"), twips(2280, 3360, 975, 495));
    design::setBackColour(ok, colours::FaceGrey);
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
