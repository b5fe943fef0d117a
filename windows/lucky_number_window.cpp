#include "lucky_number_window.h"

#include "design/colours.h"
#include "design/design.h"
#include "logic/lucky_number.h"
#include "platform/runtime.h"

#include <QLabel>

namespace brelvane {
namespace {

using design::twips;

const DesignDialog::Design LuckyNumberDesign{
    "Form2",
    QStringLiteral("Today's Lucky No."),
    {2400, 1785},
    {3555, 2655},
    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint,
};

} // namespace

LuckyNumberWindow::LuckyNumberWindow(RunTime &runTime, QWidget *parent)
    : DesignDialog(LuckyNumberDesign, parent)
{
    setFont(design::dialogFont());

    QLabel *const caption =
        design::label(this, "Label1", QStringLiteral("Your Lucky Number for the day is"),
                      twips(120, 120, 2175, 615));
    caption->setFont(design::font(design::MSSerif, 12));
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Drawn while the window is built, so the number is in place before it is first painted.
    const std::string luckyNumber = LuckyNumberText(runTime.Random(), runTime.TodaysDate());
    QLabel *const number = design::label(this, "Label2", QString::fromStdString(luckyNumber),
                                         twips(120, 720, 2175, 495));
    number->setFont(design::font(design::MSSansSerif, 18, true));
    number->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    design::setForeColour(number, colours::Blue);
    // A screen reader reads the sentence whole, with its number: the number alone is too short
    // a label for it to read when the window opens.
    caption->setAccessibleName(caption->text() + u' ' + number->text().trimmed() + u'.');

    closingButton("Command1", QStringLiteral("OK"), twips(480, 1200, 1455, 495));
}

} // namespace brelvane
