#include "form1.h"

#include "ball_art.h"
#include "design.h"
#include "form2.h"
#include "form3.h"
#include "form5.h"
#include "form6.h"
#include "form8.h"
#include "logic/clipboard_text.h"
#include "logic/number_text.h"
#include "option_button.h"
#include "platform/palette.h"
#include "platform/runtime.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace brelvane {
namespace {

using design::Font;
using design::Placed;
using design::Twips;

constexpr int ClientWidth = 7125;
constexpr int ClientHeight = 5865;
constexpr int OpeningLeft = 1215;
constexpr int OpeningTop = 795;
constexpr qreal WindowPoints = 8.25;
constexpr qreal InputPoints = 9.75;
constexpr qreal HintPoints = 6;
constexpr qreal HeadingPoints = 12;
constexpr int RowLeft = 3480;
constexpr int RowTop = 360;
constexpr int RowPitch = 360;
constexpr int ImageLeft = 3120;

const QColor WindowGrey{192, 192, 192};
const QColor Cyan{0, 255, 255};
const QColor Blue{0, 0, 255};
const QColor LineGrey{128, 128, 128};
const QColor Black{0, 0, 0};
const QColor White{255, 255, 255};

QFont InputFont()
{
    return Font(design::ComicSansMS, InputPoints);
}

// A label of the left column, in the inputs' font unless told otherwise.
QLabel *InputLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                   const QFont &font = InputFont())
{
    QLabel *const label = design::Label(parent, name, caption, geometry);
    label->setFont(font);
    return label;
}

QPushButton *CommandButton(QWidget *parent, const char *name, const QString &caption,
                           const QRect &geometry)
{
    QPushButton *const button = design::CommandButton(parent, name, caption, geometry);
    button->setFont(InputFont());
    return button;
}

QLineEdit *InputBox(QWidget *parent, const char *name, const QRect &geometry)
{
    QLineEdit *const box = design::TextBox(parent, name, geometry);
    box->setFont(InputFont());
    return box;
}

QWidget *Line(QWidget *parent, const char *name, int thicknessPixels, const QColor &colour)
{
    auto *const line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    // Centred on the client area's top edge: only the lower half of its thickness shows.
    line->setGeometry(0, 0, design::Px(9240), (thicknessPixels + 1) / 2);
    design::SetBackColour(line, colour);
    return line;
}

QAction *MenuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *const item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

void Separator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

