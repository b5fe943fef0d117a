#include "main_window.h"

#include "about_window.h"
#include "box_value.h"
#include "design/colours.h"
#include "design/design.h"
#include "disclaimer_window.h"
#include "logic/clipboard_text.h"
#include "logic/draw_limits.h"
#include "lucky_number_window.h"
#include "menu_design.h"
#include "odds_calculator.h"
#include "platform/runtime.h"
#include "quick_help_window.h"
#include "textbox/text_box.h"
#include "widgets/announcer.h"
#include "widgets/option_button.h"
#include "window_design.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <memory>

namespace brelvane {
namespace {

using colours::Blue;
using colours::Cyan;
using colours::DarkGrey;
using colours::FaceGrey;
using colours::White;
using Kind = ControlKind;

constexpr design::Face Input{design::ComicSansMS, 9.75};
constexpr design::Face Hint{design::MSSerif, 6};
constexpr design::Face Heading{design::ComicSansMS, 12};
// The stand-in's words end short of the cyan question marks that complete them, which the
// design's face reaches; spaced out a little, they run up to them again. Spacing the whole size
// out instead would push "Number of Games:" out of its label.
constexpr design::Face FromATotalOf{design::ComicSansMS, 9.75, false, 0.4};

// The games in the rows as a screen reader tells them: "Game 1: 5, 12, 23." for each row that
// holds one, or that there are none.
QString spokenGames(const std::array<TextBox *, ResultRowCount> &rows)
{
    QStringList games;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString row = rows[i]->text().simplified();
        if (!row.isEmpty()) {
            games << MainWindow::tr("Game %1: %2.").arg(i + 1).arg(row);
        }
    }
    return games.isEmpty() ? MainWindow::tr("No games were drawn.") : games.join(u' ');
}

} // namespace

