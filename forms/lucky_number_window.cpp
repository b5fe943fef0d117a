#include "lucky_number_window.h"

#include "design/colours.h"
#include "design/design.h"
#include "logic/lucky_number.h"
#include "platform/runtime.h"
#include "window_design.h"

#include <QLabel>

namespace brelvane {

// The window's controls, a row each, as the design gives them; their texts are the
// window's own, translated in its context.
struct LuckyNumberWindow::Rows
{
    using Kind = ControlKind;
    // clang-format off
    static constexpr ControlDesign Controls[]{
        {.name = "Label1", .kind = Kind::Label,
         .caption = QT_TR_NOOP("Your Lucky Number for the day is"),
         .twips = {120, 120, 2175, 615}, .face = {design::MSSerif, 12}, .tab = 1,
         .traits = Trait::Centred},
        {.name = "Label2", .kind = Kind::Label, .twips = {120, 720, 2175, 495},
         .face = {design::MSSansSerif, 18, true}, .fore = colours::Blue, .tab = 2,
         .traits = Trait::Centred},
        {.name = "Command1", .kind = Kind::CommandButton, .caption = QT_TR_NOOP("OK"),
         .twips = {480, 1200, 1455, 495}, .tab = 0, .traits = Trait::ClosesWindow},
    };
    // clang-format on
};

const WindowDesign LuckyNumberWindow::Design{
    .name = "Form2",
    .caption = QT_TR_NOOP("Today's Lucky No."),
    .clientTwips = {2400, 1785},
    .openingTwips = {3555, 2655},
    .titleBar = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint,
    .face = design::DialogFace,
    .controls = Rows::Controls,
};

LuckyNumberWindow::LuckyNumberWindow(RunTime &runTime, QWidget *parent)
    : DesignDialog(parent)
{
    const BuiltControls built =
        buildWindow(this, this, Design, checked<LuckyNumberWindow>(Rows::Controls));
    auto *const caption = built.get(kept<QLabel>(Rows::Controls, "Label1"));
    auto *const number = built.get(kept<QLabel>(Rows::Controls, "Label2"));

    // Drawn while the window is built, so the number is in place before it is first painted.
    number->setText(
        QString::fromStdString(LuckyNumberText(runTime.Random(), runTime.TodaysDate())));
    design::setSpokenName(number, number->text());
    // A screen reader reads the sentence whole, with its number: the number alone is too short
    // a label for it to read when the window opens.
    caption->setAccessibleName(caption->text() + u' ' + number->text().trimmed() + u'.');
}

} // namespace brelvane