Form1::Form1(RunTime &runTime, QWidget *parent)
    : QMainWindow(parent)
    , runTime_(runTime)
    , client_(new QWidget(this))
    , frame1_(new QGroupBox(QStringLiteral(" Draw Style "), client_))
    , frame2_(new QGroupBox(QStringLiteral("Factor in Favourite Number ?"), client_))
    , text1_(InputBox(client_, "Text1", Twips(2040, 120, 975, 390)))
    , text2_(InputBox(client_, "Text2", Twips(2040, 600, 975, 390)))
    , text3_(InputBox(client_, "Text3", Twips(2040, 1200, 975, 390)))
    , text19_(InputBox(frame2_, "Text19", Twips(1560, 360, 975, 390)))
    , text20_(design::TextBox(client_, "Text20", Twips(7200, 5520, 150, 225)))
    , option1_(
          new OptionButton(QStringLiteral("Normal (each ball           drawn only once)"), frame1_))
    , option2_(
          new OptionButton(QStringLiteral("Bonus / Powerball (last ball from new batch)"), frame1_))
    , option3_(new OptionButton(QStringLiteral("Yes"), frame2_))
    , option4_(new OptionButton(QStringLiteral("No"), frame2_))
    , label10_(design::Label(frame2_, "Label10", QStringLiteral("Enter Number"),
                             Twips(1440, 720, 1215, 255)))
    , iod_(new QAction(QStringLiteral("In Order Drawn"), this))
    , lohi_(new QAction(QStringLiteral("From lowest to highest"), this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brelvane"));
    setWindowIcon(ProgramIcon());
    // Sizable with a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    client_->setObjectName(QStringLiteral("client"));
    client_->setFont(Font(design::ComicSansMS, WindowPoints));
    design::SetBackColour(client_, WindowGrey);
    design::SetForeColour(client_, Black);
    setCentralWidget(client_);

    BuildControls();
    BuildMenuBar();
    SetTabOrder();

    resize(design::Px(ClientWidth), design::Px(ClientHeight) + menuBar()->sizeHint().height());
    move(design::TwipsPoint(OpeningLeft, OpeningTop));
    text1_->setFocus();
}

void Form1::BuildControls()
{
    const QFont hintFont = Font(design::MSSerif, HintPoints);

    InputLabel(client_, "Label1", QStringLiteral("Number of Games:"), Twips(120, 120, 1695, 255));

    Placed(frame1_, "Frame1", Twips(120, 1680, 2895, 1695))->setFont(InputFont());
    design::SetBackColour(frame1_, WindowGrey);
    Placed(option1_, "Option1", Twips(240, 360, 2535, 495))->setFont(InputFont());
    Placed(option2_, "Option2", Twips(240, 960, 2535, 615))->setFont(InputFont());

    Placed(frame2_, "Frame2", Twips(120, 3480, 2895, 1095))->setFont(InputFont());
    Placed(option3_, "Option3", Twips(240, 360, 735, 270))->setFont(InputFont());
    Placed(option4_, "Option4", Twips(240, 720, 615, 270))->setFont(InputFont());
    for (QRadioButton *const option : {option1_, option2_, option3_, option4_}) {
        design::SetBackColour(option, WindowGrey);
    }
    // What a screen reader speaks for the boxes, whose captions are separate labels.
    text1_->setAccessibleName(QStringLiteral("Number of Games"));
    text1_->setAccessibleDescription(QStringLiteral("1 to 15"));
    text2_->setAccessibleName(QStringLiteral("Pick how many Numbers"));
    text2_->setAccessibleDescription(QStringLiteral("3 to 12"));
    text3_->setAccessibleName(QStringLiteral("From a total of how many Numbers"));
    text3_->setAccessibleDescription(QStringLiteral("3 to 80"));
    text19_->setAccessibleName(QStringLiteral("Favourite Number"));
    frame1_->setAccessibleName(QStringLiteral("Draw Style"));
    frame2_->setAccessibleName(QStringLiteral("Factor in Favourite Number"));

    OptionButton::MakePair(option1_, option2_);
    OptionButton::MakePair(option3_, option4_);
    design::SetBackColour(text19_, PaletteColour(7));
    // The frame's font is not the window's, which this label keeps.
    label10_->setFont(client_->font());
    label10_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    design::SetForeColour(label10_, PaletteColour(8));

    auto *const command1 =
        CommandButton(client_, "Command1", QStringLiteral("Draw"), Twips(120, 4680, 1815, 495));
    auto *const command3 = CommandButton(client_, "Command3", QStringLiteral("Copy to Clipboard"),
                                         Twips(120, 5280, 2895, 495));
    auto *const command2 =
        CommandButton(client_, "Command2", QStringLiteral("Clear"), Twips(2040, 4680, 975, 495));

    InputLabel(client_, "Label2", QStringLiteral("Pick ??? Numbers:"), Twips(120, 600, 1695, 255));
    InputLabel(client_, "Label3", QStringLiteral("From a total of"), Twips(120, 1080, 1935, 255));
    InputLabel(client_, "Label4", QStringLiteral("(min1 / max 15)"), Twips(480, 360, 855, 255),
               hintFont);
    auto *const label5 =
        InputLabel(client_, "Label5", QStringLiteral(" ???"), Twips(480, 600, 375, 255));
    auto *const label6 =
        InputLabel(client_, "Label6", QStringLiteral(" ???"), Twips(1560, 1080, 375, 255));
    design::SetForeColour(label5, Cyan);
    design::SetForeColour(label6, Cyan);
    InputLabel(client_, "Label7", QStringLiteral("(min 3 / max 12)"), Twips(120, 840, 975, 255),
               hintFont);
    InputLabel(client_, "Label8", QStringLiteral("(min3 / max 80)"), Twips(1080, 1440, 855, 255),
               hintFont);
    auto *const label9 =
        InputLabel(client_, "Label9", QStringLiteral("Results ..."), Twips(3480, 0, 1095, 375),
                   Font(design::ComicSansMS, HeadingPoints));
    design::SetForeColour(label9, Blue);
    InputLabel(client_, "Label11", QStringLiteral("Numbers:"), Twips(120, 1320, 975, 255));

    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const int top = RowTop + RowPitch * (n - 1);
        const QByteArray name = QStringLiteral("Text%1").arg(n + 3).toLatin1();
        QLineEdit *const row =
            design::TextBox(client_, name.constData(), Twips(RowLeft, top, 3615, 330));
        row->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        design::SetBackColour(row, White);
        design::SetForeColour(row, Blue);
        row->setAccessibleName(QStringLiteral("Result row %1").arg(n));
        rows_[i] = row;

        auto *const image = new BallPicture(n, client_);
        image->setObjectName(QStringLiteral("Image%1").arg(n));
        image->setGeometry(Twips(ImageLeft, top, 285, 255));
    }

    // The spare box for listing scratch text: never shown.
    text20_->setFont(hintFont);
    text20_->setVisible(false);

    Line(client_, "Line1", 3, LineGrey);
    Line(client_, "Line2", 1, White)->raise();
    // The cyan question marks lie over the labels they complete.
    label5->raise();
    label6->raise();

    connect(command1, &QPushButton::clicked, this, &Form1::onCommand1Clicked);
    connect(command2, &QPushButton::clicked, this, &Form1::onCommand2Clicked);
    connect(command3, &QPushButton::clicked, this, &Form1::onCommand3Clicked);
    connect(option1_, &QRadioButton::clicked, this, &Form1::onOption1Clicked);
    connect(option2_, &QRadioButton::clicked, this, &Form1::onOption2Clicked);
    connect(option3_, &QRadioButton::clicked, this, &Form1::onOption3Clicked);
    connect(option4_, &QRadioButton::clicked, this, &Form1::onOption4Clicked);
}

