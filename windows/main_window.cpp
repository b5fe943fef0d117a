#include "main_window.h"

#include "about_window.h"
#include "box_value.h"
#include "design/colours.h"
#include "design/design.h"
#include "disclaimer_window.h"
#include "logic/clipboard_text.h"
#include "lucky_number_window.h"
#include "odds_calculator.h"
#include "platform/runtime.h"
#include "quick_help_window.h"
#include "stacking.h"
#include "textbox/text_box.h"
#include "widgets/announcer.h"
#include "widgets/ball_art.h"
#include "widgets/decoration.h"
#include "widgets/option_button.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace brelvane {
namespace {

using design::placed;
using design::twips;

constexpr QSize ClientTwips{7125, 5865};
constexpr QPoint OpeningTwips{1215, 795};
constexpr qreal WindowPoints = 8.25;
constexpr qreal InputPoints = 9.75;
constexpr qreal HintPoints = 6;
constexpr qreal HeadingPoints = 12;
// Pixels added between the letters of "From a total of" where a stand-in face draws it.
constexpr qreal FromATotalOfSpacing = 0.4;

// The result rows and their ball pictures, one row every 360 twips.
constexpr int RowLeft = 3480;
constexpr int RowTop = 360;
constexpr int RowPitch = 360;
constexpr int RowWidth = 3615;
constexpr int RowHeight = 330;
constexpr int PictureLeft = 3120;
// The two lines along the top edge run past the client area's right edge.
constexpr int LineEnd = 9240;

QFont inputFont()
{
    return design::font(design::ComicSansMS, InputPoints);
}

QFont hintFont()
{
    return design::font(design::MSSerif, HintPoints);
}

// A label in the inputs' font unless told otherwise.
QLabel *inputLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                   const QFont &font = inputFont())
{
    QLabel *const label = design::label(parent, name, caption, geometry);
    label->setFont(font);
    return label;
}

TextBox *inputBox(QWidget *parent, const char *name, const QRect &geometry,
                  const QString &accessibleName)
{
    TextBox *const box = placed(new TextBox(parent), name, geometry);
    box->setFont(inputFont());
    // What a screen reader speaks for the box, whose caption is a separate label.
    box->setAccessibleName(accessibleName);
    return box;
}

OptionButton *optionButton(QWidget *frame, const char *name, const QString &caption,
                           const QRect &geometry)
{
    auto *const option = placed(new OptionButton(caption, frame), name, geometry);
    option->setFont(inputFont());
    design::setBackColour(option, colours::FaceGrey);
    return option;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &title, const QRect &geometry,
                 const QString &accessibleName)
{
    auto *const created = placed(new QGroupBox(title, parent), name, geometry);
    created->setFont(inputFont());
    created->setAccessibleName(accessibleName);
    return created;
}

// A command button in the inputs' font.
QPushButton *inputButton(QWidget *parent, const char *name, const QString &caption,
                         const QRect &geometry)
{
    QPushButton *const button = design::commandButton(parent, name, caption, geometry);
    button->setFont(inputFont());
    return button;
}

void line(QWidget *parent, const char *name, int thicknessPixels, const QColor &colour)
{
    auto *const created = new Decoration(Decoration::Kind::Line, QStringLiteral("Line"), parent);
    created->setObjectName(QLatin1String(name));
    // Centred on the client area's top edge: only the lower half of its thickness shows.
    created->setGeometry(0, 0, design::px(LineEnd), (thicknessPixels + 1) / 2);
    design::setBackColour(created, colour);
}

// The games in the rows as a screen reader tells them: "Game 1: 5, 12, 23." for each row that
// holds one, or that there are none.
QString spokenGames(const std::array<TextBox *, ResultRowCount> &rows)
{
    QStringList games;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString row = rows[i]->text().simplified();
        if (!row.isEmpty()) {
            games << QStringLiteral("Game %1: %2.").arg(i + 1).arg(row);
        }
    }
    return games.isEmpty() ? QStringLiteral("No games were drawn.") : games.join(u' ');
}

// A drop-down menu of the bar, named for screen readers by its caption without the access letter.
QMenu *menu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *const created = bar->addMenu(caption);
    created->setObjectName(QLatin1String(name));
    created->setFont(bar->font());
    created->setAccessibleName(QString(caption).remove(u'&'));
    return created;
}

QAction *menuItem(QMenu *menu, const char *name, const QString &caption,
                  const QKeySequence &shortcut = {})
{
    QAction *const item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

void separator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

MainWindow::MainWindow(RunTime &runTime, QWidget *parent)
    : QMainWindow(parent)
    , runTime_(runTime)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brelvane"));
    giveProgramIconOnceShown(this);
    // Sizable with a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto *const client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAccessibleName(QStringLiteral("Brelvane"));
    client->setFont(design::font(design::ComicSansMS, WindowPoints));
    design::setBackColour(client, colours::FaceGrey);
    design::setForeColour(client, colours::Black);
    setCentralWidget(client);

    buildQuestions(client);
    buildDrawStyle(client);
    buildFavourite(client);
    buildCommands(client);
    buildResults(client);
    buildMenuBar();
    setDesignTabOrder();

    // The design's client area, with the menu bar above it.
    resize(design::px(ClientTwips) + QSize(0, menuBar()->sizeHint().height()));
    move(design::px(OpeningTwips));
    gamesBox_->setFocus();
}

