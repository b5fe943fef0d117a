#include "odds_calculator.h"

#include "box_value.h"
#include "design/colours.h"
#include "design/design.h"
#include "logic/odds.h"
#include "platform/runtime.h"
#include "textbox/text_box.h"
#include "widgets/announcer.h"

#include <QLabel>
#include <QPushButton>

namespace brelvane {
namespace {

using design::placed;
using design::twips;

constexpr qreal WindowPoints = 12;
constexpr qreal EntryPoints = 11.25;
constexpr qreal HintPoints = 6.75;

const DesignDialog::Design CalculatorDesign{
    "Form6",
    QStringLiteral("Probability Calculator"),
    {6735, 1995},
    {1380, 2460},
    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
};

TextBox *entryBox(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  const QString &accessibleName)
{
    TextBox *const box = placed(new TextBox(parent), name, geometry);
    box->setFont(design::font(design::ComicSansMS, EntryPoints, true));
    box->setText(text);
    box->setAccessibleName(accessibleName);
    return box;
}

} // namespace

OddsCalculator::OddsCalculator(RunTime &runTime, QWidget *parent)
    : DesignDialog(CalculatorDesign, parent)
    , runTime_(runTime)
{
    setFont(design::font(design::ComicSansMS, WindowPoints));

    // The first two rows read as one sentence with the entry boxes inside it; the boxes and
    // buttons, made after the labels, lie above the parts of them they cover.
    design::label(this, "Label1", QStringLiteral("The probability of selecting the"),
                  twips(120, 240, 3615, 375));
    design::label(this, "Label2", QStringLiteral("winning lotto numbers"),
                  twips(4200, 240, 2415, 375));
    design::label(this, "Label3",
                  QStringLiteral("in any order from a total of        possible numbers is"),
                  twips(480, 720, 5775, 375));
    QLabel *const hint = design::label(
        this, "Label4",
        QStringLiteral("Edit the blue text fields, then press calculate to view results"),
        twips(120, 1800, 3615, 255));
    hint->setFont(design::font(design::MSSerif, HintPoints));

    winningNumbersBox_ = entryBox(this, "Text1", QStringLiteral("6"), twips(3720, 240, 375, 435),
                                  QStringLiteral("Winning numbers"));
    possibleNumbersBox_ = entryBox(this, "Text2", QStringLiteral("44"), twips(3600, 720, 375, 435),
                                   QStringLiteral("Total of possible numbers"));

    QPushButton *const calculateButton = design::commandButton(
        this, "Command1", QStringLiteral("Calculate"), twips(120, 1320, 1575, 375));
    design::setBackColour(calculateButton, colours::FaceGrey);

    // The odds for the opening entries; only the commands write the box, but its text can be
    // selected and copied.
    oddsBox_ = placed(new TextBox(this), "Text3", twips(3480, 1320, 3135, 465));
    // The design's own text for 6 from 44, with two blanks where a computed one has one: a
    // Calculate on the opening entries visibly replaces it.
    oddsBox_->setText(QStringLiteral("  7059052 to one"));
    oddsBox_->setReadOnly(true);
    oddsBox_->setAlignment(Qt::AlignCenter);
    oddsBox_->setFocusPolicy(Qt::ClickFocus);
    oddsBox_->setAccessibleName(QStringLiteral("Odds"));
    design::setBackColour(oddsBox_, colours::White);

    QPushButton *const clearButton = design::commandButton(
        this, "Command2", QStringLiteral("Clear"), twips(1800, 1320, 1575, 375));

    setTabOrder(winningNumbersBox_, possibleNumbersBox_);
    setTabOrder(possibleNumbersBox_, calculateButton);
    setTabOrder(calculateButton, clearButton);
    winningNumbersBox_->setFocus();

    announcer_ = new Announcer(this);
    connect(calculateButton, &QPushButton::clicked, this, &OddsCalculator::calculate);
    connect(clearButton, &QPushButton::clicked, this, &OddsCalculator::clear);
}

void OddsCalculator::calculate()
{
    const std::optional<std::string> odds =
        OddsText(leadingValueOf(winningNumbersBox_), leadingValueOf(possibleNumbersBox_));
    if (!odds) {
        return;
    }
    runTime_.Beep();
    oddsBox_->setText(QString::fromStdString(*odds));
    // The odds appear where the focus is not: a screen reader is told them.
    announcer_->announce(oddsBox_->text().trimmed());
}

void OddsCalculator::clear()
{
    for (TextBox *const box : {winningNumbersBox_, possibleNumbersBox_, oddsBox_}) {
        box->setText({});
    }
}

} // namespace brelvane