void Form1::BuildMenuBar()
{
    QMenuBar *const bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    QMenu *const file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("F"));
    QAction *const clip = MenuItem(file, "clip", QStringLiteral("&Copy to Clipboard"));
    QAction *const luk = MenuItem(file, "luk", QStringLiteral("Today's &Lucky No."));
    Separator(file, "s1");
    QAction *const ex = MenuItem(file, "ex", QStringLiteral("E&xit"));

    QMenu *const listNumbers = bar->addMenu(QStringLiteral("&List Numbers"));
    listNumbers->setObjectName(QStringLiteral("linu"));
    iod_->setObjectName(QStringLiteral("iod"));
    lohi_->setObjectName(QStringLiteral("lohi"));
    for (QAction *const order : {iod_, lohi_}) {
        order->setCheckable(true);
        listNumbers->addAction(order);
    }
    iod_->setChecked(true);

    QAction *const prob = bar->addAction(QStringLiteral("&Probability Calculator"));
    prob->setObjectName(QStringLiteral("prob"));

    QMenu *const help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("help"));
    QAction *const qwelp = MenuItem(help, "qwelp", QStringLiteral("&Quick Help"));
    qwelp->setShortcut(Qt::Key_F1);
    Separator(help, "s3");
    QAction *const abuot = MenuItem(help, "abuot", QStringLiteral("About"));
    abuot->setShortcut(Qt::Key_F2);
    Separator(help, "s2");
    QAction *const dis = MenuItem(help, "dis", QStringLiteral("Disclaimer"));
    dis->setShortcut(Qt::Key_F5);

    connect(clip, &QAction::triggered, this, &Form1::onClipClicked);
    connect(ex, &QAction::triggered, this, &Form1::onExClicked);
    connect(iod_, &QAction::triggered, this, &Form1::onIodClicked);
    connect(lohi_, &QAction::triggered, this, &Form1::onLohiClicked);
    connect(luk, &QAction::triggered, this, &Form1::onLukClicked);
    connect(prob, &QAction::triggered, this, &Form1::onProbClicked);
    connect(qwelp, &QAction::triggered, this, &Form1::onQwelpClicked);
    connect(abuot, &QAction::triggered, this, &Form1::onAbuotClicked);
    connect(dis, &QAction::triggered, this, &Form1::onDisClicked);
}

