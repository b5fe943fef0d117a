/*
 * Drives the main window as a user would, with clicks, keystrokes and menu items, and checks its
 * design, its option coupling and its Draw, Copy, Clear and Exit commands. Every test starts on a
 * newly opened window and a reset RecordingRunTime, which init sets up in that order and cleanup
 * closes. Effects that leave the window, such as beeps, clipboard writes and the end of the
 * program, are counted or listed in the run time, where the tests read them back. The table-driven
 * tests replay a list of clicks or item names from a fresh start and compare the state they end
 * in.
 */
#include "design/design.h"
#include "forms/main_window.h"
#include "support/design_names.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"
#include "support/same_run_timing.h"
#include "support/scripted_random.h"
#include "support/window_fixture.h"
#include "textbox/text_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace brelvane::testing::main_window;
using brelvane::MainWindow;
using brelvane::TextBox;
using brelvane::testing::RecordingRunTime;
using brelvane::testing::ScriptedRandom;

class TestMainWindow : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void init();
    void cleanup() { fixture.close(); }

    void startsWithEveryControlEnabledAndNoOptionChosen();
    void shouldHaveDefaultColours_data();
    void shouldHaveDefaultColours();
    void shouldHaveDefaultWindow();
    void shouldHaveDefaultMenuBar_data();
    void shouldHaveDefaultMenuBar();
    void shouldOrderTheMenusAsDesigned();
    void shouldTabThroughTheInputsInDesignOrder();

    void couplesTheListingOrder_data();
    void couplesTheListingOrder();
    void optionButtonsOfAFrameExcludeEachOther_data();
    void optionButtonsOfAFrameExcludeEachOther();
    void coloursTheFavourite_data();
    void coloursTheFavourite();

    void drawBeepsFirstAndNeedsAFavouriteUntilNoIsChosen();
    void drawWritesAllFifteenRowsAndKeepsTheInputsAsTyped();
    void drawListsFromLowestToHighestWhenChecked();
    void clearBeepsAndEmptiesTheBoxesOnly();
    void copyClearsTheClipboardFirst_data();
    void copyClearsTheClipboardFirst();
    void copyFromTheMenuItemIsTheSameCommand();
    void enterAndEscapePressNoButton();
    void exitEndsTheProgram();
    void commandsAreUnhinderedByAMegabyteInEveryBox();
    void answersAsFastWithAMegabyteInEachInputBox();

  private:
    TextBox *box(const QString &name) const { return fixture.box(name); }
    // Rows count from 1 and sit three names further on: row 1 is Text4 and row 15 is Text18.
    TextBox *row(int n) const { return fixture.child<TextBox>(u"Text%1"_s.arg(n + 3)); }
    QAction *item(const QString &name) const { return fixture.child<QAction>(name); }
    void click(const QString &name) const { fixture.click(name); }
    void fillValidInputs() const;

    // Declared before the fixture, so it is destroyed after it: the window works on this run time
    // for as long as it lives.
    RecordingRunTime runTime;
    brelvane::testing::WindowFixture<MainWindow> fixture;
};

void TestMainWindow::init()
{
    // The reset comes before the window opens, so counts start at zero. It also drops the pointer
    // to a test's local ScriptedRandom, which no longer exists once that test has returned.
    runTime = {};
    fixture.open(runTime);
}

// Types five games of six numbers from 45. The favourite is left alone on purpose: with neither a
// number nor No chosen, a Draw still writes nothing, so callers that want rows click FavouriteNo
// as well.
void TestMainWindow::fillValidInputs() const
{
    QTest::keyClicks(box(GamesBox), u"5"_s);
    QTest::keyClicks(box(PicksBox), u"6"_s);
    QTest::keyClicks(box(TotalBox), u"45"_s);
}

void TestMainWindow::startsWithEveryControlEnabledAndNoOptionChosen()
{
    for (const QWidget *const widget : fixture.window().findChildren<QWidget *>()) {
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        if (const auto *option = qobject_cast<const QRadioButton *>(widget)) {
            // Neither frame has a default, which is a state of its own: the user can return to it
            // by no click, since a selected button stays selected.
            QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
        }
    }
}