// The window's controls, a row each, as the design gives them; their texts are the
// window's own, translated in its context.
// The left column reads as three questions with their boxes and the ranges they accept: the
// hints lie over the ends of the labels they stand beside, the cyan question marks over the
// labels they complete, and the boxes above any label they touch. The right column holds the
// heading, then the fifteen rows, each beside its numbered ball.
struct MainWindow::Rows
{
    // clang-format off
    static constexpr ControlDesign Controls[]{
        {.name = "Label1", .kind = Kind::Label, .caption = QT_TR_NOOP("Number of Games:"),
         .twips = {120, 120, 1695, 255}, .face = Input, .tab = 0},
        //: Cyan question marks are laid over these: begin them where "Pick " ends, with
        //: blanks before them if need be.
        {.name = "Label2", .kind = Kind::Label, .caption = QT_TR_NOOP("Pick ??? Numbers:"),
         .twips = {120, 600, 1695, 255}, .face = Input, .tab = 12},
        //: Cyan question marks follow it directly, then "Numbers:" on the line below: end
        //: it where the English ends, with blanks between its words if need be.
        {.name = "Label3", .kind = Kind::Label, .caption = QT_TR_NOOP("From a total of"),
         .twips = {120, 1080, 1935, 255}, .face = FromATotalOf, .tab = 13},
        {.name = "Label11", .kind = Kind::Label, .caption = QT_TR_NOOP("Numbers:"),
         .twips = {120, 1320, 975, 255}, .face = Input, .tab = 38},
        {.name = "Label4", .kind = Kind::Label, .caption = QT_TR_NOOP("(min1 / max 15)"),
         .twips = {480, 360, 855, 255}, .face = Hint, .tab = 14},
        {.name = "Label7", .kind = Kind::Label, .caption = QT_TR_NOOP("(min 3 / max 12)"),
         .twips = {120, 840, 975, 255}, .face = Hint, .tab = 17},
        {.name = "Label8", .kind = Kind::Label, .caption = QT_TR_NOOP("(min3 / max 80)"),
         .twips = {1080, 1440, 855, 255}, .face = Hint, .tab = 18},
        {.name = "Label5", .kind = Kind::Label, .caption = QT_TR_NOOP(" ???"),
         .twips = {480, 600, 375, 255}, .face = Input, .fore = Cyan, .tab = 15},
        {.name = "Label6", .kind = Kind::Label, .caption = QT_TR_NOOP(" ???"),
         .twips = {1560, 1080, 375, 255}, .face = Input, .fore = Cyan, .tab = 16},
        {.name = "Text1", .kind = Kind::TextBox, .twips = {2040, 120, 975, 390}, .face = Input,
         .tab = 1, .spokenName = QT_TR_NOOP("Number of Games"),
         .accepts = AcceptedRange{limits::MinGames, limits::MaxGames},
         .traits = Trait::Number},
        {.name = "Text2", .kind = Kind::TextBox, .twips = {2040, 600, 975, 390}, .face = Input,
         .tab = 2, .spokenName = QT_TR_NOOP("Pick how many Numbers"),
         .accepts = AcceptedRange{limits::MinPicks, limits::MaxPicks},
         .traits = Trait::Number},
        {.name = "Text3", .kind = Kind::TextBox, .twips = {2040, 1200, 975, 390}, .face = Input,
         .tab = 3, .spokenName = QT_TR_NOOP("From a total of how many Numbers"),
         .accepts = AcceptedRange{limits::MinTotal, limits::MaxTotal},
         .traits = Trait::Number},
        {.name = "Frame1", .kind = Kind::Frame, .caption = QT_TR_NOOP(" Draw Style "),
         .twips = {120, 1680, 2895, 1695}, .face = Input, .back = FaceGrey, .tab = 19,
         .spokenName = QT_TR_NOOP("Draw Style")},
        {.name = "Option1", .kind = Kind::OptionButton,
         //: The run of blanks breaks the line: two lines in all.
         .caption = QT_TR_NOOP("Normal (each ball           drawn only once)"),
         .twips = {240, 360, 2535, 495}, .face = Input, .back = FaceGrey, .tab = 4,
         .frame = "Frame1"},
        {.name = "Option2", .kind = Kind::OptionButton,
         .caption = QT_TR_NOOP("Bonus / Powerball (last ball from new batch)"),
         .twips = {240, 960, 2535, 615}, .face = Input, .back = FaceGrey, .tab = 5,
         .frame = "Frame1"},
        {.name = "Frame2", .kind = Kind::Frame,
         .caption = QT_TR_NOOP("Factor in Favourite Number ?"),
         .twips = {120, 3480, 2895, 1095}, .face = Input, .tab = 36,
         .spokenName = QT_TR_NOOP("Factor in Favourite Number")},
        // Until Yes or No is chosen the favourite looks as No leaves it.
        {.name = "Text19", .kind = Kind::TextBox, .twips = {1560, 360, 975, 390}, .face = Input,
         .back = FaceGrey, .tab = 8, .spokenName = QT_TR_NOOP("Favourite Number"),
         .traits = Trait::Number, .frame = "Frame2"},
        {.name = "Option3", .kind = Kind::OptionButton, .caption = QT_TR_NOOP("Yes"),
         .twips = {240, 360, 735, 270}, .face = Input, .back = FaceGrey, .tab = 6,
         .frame = "Frame2"},
        {.name = "Option4", .kind = Kind::OptionButton, .caption = QT_TR_NOOP("No"),
         .twips = {240, 720, 615, 270}, .face = Input, .back = FaceGrey, .tab = 7,
         .frame = "Frame2"},
        {.name = "Label10", .kind = Kind::Label, .caption = QT_TR_NOOP("Enter Number"),
         .twips = {1440, 720, 1215, 255}, .fore = DarkGrey, .tab = 37, .traits = Trait::Centred,
         .frame = "Frame2"},
        {.name = "Command1", .kind = Kind::CommandButton, .caption = QT_TR_NOOP("Draw"),
         .twips = {120, 4680, 1815, 495}, .face = Input, .tab = 9},
        {.name = "Command3", .kind = Kind::CommandButton,
         .caption = QT_TR_NOOP("Copy to Clipboard"),
         .twips = {120, 5280, 2895, 495}, .face = Input, .tab = 10},
        {.name = "Command2", .kind = Kind::CommandButton, .caption = QT_TR_NOOP("Clear"),
         .twips = {2040, 4680, 975, 495}, .face = Input, .tab = 11},
        {.name = "Label9", .kind = Kind::Label, .caption = QT_TR_NOOP("Results ..."),
         .twips = {3480, 0, 1095, 375}, .face = Heading, .fore = Blue, .tab = 20},
        {.name = "Text4", .kind = Kind::TextBox, .twips = {3480, 360, 3615, 330}, .fore = Blue,
         .back = White, .tab = 21, .spokenName = QT_TR_NOOP("Result row %1"),
         .traits = Trait::NoTabStop | Trait::LeftToRight, .count = ResultRowCount,
         .pitchTwips = 360},
        {.name = "Image1", .kind = Kind::Ball, .twips = {3120, 360, 285, 255},
         .count = ResultRowCount, .pitchTwips = 360},
        // The design's spare box for the listing's scratch text; the listing keeps its own, so
        // the box stays hidden and empty.
        {.name = "Text20", .kind = Kind::TextBox, .twips = {7200, 5520, 150, 225}, .face = Hint,
         .tab = 39, .traits = Trait::Hidden},
        // Along the top edge, past the client area's right edge; the thinner over the thicker.
        {.name = "Line1", .kind = Kind::Line, .twips = {0, 0, 9240, 45}, .back = DarkGrey},
        {.name = "Line2", .kind = Kind::Line, .twips = {0, 0, 9240, 15}, .back = White},
    };
    // clang-format on
};

