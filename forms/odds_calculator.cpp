#include "odds_calculator.h"

#include "box_value.h"
#include "design/colours.h"
#include "logic/odds.h"
#include "platform/runtime.h"
#include "textbox/text_box.h"
#include "widgets/announcer.h"
#include "window_design.h"

#include <QPushButton>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

// The design's opening odds, for 6 from 44: two blanks before the count, where a computed one
// has the one of NumberText, so that a Calculate on the opening entries visibly replaces it.
const QString OpeningCount = u"  7059052"_s;

} // namespace

// The window's controls, a row each, as the design gives them; their texts are the
// window's own, translated in its context.
struct OddsCalculator::Rows
{
    using Kind = ControlKind;
    static constexpr design::Face Entry{design::ComicSansMS, 11.25, true};
    // The first two rows read as one sentence with the entry boxes inside it; the boxes and
    // buttons, made after the labels, lie above the parts of them they cover. Only the
    // commands write the result box, but its text can be selected and copied.
    // clang-format off
    static constexpr ControlDesign Controls[]{
        {.name = "Label1", .kind = Kind::Label,
         .caption = QT_TR_NOOP("The probability of selecting the"),
         .twips = {120, 240, 3615, 375}, .tab = 0},
        {.name = "Label2", .kind = Kind::Label, .caption = QT_TR_NOOP("winning lotto numbers"),
         .twips = {4200, 240, 2415, 375}, .tab = 2},
        {.name = "Label3", .kind = Kind::Label,
         //: The entry for the total stands over the run of blanks: end the words before it
         //: where "of" ends, and begin the words after it where "possible" begins.
         .caption = QT_TR_NOOP("in any order from a total of        possible numbers is"),
         .twips = {480, 720, 5775, 375}, .tab = 3},
        {.name = "Label4", .kind = Kind::Label,
         .caption = QT_TR_NOOP("Edit the blue text fields, then press calculate to view results"),
         .twips = {120, 1800, 3615, 255}, .face = {design::MSSerif, 6.75}, .tab = 7},
        {.name = "Text1", .kind = Kind::TextBox, .caption = "6", .twips = {3720, 240, 375, 435},
         .face = Entry, .tab = 1, .spokenName = QT_TR_NOOP("Winning numbers"),
         .traits = Trait::Number},
        {.name = "Text2", .kind = Kind::TextBox, .caption = "44", .twips = {3600, 720, 375, 435},
         .face = Entry, .tab = 4, .spokenName = QT_TR_NOOP("Total of possible numbers"),
         .traits = Trait::Number},
        {.name = "Command1", .kind = Kind::CommandButton, .caption = QT_TR_NOOP("Calculate"),
         .twips = {120, 1320, 1575, 375}, .back = colours::FaceGrey, .tab = 5},
        {.name = "Text3", .kind = Kind::TextBox,
         .twips = {3480, 1320, 3135, 465}, .back = colours::White, .tab = 6,
         .spokenName = QT_TR_NOOP("Odds"),
         .traits = Trait::Centred | Trait::Locked | Trait::NoTabStop},
        {.name = "Command2", .kind = Kind::CommandButton, .caption = QT_TR_NOOP("Clear"),
         .twips = {1800, 1320, 1575, 375}, .tab = 8},
    };
    // clang-format on
};

const WindowDesign OddsCalculator::Design{
    .name = "Form6",
    .caption = QT_TR_NOOP("Probability Calculator"),
    .clientTwips = {6735, 1995},
    .openingTwips = {1380, 2460},
    .titleBar = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
    .face = {design::ComicSansMS, 12},
    .controls = Rows::Controls,
};

OddsCalculator::OddsCalculator(RunTime &runTime, QWidget *parent)
    : DesignDialog(parent)
    , runTime_(runTime)
{
    const BuiltControls built =
        buildWindow(this, this, Design, checked<OddsCalculator>(Rows::Controls));
    winningNumbersBox_ = built.get(kept<TextBox>(Rows::Controls, "Text1"));
    possibleNumbersBox_ = built.get(kept<TextBox>(Rows::Controls, "Text2"));
    auto *const calculateButton = built.get(kept<QPushButton>(Rows::Controls, "Command1"));
    oddsBox_ = built.get(kept<TextBox>(Rows::Controls, "Text3"));
    auto *const clearButton = built.get(kept<QPushButton>(Rows::Controls, "Command2"));

    showOdds(OpeningCount);
    announcer_ = new Announcer(this);
    connect(calculateButton, &QPushButton::clicked, this, &OddsCalculator::calculate);
    connect(clearButton, &QPushButton::clicked, this, &OddsCalculator::clear);
}

void OddsCalculator::calculate()
{
    const std::optional<std::string> odds =
        OddsCount(leadingValueOf(winningNumbersBox_), leadingValueOf(possibleNumbersBox_));
    if (!odds) {
        return;
    }
    runTime_.Beep();
    showOdds(QString::fromStdString(*odds));
    // The odds appear where the focus is not: a screen reader is told them.
    announcer_->announce(oddsBox_->text().trimmed());
}

// The result box finishes the window's sentence for a person, in their language; the count
// itself is written as everywhere, without separators and with the full stop. The blanks that
// lead it stay in front of the whole text, where the design has them.
void OddsCalculator::showOdds(const QString &count)
{
    const qsizetype blanks = count.size() - QStringView(count).trimmed().size();
    //: The odds that end the sentence "... possible numbers is"; %1 is the count, 7059052.
    oddsBox_->setText(count.first(blanks) + tr("%1 to one").arg(count.sliced(blanks)));
}

void OddsCalculator::clear()
{
    for (TextBox *const box : {winningNumbersBox_, possibleNumbersBox_, oddsBox_}) {
        box->setText({});
    }
}

} // namespace brelvane