bool MainWindow::event(QEvent *event)
{
    // Polished once, before it is first shown, when the window's controls are all made.
    if (event->type() == QEvent::Polish) {
        stackAsDesigned(this);
    }
    return QMainWindow::event(event);
}

// The left column: three questions, each with its box and the range it accepts.
void MainWindow::buildQuestions(QWidget *client)
{
    inputLabel(client, "Label1", QStringLiteral("Number of Games:"), twips(120, 120, 1695, 255));
    inputLabel(client, "Label2", QStringLiteral("Pick ??? Numbers:"), twips(120, 600, 1695, 255));
    // The stand-in's words end short of the cyan question marks that complete them, which the
    // design's face reaches; spaced out a little, they run up to them again. Spacing the whole
    // size out instead would push "Number of Games:" out of its label.
    inputLabel(client, "Label3", QStringLiteral("From a total of"), twips(120, 1080, 1935, 255),
               design::spacedOut(inputFont(), FromATotalOfSpacing));
    inputLabel(client, "Label11", QStringLiteral("Numbers:"), twips(120, 1320, 975, 255));
    // The hints lie over the ends of the labels they stand beside, and the cyan question marks
    // over the labels they complete.
    inputLabel(client, "Label4", QStringLiteral("(min1 / max 15)"), twips(480, 360, 855, 255),
               hintFont());
    inputLabel(client, "Label7", QStringLiteral("(min 3 / max 12)"), twips(120, 840, 975, 255),
               hintFont());
    inputLabel(client, "Label8", QStringLiteral("(min3 / max 80)"), twips(1080, 1440, 855, 255),
               hintFont());
    for (const auto &[name, geometry] : {std::pair{"Label5", twips(480, 600, 375, 255)},
                                         std::pair{"Label6", twips(1560, 1080, 375, 255)}}) {
        design::setForeColour(inputLabel(client, name, QStringLiteral(" ???"), geometry),
                              colours::Cyan);
    }

    // The boxes, made after the labels, lie above any they touch.
    gamesBox_ =
        inputBox(client, "Text1", twips(2040, 120, 975, 390), QStringLiteral("Number of Games"));
    gamesBox_->setAccessibleDescription(QStringLiteral("1 to 15"));
    picksBox_ = inputBox(client, "Text2", twips(2040, 600, 975, 390),
                         QStringLiteral("Pick how many Numbers"));
    picksBox_->setAccessibleDescription(QStringLiteral("3 to 12"));
    totalBox_ = inputBox(client, "Text3", twips(2040, 1200, 975, 390),
                         QStringLiteral("From a total of how many Numbers"));
    totalBox_->setAccessibleDescription(QStringLiteral("3 to 80"));
}

void MainWindow::buildDrawStyle(QWidget *client)
{
    QGroupBox *const drawStyle = frame(client, "Frame1", QStringLiteral(" Draw Style "),
                                       twips(120, 1680, 2895, 1695), QStringLiteral("Draw Style"));
    design::setBackColour(drawStyle, colours::FaceGrey);
    normalOption_ = optionButton(drawStyle, "Option1",
                                 QStringLiteral("Normal (each ball           drawn only once)"),
                                 twips(240, 360, 2535, 495));
    bonusOption_ = optionButton(drawStyle, "Option2",
                                QStringLiteral("Bonus / Powerball (last ball from new batch)"),
                                twips(240, 960, 2535, 615));
    // Whatever selects an option (a click, a key, a screen reader's action) toggles it. Of two
    // exclusive options one toggles whenever the choice changes: Bonus, on or off.
    connect(bonusOption_, &QAbstractButton::toggled, this, &MainWindow::applyDrawStyle);
}

void MainWindow::buildFavourite(QWidget *client)
{
    QGroupBox *const favourite =
        frame(client, "Frame2", QStringLiteral("Factor in Favourite Number ?"),
              twips(120, 3480, 2895, 1095), QStringLiteral("Factor in Favourite Number"));
    favouriteBox_ = inputBox(favourite, "Text19", twips(1560, 360, 975, 390),
                             QStringLiteral("Favourite Number"));
    favouriteYes_ =
        optionButton(favourite, "Option3", QStringLiteral("Yes"), twips(240, 360, 735, 270));
    favouriteNo_ =
        optionButton(favourite, "Option4", QStringLiteral("No"), twips(240, 720, 615, 270));
    favouriteLabel_ = design::label(favourite, "Label10", QStringLiteral("Enter Number"),
                                    twips(1440, 720, 1215, 255));
    // The frame's font is not the window's, which this label keeps.
    favouriteLabel_->setFont(client->font());
    favouriteLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Until Yes or No is chosen the favourite looks as No leaves it.
    design::setBackColour(favouriteBox_, colours::FaceGrey);
    design::setForeColour(favouriteLabel_, colours::DarkGrey);
    // Yes toggles whenever the answer changes; No chosen first leaves the colours as they are.
    connect(favouriteYes_, &QAbstractButton::toggled, this, &MainWindow::colourFavourite);
}