void TestMainWindow::shouldHaveDefaultColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");

    const QColor grey(192, 192, 192);
    QTest::newRow("window back") << "client" << QPalette::Window << grey;
    QTest::newRow("window fore") << "client" << QPalette::WindowText << QColor(Qt::black);
    QTest::newRow("Label5 cyan") << "Label5" << QPalette::WindowText << QColor(0, 255, 255);
    QTest::newRow("Label6 cyan") << "Label6" << QPalette::WindowText << QColor(0, 255, 255);
    QTest::newRow("Label9 blue") << "Label9" << QPalette::WindowText << QColor(0, 0, 255);
    QTest::newRow("Label10 grey") << "Label10" << QPalette::WindowText << QColor(128, 128, 128);
    QTest::newRow("Text19 grey") << "Text19" << QPalette::Base << grey;
    QTest::newRow("Frame1 grey") << "Frame1" << QPalette::Window << grey;
    for (const char *option : {"Option1", "Option2", "Option3", "Option4"}) {
        QTest::newRow(option) << option << QPalette::Window << grey;
    }
    QTest::newRow("row 1 white") << "Text4" << QPalette::Base << QColor(Qt::white);
    QTest::newRow("row 15 blue") << "Text18" << QPalette::Text << QColor(0, 0, 255);
    QTest::newRow("Line1") << "Line1" << QPalette::Window << QColor(128, 128, 128);
    QTest::newRow("Line2") << "Line2" << QPalette::Window << QColor(Qt::white);
}

// Reads the colours from each control's palette, not from painted pixels, so a row names the role
// that its kind of control draws with: Base for a box's back, Text for its letters, WindowText for
// a label.
void TestMainWindow::shouldHaveDefaultColours()
{
    QFETCH(QString, name);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    QCOMPARE(fixture.child(name)->palette().color(role), colour);
}

void TestMainWindow::shouldHaveDefaultWindow()
{
    MainWindow &window = fixture.window();
    QCOMPARE(window.objectName(), u"Form1"_s);
    QCOMPARE(window.windowTitle(), u"Brelvane"_s);
    // The design's size is that of the area inside the window; the menu bar comes on top of it, so
    // the window's own size would not match.
    QCOMPARE(window.centralWidget()->size(), QSize(475, 391));
    QVERIFY(!window.windowIcon().isNull());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(QApplication::focusWidget(), box(GamesBox));
    // The labels that complete others lie above them.
    for (const char *name : {"Label5", "Label6"}) {
        QLabel *const label = fixture.child<QLabel>(name);
        // childAt returns the topmost child at a point, so getting the label back at its own
        // centre proves that nothing is stacked over it there.
        QCOMPARE(window.centralWidget()->childAt(label->geometry().center()), label);
    }

    // Nothing moves or resizes with the window.
    const QRect draw = fixture.child(DrawButton)->geometry();
    // Far larger than the design, so that any layout or anchoring would show as a changed geometry
    // of the button.
    window.resize(900, 700);
    QCOMPARE(fixture.child(DrawButton)->geometry(), draw);
}

void TestMainWindow::shouldHaveDefaultMenuBar_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checked");

    QTest::newRow("clip") << "clip"
                          << "&Copy to Clipboard" << QKeySequence() << false;
    QTest::newRow("luk") << "luk"
                         << "Today's &Lucky No." << QKeySequence() << false;
    QTest::newRow("ex") << "ex"
                        << "E&xit" << QKeySequence() << false;
    // The one item that starts with a mark: results are listed in the order drawn until the user
    // picks otherwise.
    QTest::newRow("iod") << "iod"
                         << "In Order Drawn" << QKeySequence() << true;
    QTest::newRow("lohi") << "lohi"
                          << "From lowest to highest" << QKeySequence() << false;
    QTest::newRow("prob") << "prob"
                          << "&Probability Calculator" << QKeySequence() << false;
    QTest::newRow("qwelp") << "qwelp"
                           << "&Quick Help" << QKeySequence(Qt::Key_F1) << false;
    QTest::newRow("abuot") << "abuot"
                           << "About" << QKeySequence(Qt::Key_F2) << false;
    QTest::newRow("dis") << "dis"
                         << "Disclaimer" << QKeySequence(Qt::Key_F5) << false;
}

void TestMainWindow::shouldHaveDefaultMenuBar()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checked);
    const QAction *const action = fixture.child<QAction>(name);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isChecked(), checked);
    QVERIFY(action->isEnabled());
}