void Form1::SetTabOrder()
{
    const auto command = [this](const char *name) {
        return client_->findChild<QPushButton *>(QLatin1String(name));
    };
    const std::array<QWidget *, 11> order{text1_,
                                          text2_,
                                          text3_,
                                          option1_,
                                          option2_,
                                          option3_,
                                          option4_,
                                          text19_,
                                          command("Command1"),
                                          command("Command3"),
                                          command("Command2")};
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

DrawRequest Form1::ReadRequest() const
{
    const auto value = [](const QLineEdit *box) { return LeadingValue(box->text().toStdString()); };
    const FavouriteChoice choice = option3_->isChecked()   ? FavouriteChoice::Yes
                                   : option4_->isChecked() ? FavouriteChoice::No
                                                           : FavouriteChoice::Unchosen;
    return {value(text1_),
            value(text2_),
            value(text3_),
            option2_->isChecked() ? DrawStyle::Bonus : DrawStyle::Normal,
            choice,
            value(text19_),
            lohi_->isChecked() ? ListOrder::LowestToHighest : ListOrder::InOrderDrawn};
}

void Form1::onCommand1Clicked()
{
    runTime_.Beep();
    const ResultRows rows = Draw(ReadRequest(), runTime_.Random(), runTime_.TimeOfDaySeconds());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows_[i]->setText(QString::fromStdString(rows[i]));
    }
}

void Form1::onCommand2Clicked()
{
    runTime_.Beep();
    for (QLineEdit *const box : {text1_, text2_, text3_}) {
        design::ClearText(box);
    }
    for (QLineEdit *const row : rows_) {
        design::ClearText(row);
    }
    design::ClearText(text19_);
}

void Form1::onCommand3Clicked()
{
    CopyToClipboard();
}

void Form1::onClipClicked()
{
    CopyToClipboard();
}

void Form1::CopyToClipboard()
{
    runTime_.ClearClipboard();
    const double games = LeadingValue(text1_->text().toStdString());
    ResultRows rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = rows_[i]->text().toStdString();
    }
    if (const std::optional<std::string> text = ClipboardText(games, rows)) {
        runTime_.SetClipboardText(QString::fromStdString(*text));
    }
}

void Form1::onOption1Clicked()
{
    lohi_->setEnabled(true);
}

void Form1::onOption2Clicked()
{
    lohi_->setChecked(false);
    iod_->setChecked(true);
    lohi_->setEnabled(false);
}

void Form1::onOption3Clicked()
{
    design::SetBackColour(text19_, PaletteColour(11));
    design::SetForeColour(label10_, PaletteColour(0));
}

void Form1::onOption4Clicked()
{
    design::SetBackColour(text19_, PaletteColour(7));
    design::SetForeColour(label10_, PaletteColour(8));
}

void Form1::onIodClicked()
{
    lohi_->setChecked(false);
    iod_->setChecked(true);
}

void Form1::onLohiClicked()
{
    lohi_->setChecked(true);
    iod_->setChecked(false);
}

void Form1::onExClicked()
{
    runTime_.EndProgram();
}

// Each opening creates the window afresh; it is discarded when ShowModal returns.
void Form1::onLukClicked()
{
    Form2 window(runTime_, this);
    runTime_.ShowModal(window);
}

void Form1::onProbClicked()
{
    Form6 window(runTime_, this);
    runTime_.ShowModal(window);
}

void Form1::onQwelpClicked()
{
    Form8 window(this);
    runTime_.ShowModal(window);
}

void Form1::onAbuotClicked()
{
    Form3 window(this);
    runTime_.ShowModal(window);
}

void Form1::onDisClicked()
{
    Form5 window(this);
    runTime_.ShowModal(window);
}

} // namespace brelvane