void MainWindow::buildCommands(QWidget *client)
{
    drawButton_ =
        inputButton(client, "Command1", QStringLiteral("Draw"), twips(120, 4680, 1815, 495));
    copyButton_ = inputButton(client, "Command3", QStringLiteral("Copy to Clipboard"),
                              twips(120, 5280, 2895, 495));
    clearButton_ =
        inputButton(client, "Command2", QStringLiteral("Clear"), twips(2040, 4680, 975, 495));
    connect(drawButton_, &QPushButton::clicked, this, &MainWindow::draw);
    connect(copyButton_, &QPushButton::clicked, this, &MainWindow::copyToClipboard);
    connect(clearButton_, &QPushButton::clicked, this, &MainWindow::clear);
}

// The right column: the heading, then the fifteen rows, each beside its numbered ball.
void MainWindow::buildResults(QWidget *client)
{
    design::setForeColour(inputLabel(client, "Label9", QStringLiteral("Results ..."),
                                     twips(3480, 0, 1095, 375),
                                     design::font(design::ComicSansMS, HeadingPoints)),
                          colours::Blue);

    for (std::size_t i = 0; i < rowBoxes_.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const int top = RowTop + RowPitch * (n - 1);
        const QByteArray name = QByteArray("Text") + QByteArray::number(n + 3);
        TextBox *const row =
            placed(new TextBox(client), name.constData(), twips(RowLeft, top, RowWidth, RowHeight));
        row->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        design::setBackColour(row, colours::White);
        design::setForeColour(row, colours::Blue);
        row->setAccessibleName(QStringLiteral("Result row %1").arg(n));
        rowBoxes_[i] = row;

        auto *const picture = new BallPicture(n, client);
        picture->setObjectName(QStringLiteral("Image%1").arg(n));
        picture->setGeometry(twips(PictureLeft, top, 285, 255));
    }

    // The design's spare box for the listing's scratch text; the listing keeps its own, so the
    // box stays hidden and empty.
    TextBox *const spare = placed(new TextBox(client), "Text20", twips(7200, 5520, 150, 225));
    spare->setFont(hintFont());
    spare->setVisible(false);

    line(client, "Line1", 3, colours::DarkGrey);
    line(client, "Line2", 1, colours::White);

    announcer_ = new Announcer(client);
}

void MainWindow::buildMenuBar()
{
    QMenuBar *const bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // The menus in the design's dialog face, as every other text of the window, not in the
    // desktop's menu font: the bar keeps its height and the window its size.
    bar->setFont(design::dialogFont());
    bar->setAccessibleName(QStringLiteral("Menu bar"));

    QMenu *const file = menu(bar, "F", QStringLiteral("&File"));
    QAction *const copyItem = menuItem(file, "clip", QStringLiteral("&Copy to Clipboard"));
    QAction *const luckyNumberItem = menuItem(file, "luk", QStringLiteral("Today's &Lucky No."));
    separator(file, "s1");
    QAction *const exitItem = menuItem(file, "ex", QStringLiteral("E&xit"));

    QMenu *const listNumbers = menu(bar, "linu", QStringLiteral("&List Numbers"));
    auto *const listOrder = new QActionGroup(this);
    inOrderDrawn_ = menuItem(listNumbers, "iod", QStringLiteral("In Order Drawn"));
    lowestToHighest_ = menuItem(listNumbers, "lohi", QStringLiteral("From lowest to highest"));
    for (QAction *const order : {inOrderDrawn_, lowestToHighest_}) {
        order->setCheckable(true);
        listOrder->addAction(order);
    }
    inOrderDrawn_->setChecked(true);

    QAction *const calculatorItem = bar->addAction(QStringLiteral("&Probability Calculator"));
    calculatorItem->setObjectName(QStringLiteral("prob"));

    QMenu *const help = menu(bar, "help", QStringLiteral("&Help"));
    QAction *const quickHelpItem =
        menuItem(help, "qwelp", QStringLiteral("&Quick Help"), Qt::Key_F1);
    separator(help, "s3");
    QAction *const aboutItem = menuItem(help, "abuot", QStringLiteral("About"), Qt::Key_F2);
    separator(help, "s2");
    QAction *const disclaimerItem = menuItem(help, "dis", QStringLiteral("Disclaimer"), Qt::Key_F5);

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

void MainWindow::setDesignTabOrder()
{
    const std::array<QWidget *, 11> order{gamesBox_,    picksBox_,     totalBox_,    normalOption_,
                                          bonusOption_, favouriteYes_, favouriteNo_, favouriteBox_,
                                          drawButton_,  copyButton_,   clearButton_};
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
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
            Window window(arguments..., this);
            runTime_.ShowModal(window);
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