// Turns a menu's actions into comparable strings. A separator is shown by its object name, which
// lets the test tell one from another: the Help menu has s3 before s2, and swapping them would be
// noticed.
static QStringList titles(const QList<QAction *> &actions)
{
    QStringList titles;
    for (const QAction *action : actions) {
        titles << (action->isSeparator() ? u"-"_s + action->objectName() : action->text());
    }
    return titles;
}

// The menus and their items in the design's order, separators ("-" and their name) included.
void TestMainWindow::shouldOrderTheMenusAsDesigned()
{
    QCOMPARE(
        titles(fixture.window().menuBar()->actions()),
        QStringList({u"&File"_s, u"&List Numbers"_s, u"&Probability Calculator"_s, u"&Help"_s}));
    QCOMPARE(titles(fixture.child<QMenu>("F")->actions()),
             QStringList({u"&Copy to Clipboard"_s, u"Today's &Lucky No."_s, u"-s1"_s, u"E&xit"_s}));
    QCOMPARE(titles(fixture.child<QMenu>("help")->actions()),
             QStringList({u"&Quick Help"_s, u"-s3"_s, u"About"_s, u"-s2"_s, u"Disclaimer"_s}));
}

void TestMainWindow::shouldTabThroughTheInputsInDesignOrder()
{
    // QApplication::focusWidget() answers for the active window only, and the loop below sends its
    // Tab keys to whatever it returns.
    QApplication::setActiveWindow(&fixture.window());
    // Starts with the stop after GamesBox and ends with GamesBox itself, so as many Tabs as there
    // are entries go once round the whole chain and prove that it closes.
    const QStringList designOrder{PicksBox,     TotalBox,    NormalOption, BonusOption,
                                  FavouriteYes, FavouriteNo, FavouriteBox, DrawButton,
                                  CopyButton,   ClearButton, GamesBox};
    // Once with every option button unselected, once with one of each frame selected: Qt keeps
    // only the selected button of an exclusive group in the tab chain unless told otherwise.
    for (const bool selected : {false, true}) {
        if (selected) {
            click(BonusOption);
            click(FavouriteYes);
        }
        // Set anew in each pass, because the clicks above may have moved the focus and the
        // expected order counts from this box.
        box(GamesBox)->setFocus();
        QStringList visited;
        for (int i = 0; i < designOrder.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, designOrder);
    }
}

// Each row is a sequence of events from a fresh window, followed by the state expected after the
// last one. Names that begin with "Option" are option buttons to click; the others are menu items
// to trigger.
void TestMainWindow::couplesTheListingOrder_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("iodChecked");
    QTest::addColumn<bool>("lohiChecked");
    QTest::addColumn<bool>("lohiEnabled");

    QTest::newRow("start") << QStringList() << true << false << true;
    QTest::newRow("iod") << QStringList{InOrderDrawnItem} << true << false << true;
    // A plain checkable item would lose its mark on the second trigger; these two behave as a pair
    // of which one is marked at all times.
    QTest::newRow("iod twice keeps its mark")
        << QStringList{InOrderDrawnItem, InOrderDrawnItem} << true << false << true;
    QTest::newRow("lohi") << QStringList{LowestToHighestItem} << false << true << true;
    QTest::newRow("lohi twice keeps its mark")
        << QStringList{LowestToHighestItem, LowestToHighestItem} << false << true << true;
    QTest::newRow("lohi then iod")
        << QStringList{LowestToHighestItem, InOrderDrawnItem} << true << false << true;
    // Bonus does two things at once: with lohi marked, it hands the mark to iod and greys lohi, so
    // a disabled item is not left as the chosen order.
    QTest::newRow("Bonus moves the mark and disables lohi")
        << QStringList{LowestToHighestItem, BonusOption} << true << false << false;
    // QAction::trigger() does nothing on a disabled action, so the mark stays with iod.
    QTest::newRow("disabled lohi cannot be chosen")
        << QStringList{BonusOption, LowestToHighestItem} << true << false << false;
    // Normal lifts the ban but does not restore the earlier choice. The mark goes from iod to
    // lohi, back to iod on Bonus, and stays there on Normal, while lohi becomes available again.
    QTest::newRow("Normal enables lohi, iod stays marked")
        << QStringList{LowestToHighestItem, BonusOption, NormalOption} << true << false << true;
    QTest::newRow("Normal alone changes no mark")
        << QStringList{LowestToHighestItem, NormalOption} << false << true << true;
    QTest::newRow("favourite buttons change no mark")
        << QStringList{LowestToHighestItem, FavouriteYes, FavouriteNo} << false << true << true;
}

