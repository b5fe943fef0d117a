#include "form2.h"

#include "design.h"
#include "logic/lucky_number.h"
#include "platform/runtime.h"

#include <QLabel>
#include <QPushButton>

namespace brelvane {
namespace {

using design::Twips;

const DesignDialog::Design Form2Design{
    "Form2",
    QStringLiteral("Today's Lucky No."),
    {2400, 1785},
    {3555, 2655},
    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint,
};

} // namespace

Form2::Form2(RunTime &runTime, QWidget *parent)
    : DesignDialog(Form2Design, parent)
{
    setFont(design::DialogFont());

    QPushButton *const command1 =
        design::CommandButton(this, "Command1", QStringLiteral("OK"), Twips(480, 1200, 1455, 495));
    QLabel *const label1 =
        design::Label(this, "Label1", QStringLiteral("Your Lucky Number for the day is"),
                      Twips(120, 120, 2175, 615));
    label1->setFont(design::Font(design::MSSerif, 12));
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The opening handler: the number is in place before the window is first drawn.
    const std::string luckyNumber = LuckyNumberText(runTime.Random(), runTime.TodaysDate());
    QLabel *const label2 = design::Label(this, "Label2", QString::fromStdString(luckyNumber),
                                         Twips(120, 720, 2175, 495));
    label2->setFont(design::Font(design::MSSansSerif, 18, true));
    label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    design::SetForeColour(label2, QColor(0, 0, 255));

    command1->raise();
    command1->setFocus();
    connect(command1, &QPushButton::clicked, this, &Form2::onCommand1Clicked);
}

void Form2::onCommand1Clicked()
{
    accept();
}

} // namespace brelvane
