#include "form6.h"

#include "design.h"
#include "logic/number_text.h"
#include "logic/odds.h"
#include "platform/runtime.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brelvane {
namespace {

using design::Twips;

constexpr qreal WindowPoints = 12;
constexpr qreal EntryPoints = 11.25;
constexpr qreal HintPoints = 6.75;

const DesignDialog::Design Form6Design{
    "Form6",
    QStringLiteral("Probability Calculator"),
    {6735, 1995},
    {1380, 2460},
    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
};

QLineEdit *EntryBox(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    QLineEdit *const box = design::TextBox(parent, name, geometry);
    box->setFont(design::Font(design::ComicSansMS, EntryPoints, true));
    box->setText(text);
    return box;
}

} // namespace

Form6::Form6(RunTime &runTime, QWidget *parent)
    : DesignDialog(Form6Design, parent)
    , runTime_(runTime)
    , text1_(EntryBox(this, "Text1", QStringLiteral("6"), Twips(3720, 240, 375, 435)))
    , text2_(EntryBox(this, "Text2", QStringLiteral("44"), Twips(3600, 720, 375, 435)))
    , text3_(design::TextBox(this, "Text3", Twips(3480, 1320, 3135, 465)))
{
    setFont(design::Font(design::ComicSansMS, WindowPoints));

    design::Label(this, "Label1", QStringLiteral("The probability of selecting the"),
                  Twips(120, 240, 3615, 375));
    design::Label(this, "Label2", QStringLiteral("winning lotto numbers"),
                  Twips(4200, 240, 2415, 375));
    design::Label(this, "Label3",
                  QStringLiteral("in any order from a total of        possible numbers is"),
                  Twips(480, 720, 5775, 375));
    QPushButton *const command1 = design::CommandButton(
        this, "Command1", QStringLiteral("Calculate"), Twips(120, 1320, 1575, 375));
    design::SetBackColour(command1, QColor(192, 192, 192));
    QLabel *const label4 = design::Label(
        this, "Label4",
        QStringLiteral("Edit the blue text fields, then press calculate to view results"),
        Twips(120, 1800, 3615, 255));
    label4->setFont(design::Font(design::MSSerif, HintPoints));
    QPushButton *const command2 = design::CommandButton(this, "Command2", QStringLiteral("Clear"),
                                                        Twips(1800, 1320, 1575, 375));

    text1_->setAccessibleName(QStringLiteral("Winning numbers"));
    text2_->setAccessibleName(QStringLiteral("Total of possible numbers"));
    text3_->setAccessibleName(QStringLiteral("Odds"));

    // The result can be selected and copied but only the commands write it.
    text3_->setText(QStringLiteral("  7059052 to one"));
    text3_->setReadOnly(true);
    text3_->setAlignment(Qt::AlignCenter);
    text3_->setFocusPolicy(Qt::ClickFocus);
    design::SetBackColour(text3_, Qt::white);

    // Text boxes and buttons lie above the labels they overlap.
    for (QWidget *const above :
         std::initializer_list<QWidget *>{text1_, text2_, text3_, command1, command2}) {
        above->raise();
    }
    setTabOrder(text1_, text2_);
    setTabOrder(text2_, command1);
    setTabOrder(command1, command2);
    text1_->setFocus();

    connect(command1, &QPushButton::clicked, this, &Form6::onCommand1Clicked);
    connect(command2, &QPushButton::clicked, this, &Form6::onCommand2Clicked);
}

void Form6::onCommand1Clicked()
{
    const double k = LeadingValue(text1_->text().toStdString());
    const double n = LeadingValue(text2_->text().toStdString());
    const std::optional<std::string> odds = OddsText(k, n);
    if (!odds) {
        return;
    }
    runTime_.Beep();
    text3_->setText(QString::fromStdString(*odds));
}

void Form6::onCommand2Clicked()
{
    for (QLineEdit *const box : {text1_, text2_, text3_}) {
        design::ClearText(box);
    }
}

} // namespace brelvane