void TestMainWindow::couplesTheListingOrder()
{
    QFETCH(QStringList, events);
    QFETCH(bool, iodChecked);
    QFETCH(bool, lohiChecked);
    QFETCH(bool, lohiEnabled);

    for (const QString &event : events) {
        if (event.startsWith("Option"_L1)) {
            click(event);
        } else {
            fixture.child<QAction>(event)->trigger();
        }
    }
    QCOMPARE(item(InOrderDrawnItem)->isChecked(), iodChecked);
    QCOMPARE(item(LowestToHighestItem)->isChecked(), lohiChecked);
    QCOMPARE(item(LowestToHighestItem)->isEnabled(), lohiEnabled);
}

void TestMainWindow::optionButtonsOfAFrameExcludeEachOther_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("selected");

    QTest::newRow("none at start") << QStringList() << QStringList();
    QTest::newRow("Normal then Bonus")
        << QStringList{NormalOption, BonusOption} << QStringList{BonusOption};
    QTest::newRow("Bonus then Normal")
        << QStringList{BonusOption, NormalOption} << QStringList{NormalOption};
    QTest::newRow("a selected button stays selected")
        << QStringList{FavouriteYes, FavouriteYes} << QStringList{FavouriteYes};
    // Three clicks leave two buttons selected: Yes replaces No within its frame, and Bonus in the
    // other frame is untouched.
    QTest::newRow("frames are independent") << QStringList{BonusOption, FavouriteNo, FavouriteYes}
                                            << QStringList{BonusOption, FavouriteYes};
}

void TestMainWindow::optionButtonsOfAFrameExcludeEachOther()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, selected);
    for (const QString &name : clicks) {
        click(name);
    }
    QStringList actual;
    // The selected buttons are gathered in this fixed order, not in the order clicked, so the
    // expected lists in the table must follow it too.
    for (const QLatin1String name : {NormalOption, BonusOption, FavouriteYes, FavouriteNo}) {
        if (fixture.child<QRadioButton>(name)->isChecked()) {
            actual << QLatin1String(name);
        }
    }
    QCOMPARE(actual, selected);
}

void TestMainWindow::coloursTheFavourite_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QColor>("boxBack");
    QTest::addColumn<QColor>("labelFore");

    const QColor grey(192, 192, 192);
    const QColor darkGrey(128, 128, 128);
    const QColor cyan(0, 255, 255);
    // With nothing chosen the favourite already looks switched off, although Draw does not treat
    // that state as No.
    QTest::newRow("start looks like No") << QStringList() << grey << darkGrey;
    QTest::newRow("Yes") << QStringList{FavouriteYes} << cyan << QColor(Qt::black);
    QTest::newRow("Yes then No") << QStringList{FavouriteYes, FavouriteNo} << grey << darkGrey;
    QTest::newRow("draw style leaves it")
        << QStringList{FavouriteYes, BonusOption} << cyan << QColor(Qt::black);
}

void TestMainWindow::coloursTheFavourite()
{
    QFETCH(QStringList, clicks);
    QFETCH(QColor, boxBack);
    QFETCH(QColor, labelFore);
    for (const QString &name : clicks) {
        click(name);
    }
    QCOMPARE(box(FavouriteBox)->palette().color(QPalette::Base), boxBack);
    QCOMPARE(fixture.child<QLabel>(FavouriteLabel)->palette().color(QPalette::WindowText),
             labelFore);
    // The grey is only a colour. The box stays enabled and editable in every state, so a user can
    // type a favourite before choosing Yes.
    QVERIFY(box(FavouriteBox)->isEnabled());
    QVERIFY(!box(FavouriteBox)->isReadOnly());
}

// The inputs are valid but no favourite is given, so the first Draw beeps and leaves all rows
// empty. Choosing No removes that need, and the same inputs then give five rows.
void TestMainWindow::drawBeepsFirstAndNeedsAFavouriteUntilNoIsChosen()
{
    fillValidInputs();
    click(DrawButton);
    QCOMPARE(runTime.beeps, 1);
    for (int n = 1; n <= 15; ++n) {
        QCOMPARE(row(n)->text(), QString());
    }

    click(FavouriteNo);
    click(DrawButton);
    QCOMPARE(runTime.beeps, 2);
    for (int n = 1; n <= 15; ++n) {
        // One comparison covers both halves: rows 1 to 5 must hold text and rows 6 to 15 must be
        // empty.
        QCOMPARE(row(n)->text().isEmpty(), n > 5);
    }
    // Six numbers are separated by five commas.
    QCOMPARE(row(1)->text().count(u','), 5);
}