const WindowDesign MainWindow::Design{
    .name = "Form1",
    .caption = QT_TR_NOOP("Brelvane"),
    .clientTwips = {7125, 5865},
    .openingTwips = {1215, 795},
    // Sizable with a minimise box and no maximise box.
    .titleBar = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
    .face = {design::ComicSansMS, 8.25},
    .back = FaceGrey,
    .fore = colours::Black,
    .controls = Rows::Controls,
};

MainWindow::MainWindow(RunTime &runTime, QWidget *parent)
    : QMainWindow(parent)
    , runTime_(runTime)
{
    auto *const client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    buildMenuBar();
    buildControls(client);
    client->setAccessibleName(windowTitle());
    announcer_ = new Announcer(client);
}

void MainWindow::buildControls(QWidget *client)
{
    const BuiltControls built =
        buildWindow(this, client, Design, checked<MainWindow>(Rows::Controls));
    gamesBox_ = built.get(kept<TextBox>(Rows::Controls, "Text1"));
    picksBox_ = built.get(kept<TextBox>(Rows::Controls, "Text2"));
    totalBox_ = built.get(kept<TextBox>(Rows::Controls, "Text3"));
    normalOption_ = built.get(kept<OptionButton>(Rows::Controls, "Option1"));
    bonusOption_ = built.get(kept<OptionButton>(Rows::Controls, "Option2"));
    favouriteBox_ = built.get(kept<TextBox>(Rows::Controls, "Text19"));
    favouriteYes_ = built.get(kept<OptionButton>(Rows::Controls, "Option3"));
    favouriteNo_ = built.get(kept<OptionButton>(Rows::Controls, "Option4"));
    favouriteLabel_ = built.get(kept<QLabel>(Rows::Controls, "Label10"));
    auto *const drawButton = built.get(kept<QPushButton>(Rows::Controls, "Command1"));
    auto *const copyButton = built.get(kept<QPushButton>(Rows::Controls, "Command3"));
    auto *const clearButton = built.get(kept<QPushButton>(Rows::Controls, "Command2"));
    for (std::size_t row = 0; row < rowBoxes_.size(); ++row) {
        rowBoxes_[row] = built.get(kept<TextBox>(Rows::Controls, "Text4"), static_cast<int>(row));
    }

    connect(drawButton, &QPushButton::clicked, this, &MainWindow::draw);
    connect(copyButton, &QPushButton::clicked, this, &MainWindow::copyToClipboard);
    connect(clearButton, &QPushButton::clicked, this, &MainWindow::clear);
    // Whatever selects an option (a click, a key, a screen reader's action) toggles it. Of two
    // exclusive options one toggles whenever the choice changes: Bonus, on or off; Yes, which
    // No chosen first leaves as it is, colours and all.
    connect(bonusOption_, &QAbstractButton::toggled, this, &MainWindow::applyDrawStyle);
    connect(favouriteYes_, &QAbstractButton::toggled, this, &MainWindow::colourFavourite);
}

