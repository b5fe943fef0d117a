#include "form3.h"

#include "design.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace brelvane {
namespace {

using design::Twips;

const QColor Green{0, 255, 0};

const DesignDialog::Design Form3Design{
    "Form3", QStringLiteral("About"), {3375, 3915}, {3090, 1590},
    {}, // the caption alone: no window menu and no boxes
};

} // namespace

Form3::Form3(QWidget *parent)
    : DesignDialog(Form3Design, parent)
{
    setFont(design::DialogFont());
    design::SetBackColour(this, Green);

    QLabel *const label1 =
        design::Label(this, "Label1", QStringLiteral("Brelvane"), Twips(120, 0, 3135, 615));
    label1->setFont(design::Font(design::TimesNewRoman, 27.75, true));
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    design::SetForeColour(label1, QColor(0, 0, 255));
    design::SetBackColour(label1, Green);

    QPushButton *const command2 =
        design::CommandButton(this, "Command2", QStringLiteral("OK"), Twips(2280, 3360, 975, 495));
    design::SetBackColour(command2, QColor(192, 192, 192));
    command2->setFocus();
    connect(command2, &QPushButton::clicked, this, &Form3::onCommand2Clicked);
}

void Form3::closeEvent(QCloseEvent *event)
{
    // With no close box, a close request from the window manager (Alt+F4) is refused too:
    // OK is the window's one way out.
    if (result() != QDialog::Accepted) {
        event->ignore();
        return;
    }
    DesignDialog::closeEvent(event);
}

void Form3::onCommand2Clicked()
{
    accept();
}

} // namespace brelvane