void TestMainWindow::drawWritesAllFifteenRowsAndKeepsTheInputsAsTyped()
{
    // More games than there are rows: Draw fills the fifteen it has, and the box must still say 20
    // afterwards. The total "3 numbers" counts as 3 and likewise keeps its words.
    QTest::keyClicks(box(GamesBox), u"20"_s);
    QTest::keyClicks(box(PicksBox), u"3"_s);
    QTest::keyClicks(box(TotalBox), u"3 numbers"_s);
    // A number in the favourite box is enough for Draw here, with neither Yes nor No clicked.
    QTest::keyClicks(box(FavouriteBox), u"2"_s);
    click(DrawButton);
    for (int n = 1; n <= 15; ++n) {
        // Each ball takes a blank and a digit, and two commas part them: 3 * 2 + 2 = 8 characters.
        QCOMPARE(row(n)->text().size(), 8); // three balls of one digit in the order drawn
    }
    QCOMPARE(box(GamesBox)->text(), u"20"_s);
    QCOMPARE(box(TotalBox)->text(), u"3 numbers"_s);
    QVERIFY(box(SpareBox)->text().isEmpty());

    // A smaller Draw after a larger one must empty rows 4 to 15, or results of the earlier draw
    // would pass for new ones.
    box(GamesBox)->setText(u"3"_s);
    click(DrawButton);
    for (int n = 1; n <= 15; ++n) {
        QCOMPARE(row(n)->text().isEmpty(), n > 3);
    }
}

void TestMainWindow::drawListsFromLowestToHighestWhenChecked()
{
    // Replaces the generator after init has opened the window, so this relies on Draw taking it
    // from the run time when clicked. It has to outlive the click, as the run time holds only its
    // address.
    ScriptedRandom random = ScriptedRandom::OfBalls({33, 5, 12}, 49);
    runTime.random = &random;
    box(GamesBox)->setText(u"1"_s);
    box(PicksBox)->setText(u"3"_s);
    box(TotalBox)->setText(u"49"_s);
    click(FavouriteNo);
    item(LowestToHighestItem)->trigger();
    click(DrawButton);
    // Drawn as 33, 5, 12 and listed sorted. This order has no commas: each number stands between
    // blanks of its own, which gives two blanks between neighbours and one at the end.
    QCOMPARE(row(1)->text(), u" 5  12  33 "_s);
    // One reseed for the whole Draw, with the time of day as the seed.
    QCOMPARE(random.reseeds, std::vector<double>{runTime.timeOfDay});
}

void TestMainWindow::clearBeepsAndEmptiesTheBoxesOnly()
{
    click(ClearButton);
    // Clear beeps even when there is nothing to empty.
    QCOMPARE(runTime.beeps, 1);

    fillValidInputs();
    QTest::keyClicks(box(FavouriteBox), u"7"_s);
    click(BonusOption);
    click(FavouriteYes);
    click(DrawButton);
    click(ClearButton);
    // The total so far: one for the first Clear, one for Draw and one for the second Clear.
    QCOMPARE(runTime.beeps, 3);
    for (int number = 1; number <= 19; ++number) {
        QCOMPARE(fixture.child<TextBox>(u"Text%1"_s.arg(number))->text(), QString());
    }
    // From here on, what Clear must leave alone: both choices, the favourite's cyan, and the
    // listing order as Bonus set it, with lohi still disabled. The clipboard stays untouched as
    // well.
    QVERIFY(fixture.child<QRadioButton>(BonusOption)->isChecked());
    QVERIFY(fixture.child<QRadioButton>(FavouriteYes)->isChecked());
    QCOMPARE(box(FavouriteBox)->palette().color(QPalette::Base), QColor(0, 255, 255));
    QVERIFY(item(InOrderDrawnItem)->isChecked());
    QVERIFY(!item(LowestToHighestItem)->isEnabled());
    QVERIFY(runTime.clipboard.isEmpty());
}