void MainWindow::buildMenuBar()
{
    QMenuBar *const bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setAccessibleName(tr("Menu bar"));

    using Menu = MenuDesign::Kind;
    using Mark = MenuDesign::Mark;
    // clang-format off
    static constexpr MenuDesign entries[]{
        {.name = "F", .kind = Menu::Menu, .caption = QT_TR_NOOP("&File")},
        {.name = "clip", .kind = Menu::Item, .caption = QT_TR_NOOP("&Copy to Clipboard")},
        {.name = "luk", .kind = Menu::Item, .caption = QT_TR_NOOP("Today's &Lucky No.")},
        {.name = "s1", .kind = Menu::Separator},
        {.name = "ex", .kind = Menu::Item, .caption = QT_TR_NOOP("E&xit")},
        {.name = "linu", .kind = Menu::Menu, .caption = QT_TR_NOOP("&List Numbers")},
        {.name = "iod", .kind = Menu::Item, .caption = QT_TR_NOOP("In Order Drawn"),
         .mark = Mark::On},
        {.name = "lohi", .kind = Menu::Item, .caption = QT_TR_NOOP("From lowest to highest"),
         .mark = Mark::Off},
        {.name = "prob", .kind = Menu::Command, .caption = QT_TR_NOOP("&Probability Calculator")},
        {.name = "help", .kind = Menu::Menu, .caption = QT_TR_NOOP("&Help")},
        {.name = "qwelp", .kind = Menu::Item, .caption = QT_TR_NOOP("&Quick Help"),
         .shortcut = Qt::Key_F1},
        {.name = "s3", .kind = Menu::Separator},
        {.name = "abuot", .kind = Menu::Item, .caption = QT_TR_NOOP("About"),
         .shortcut = Qt::Key_F2},
        {.name = "s2", .kind = Menu::Separator},
        {.name = "dis", .kind = Menu::Item, .caption = QT_TR_NOOP("Disclaimer"),
         .shortcut = Qt::Key_F5},
    };
    // clang-format on
    const BuiltMenu built = brelvane::buildMenuBar(bar, checkedMenu(entries));
    auto *const copyItem = built.get(keptAction(entries, "clip"));
    auto *const luckyNumberItem = built.get(keptAction(entries, "luk"));
    auto *const exitItem = built.get(keptAction(entries, "ex"));
    inOrderDrawn_ = built.get(keptAction(entries, "iod"));
    lowestToHighest_ = built.get(keptAction(entries, "lohi"));
    auto *const calculatorItem = built.get(keptAction(entries, "prob"));
    auto *const quickHelpItem = built.get(keptAction(entries, "qwelp"));
    auto *const aboutItem = built.get(keptAction(entries, "abuot"));
    auto *const disclaimerItem = built.get(keptAction(entries, "dis"));

    // The two listing orders carry one check mark between them.
    auto *const listOrder = new QActionGroup(this);
    listOrder->addAction(inOrderDrawn_);
    listOrder->addAction(lowestToHighest_);

    connect(copyItem, &QAction::triggered, this, &MainWindow::copyToClipboard);
    connect(exitItem, &QAction::triggered, this, [this] { runTime_.EndProgram(); });
    connect(luckyNumberItem, &QAction::triggered, this,
            [this] { openWindow<LuckyNumberWindow>(runTime_); });
    connect(calculatorItem, &QAction::triggered, this,
            [this] { openWindow<OddsCalculator>(runTime_); });
    connect(quickHelpItem, &QAction::triggered, this, [this] { openWindow<QuickHelpWindow>(); });
    connect(aboutItem, &QAction::triggered, this, [this] { openWindow<AboutWindow>(); });
    connect(disclaimerItem, &QAction::triggered, this, [this] { openWindow<DisclaimerWindow>(); });
}