// Copy empties the clipboard in every case, and writes text only for a number of games it accepts.
// The recording lists the emptying as an event of its own, so a row with just that event means
// nothing was written.
void TestMainWindow::copyClearsTheClipboardFirst_data()
{
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QStringList>("clipboard");

    const QString clear = RecordingRunTime::ClearEvent();
    // The caption ends in three blanks and the row brings a leading one, hence four before the 5.
    QTest::newRow("one game") << "1"
                              << " 5, 12, 33" << QStringList{clear, u"Game  1:    5, 12, 33\r"_s};
    QTest::newRow("games box empty") << ""
                                     << " 5, 12, 33" << QStringList{clear};
    // Unlike Draw, which fills all fifteen rows for 20 games, Copy writes nothing when the box
    // asks for more than there are.
    QTest::newRow("games box twenty") << "20"
                                      << " 5, 12, 33" << QStringList{clear};
    QTest::newRow("games box 2.5") << "2.5"
                                   << " 5, 12, 33" << QStringList{clear};
    // The rows are copied as they stand in the boxes, not as drawn: typed words go along, and an
    // empty second row still gets its caption because the games box says 2.
    QTest::newRow("row edited by hand")
        << "2"
        << "my numbers" << QStringList{clear, u"Game  1:   my numbers\rGame  2:   \r"_s};
    QTest::newRow("games with trailing text") << "1 game"
                                              << "" << QStringList{clear, u"Game  1:   \r"_s};
}

void TestMainWindow::copyClearsTheClipboardFirst()
{
    QFETCH(QString, games);
    QFETCH(QString, row1);
    QFETCH(QStringList, clipboard);
    box(GamesBox)->setText(games);
    row(1)->setText(row1);
    click(CopyButton);
    QCOMPARE(runTime.clipboard, clipboard);
    // Copy is the silent one; Draw and Clear beep.
    QCOMPARE(runTime.beeps, 0);
    QCOMPARE(box(GamesBox)->text(), games);
}

void TestMainWindow::copyFromTheMenuItemIsTheSameCommand()
{
    fillValidInputs();
    click(FavouriteNo);
    click(DrawButton);
    click(CopyButton);
    item(CopyItem)->trigger();
    // Each Copy leaves two entries, the emptying and then the text, so the button and the menu
    // item together make four. Entries 1 and 3 are the texts and must be equal.
    QCOMPARE(runTime.clipboard.size(), 4);
    QCOMPARE(runTime.clipboard.at(0), RecordingRunTime::ClearEvent());
    QCOMPARE(runTime.clipboard.at(2), RecordingRunTime::ClearEvent());
    QCOMPARE(runTime.clipboard.at(3), runTime.clipboard.at(1));
    // One carriage return closes each of the five games, with no line feed beside it.
    QCOMPARE(runTime.clipboard.at(1).count(u'\r'), 5);
    QVERIFY(!runTime.clipboard.at(1).contains(u'\n'));
    // The single beep is Draw's; neither way of copying adds one.
    QCOMPARE(runTime.beeps, 1);
}

void TestMainWindow::enterAndEscapePressNoButton()
{
    // Valid inputs and No make every command able to act, so a wrongly pressed button leaves a
    // trace: Draw and Clear would beep, Copy would record an event on the clipboard, and Clear
    // would also empty the games box.
    fillValidInputs();
    click(FavouriteNo);
    for (const QLatin1String name : {GamesBox, DrawButton, CopyButton, ClearButton}) {
        QWidget *const widget = fixture.child(name);
        widget->setFocus();
        // Return is the main key and Enter the one on the keypad; Qt reports them as different
        // keys, so both are tried.
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter);
        QTest::keyClick(widget, Qt::Key_Escape);
    }
    QCOMPARE(runTime.beeps, 0);
    QVERIFY(runTime.clipboard.isEmpty());
    QCOMPARE(box(GamesBox)->text(), u"5"_s);
}

void TestMainWindow::exitEndsTheProgram()
{
    item(ExitItem)->trigger();
    // The run time counts the request instead of ending the process, which lets the test go on.
    QCOMPARE(runTime.endings, 1);
}

// Megabytes in the boxes change neither the results nor the work of a command: each box lays
// out only what it shows, the commands read no more than the leading numbers, and Clear keeps
// no megabyte to undo.
void TestMainWindow::commandsAreUnhinderedByAMegabyteInEveryBox()
{
    // 1 << 20 is 1,048,576 characters.
    const QString digits(1 << 20, u'9');
    const QString fiveThenLetters = u"5"_s + QString(1 << 20, u'x');
    // Text1 to Text19 are the four inputs, the fifteen rows and the spare box, looked up afresh at
    // each call.
    const auto everyBox = [this] {
        QList<TextBox *> boxes;
        for (int number = 1; number <= 19; ++number) {
            boxes << fixture.child<TextBox>(u"Text%1"_s.arg(number));
        }
        return boxes;
    };
    for (const QString &text : {digits, fiveThenLetters}) {
        for (TextBox *const box : everyBox()) {
            box->setText(text);
        }
        click(FavouriteYes);
        click(DrawButton);
        click(CopyButton);
        // Painting makes the boxes lay out what they show, so the ranges checked next reflect a
        // drawn window.
        fixture.window().grab();
        for (const TextBox *const box : everyBox()) {
            const auto [start, end] = box->laidOutRange();
            // A small part of the million characters: a box that laid out its whole text would
            // exceed this limit by far.
            QVERIFY2(end - start < 20000, qPrintable(box->objectName()));
        }
        click(ClearButton);
        for (const TextBox *const box : everyBox()) {
            QVERIFY(box->text().isEmpty());
            // An undo step would keep the cleared text in memory and let it come back.
            QVERIFY2(!box->isUndoAvailable(), qPrintable(box->objectName()));
        }
    }
    // Hundreds of nines read as infinity: nothing drawn, nothing copied. A 5 followed by
    // letters reads as 5 in every box: five games of five from five.
    QCOMPARE(runTime.clipboard.size(), 3);
    QCOMPARE(runTime.clipboard.at(0), RecordingRunTime::ClearEvent());
    QCOMPARE(runTime.clipboard.at(1), RecordingRunTime::ClearEvent());
    // The first round recorded only its emptying, the second an emptying and this text, which
    // makes three entries.
    QCOMPARE(runTime.clipboard.at(2).count(u'\r'), 5);
    QVERIFY(runTime.clipboard.at(2).startsWith("Game  1:    "_L1));
    // Draw and Clear beep once each in both rounds, even in the first, where nothing was drawn.
    QCOMPARE(runTime.beeps, 4);
}

// Moving into a box, then Draw, Copy and Clear, with the window repainted between them, take
// hardly longer with a megabyte in each input box than with the boxes empty, timed in the same
// run.
void TestMainWindow::answersAsFastWithAMegabyteInEachInputBox()
{
    click(FavouriteYes);
    // Builds a run for a given text. The returned function holds the text by value, because it is
    // called after commandsWith has returned and a reference to the parameter would then point at
    // nothing.
    const auto commandsWith = [this](const QString &text) {
        return [this, text] {
            return brelvane::testing::timedRun(
                [&] {
                    // Filled anew for each run, since the run before ended with Clear and left
                    // these boxes empty. Handling the events that filling queues belongs to this
                    // preparation and not to the commands in the next function.
                    for (const QLatin1String name : {GamesBox, PicksBox, TotalBox, FavouriteBox}) {
                        box(name)->setText(text);
                    }
                    QCoreApplication::processEvents();
                },
                [this] {
                    QTest::mouseClick(box(PicksBox), Qt::LeftButton);
                    click(DrawButton);
                    click(CopyButton);
                    // Forces the repaint between the commands, so the cost of showing a long text
                    // is part of what is compared.
                    fixture.window().grab();
                    click(ClearButton);
                    QCoreApplication::processEvents();
                });
        };
    };
    // The long text reads as 5 in each box, so that Draw and Copy have real work to do: five games
    // of five numbers from five.
    const auto [empty, megabytes] = brelvane::testing::fastestInTurn(
        5, commandsWith({}), commandsWith(u"5"_s + QString(1 << 20, u'x')));
    // The factor allows for a slower run and the fixed 50 ms for noise when the empty case is very
    // short: 4 ms empty allows up to 62 ms. Work that grew with the million characters is what
    // this limit is meant to catch.
    QVERIFY2(megabytes < 3 * empty + std::chrono::milliseconds(50),
             qPrintable(u"empty %1 ms, megabytes %2 ms"_s.arg(empty.count() / 1e6)
                            .arg(megabytes.count() / 1e6)));
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