template <typename Window, typename... Arguments>
void MainWindow::openWindow(Arguments &...arguments)
{
    // The command returns at once and the window opens after it, so whoever gave the command (a
    // screen reader invoking the menu item, say) is not held until the window closes. While one
    // window is open, a second command given before it opened is dropped, as a click would be.
    QMetaObject::invokeMethod(
        this,
        [this, &arguments...] {
            if (QApplication::activeModalWidget() != nullptr) {
                return;
            }
            runTime_.ShowModal(std::make_unique<Window>(arguments..., this));
        },
        Qt::QueuedConnection);
}

DrawRequest MainWindow::readRequest() const
{
    const FavouriteChoice choice = favouriteYes_->isChecked()  ? FavouriteChoice::Yes
                                   : favouriteNo_->isChecked() ? FavouriteChoice::No
                                                               : FavouriteChoice::Unchosen;
    const DrawStyle style = bonusOption_->isChecked() ? DrawStyle::Bonus : DrawStyle::Normal;
    const ListOrder marked =
        lowestToHighest_->isChecked() ? ListOrder::LowestToHighest : ListOrder::InOrderDrawn;
    return {leadingValueOf(gamesBox_),
            leadingValueOf(picksBox_),
            leadingValueOf(totalBox_),
            style,
            choice,
            leadingValueOf(favouriteBox_),
            ListOrderFor(style, marked)};
}

void MainWindow::draw()
{
    runTime_.Beep();
    const ResultRows rows = Draw(readRequest(), runTime_.Random(), runTime_.TimeOfDaySeconds());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rowBoxes_[i]->setText(QString::fromStdString(rows[i]));
    }
    // The rows are no tab stops: a screen reader is told the games as they now stand.
    announcer_->announce(spokenGames(rowBoxes_));
}

void MainWindow::clear()
{
    runTime_.Beep();
    for (TextBox *const box : {gamesBox_, picksBox_, totalBox_}) {
        box->setText({});
    }
    for (TextBox *const row : rowBoxes_) {
        row->setText({});
    }
    favouriteBox_->setText({});
}

void MainWindow::copyToClipboard()
{
    runTime_.ClearClipboard();
    ResultRows rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = rowBoxes_[i]->text().toStdString();
    }
    if (const std::optional<std::string> text = ClipboardText(leadingValueOf(gamesBox_), rows)) {
        runTime_.SetClipboardText(QString::fromStdString(*text));
    }
}

// Bonus lists every game in the order drawn: it moves the mark there and makes lowest to
// highest unavailable until Normal is chosen again, which leaves the mark where it is.
void MainWindow::applyDrawStyle()
{
    const bool bonus = bonusOption_->isChecked();
    if (bonus) {
        inOrderDrawn_->setChecked(true);
    }
    lowestToHighest_->setEnabled(!bonus);
}

void MainWindow::colourFavourite()
{
    const bool yes = favouriteYes_->isChecked();
    design::setBackColour(favouriteBox_, yes ? colours::Cyan : colours::FaceGrey);
    design::setForeColour(favouriteLabel_, yes ? colours::Black : colours::DarkGrey);
}

} // namespace brelvane
