/*
 * Drives the lottery-number window through its own controls, found by object name, and compares
 * what then stands in the boxes, palettes and menus with expected values. Qt Test calls init() and
 * cleanup() around each test function and each data row, so a test starts with a new window and a
 * reset RecordingRunTime. The window is handed that object, which collects beeps, clipboard writes
 * and program endings for the tests to read back after a click or a triggered action. The earlier
 * tests check the initial appearance; the later ones draw, clear, copy and exit, and finish with a
 * timing check on very long input.
 */
#include "support/design_checks.h"
#include "support/quiet_offscreen.h"
#include "support/recording_runtime.h"
#include "support/scripted_random.h"
#include "support/time_budget.h"
#include "windows/design.h"
#include "windows/form1.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using brelvane::Form1;
using brelvane::design::Twips;
using brelvane::testing::Caption;
using brelvane::testing::RecordingRunTime;
using brelvane::testing::ScriptedRandom;

class TestForm1 : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { brelvane::testing::PrepareWindowTests(); }
    void init();
    void cleanup();

    // Qt Test pairs a _data slot with the slot of the same name without the suffix, so the two
    // have to be renamed together.
    void shouldHaveDefaultControls_data();
    void shouldHaveDefaultControls();
    void shouldHaveDefaultColours_data();
    void shouldHaveDefaultColours();
    void shouldHaveDefaultWindow();
    void shouldHaveDefaultMenuBar_data();
    void shouldHaveDefaultMenuBar();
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
    void answersAtOnceWithAMegabyteInEveryBox();

  private:
    // Ends the run through qFatal() when no child has this name and type, so callers may
    // dereference the result without a check.
    template <typename T> T *child(const char *name) const
    {
        T *const found = form->findChild<T *>(QLatin1String(name));
        if (found == nullptr) {
            qFatal("no control named %s", name);
        }
        return found;
    }
    QLineEdit *box(const char *name) const { return child<QLineEdit>(name); }
    // The result rows follow the three input boxes in the numbering: row 1 is Text4 and row 15 is
    // Text18. n must stay within 1 to 15, because 16 would already give Text19, the favourite
    // number box.
    QLineEdit *row(int n) const
    {
        return form->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(n + 3));
    }
    QAction *item(const char *name) const { return child<QAction>(name); }
    // Looking the control up as QAbstractButton lets one helper serve push buttons and radio
    // buttons. The click lands in the middle of the widget and goes through the ordinary mouse
    // events.
    void click(const char *name) const
    {
        QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
    }
    // Types five games of six numbers from 45. keyClicks() adds to the text already there, so the
    // three boxes must be empty beforehand. No favourite is typed and no option button chosen, so
    // a draw still needs one of those.
    void fillValidInputs() const;

    // Declared before form so that it is destroyed after it, as the window works on this very
    // object.
    RecordingRunTime runTime;
    std::unique_ptr<Form1> form;
};

void TestForm1::init()
{
    // cleanup() has already destroyed the previous window, so no window is alive while the
    // recorder is replaced. The assignment also drops a random source that an earlier test put in
    // place.
    runTime = {};
    form = std::make_unique<Form1>(runTime);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestForm1::cleanup()
{
    form.reset();
    // The list holds windows that still exist, hidden ones included, so a window left behind fails
    // the test that created it instead of disturbing the next one.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestForm1::fillValidInputs() const
{
    QTest::keyClicks(box("Text1"), QStringLiteral("5"));
    QTest::keyClicks(box("Text2"), QStringLiteral("6"));
    QTest::keyClicks(box("Text3"), QStringLiteral("45"));
}

void TestForm1::shouldHaveDefaultControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");

    const QString comic = QStringLiteral("Comic Sans MS");
    const QString serif = QStringLiteral("MS Serif");
    // The control name is both the row tag and the key for the later lookup, so a failure report
    // names the control at fault.
    const auto add = [](const char *name, const char *caption, QRect geometry, QString family,
                        qreal points) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << geometry
                            << family << points;
    };
    add("Label1", "Number of Games:", Twips(120, 120, 1695, 255), comic, 9.75);
    add("Text1", "", Twips(2040, 120, 975, 390), comic, 9.75);
    add("Text2", "", Twips(2040, 600, 975, 390), comic, 9.75);
    add("Text3", "", Twips(2040, 1200, 975, 390), comic, 9.75);
    // Positions are relative to the parent widget. That is why Option1 and Option3 can share the
    // position (240, 360): each is placed within its own frame.
    add("Option1", "Normal (each ball           drawn only once)", Twips(240, 360, 2535, 495),
        comic, 9.75);
    add("Option2", "Bonus / Powerball (last ball from new batch)", Twips(240, 960, 2535, 615),
        comic, 9.75);
    add("Option3", "Yes", Twips(240, 360, 735, 270), comic, 9.75);
    add("Option4", "No", Twips(240, 720, 615, 270), comic, 9.75);
    add("Text19", "", Twips(1560, 360, 975, 390), comic, 9.75);
    add("Command1", "Draw", Twips(120, 4680, 1815, 495), comic, 9.75);
    add("Command3", "Copy to Clipboard", Twips(120, 5280, 2895, 495), comic, 9.75);
    add("Command2", "Clear", Twips(2040, 4680, 975, 495), comic, 9.75);
    add("Label2", "Pick ??? Numbers:", Twips(120, 600, 1695, 255), comic, 9.75);
    add("Label3", "From a total of", Twips(120, 1080, 1935, 255), comic, 9.75);
    add("Label4", "(min1 / max 15)", Twips(480, 360, 855, 255), serif, 6);
    // Label5 spans 480 to 855 across and so lies inside Label2, which spans 120 to 1815 at the
    // same height. Label6 lies inside Label3 in the same way, so the stacking order decides
    // whether their texts can be seen.
    add("Label5", " ???", Twips(480, 600, 375, 255), comic, 9.75);
    add("Label6", " ???", Twips(1560, 1080, 375, 255), comic, 9.75);
    add("Label7", "(min 3 / max 12)", Twips(120, 840, 975, 255), serif, 6);
    add("Label8", "(min3 / max 80)", Twips(1080, 1440, 855, 255), serif, 6);
    add("Frame1", " Draw Style ", Twips(120, 1680, 2895, 1695), comic, 9.75);
    add("Label9", "Results ...", Twips(3480, 0, 1095, 375), comic, 12);
    add("Frame2", "Factor in Favourite Number ?", Twips(120, 3480, 2895, 1095), comic, 9.75);
    add("Label10", "Enter Number", Twips(1440, 720, 1215, 255), comic, 8.25);
    add("Label11", "Numbers:", Twips(120, 1320, 975, 255), comic, 9.75);
    add("Text20", "", Twips(7200, 5520, 150, 225), serif, 6);
    for (int n = 1; n <= 15; ++n) {
        // Rows are 360 apart and 330 high, which leaves a gap of 30. Row 1 starts at 360 and row
        // 15 at 360 + 360 * 14 = 5400. The image beside a row shares its top edge.
        const int top = 360 + 360 * (n - 1);
        const QByteArray rowName = QStringLiteral("Text%1").arg(n + 3).toLatin1();
        add(rowName.constData(), "", Twips(3480, top, 3615, 330), comic, 8.25);
        const QByteArray imageName = QStringLiteral("Image%1").arg(n).toLatin1();
        add(imageName.constData(), "", Twips(3120, top, 285, 255), comic, 8.25);
    }
    // The two lines are given directly as pixel rectangles and start at the same point, one two
    // pixels high and the other one pixel.
    add("Line1", "", QRect(0, 0, 616, 2), comic, 8.25);
    add("Line2", "", QRect(0, 0, 616, 1), comic, 8.25);
}

void TestForm1::shouldHaveDefaultControls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(qreal, points);

    const auto *const widget = form->findChild<QWidget *>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(Caption(widget), caption);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pointSizeF(), points);
    QVERIFY(!widget->font().bold());
    QVERIFY(!widget->font().italic());
    QCOMPARE(widget->isEnabled(), true);
    // A widget counts as visible only while its window is shown, so this depends on init() having
    // called show(). Text20 is the one control in the table expected to be hidden.
    QCOMPARE(widget->isVisible(), name != QLatin1String("Text20"));
    if (const auto *text = qobject_cast<const QLineEdit *>(widget)) {
        // The shift binds tighter than the comparison, so the limit must exceed 1073741824.
        // QLineEdit's default limit of 32767 would cut the megabyte texts of the last test short.
        QVERIFY2(text->maxLength() > 1 << 30, "no length limit");
    }
    // Neither frame starts with a choice made. The draw tests rely on this, because an unanswered
    // favourite question is a state of its own.
    if (const auto *option = qobject_cast<const QRadioButton *>(widget)) {
        QVERIFY(!option->isChecked());
    }
}

void TestForm1::shouldHaveDefaultColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");

    const QColor grey(192, 192, 192);
    // Qt Test stores a streamed const char * as a QString, which is why plain literals fit the
    // name column.
    QTest::newRow("window back") << "client" << QPalette::Window << grey;
    QTest::newRow("window fore") << "client" << QPalette::WindowText << QColor(Qt::black);
    QTest::newRow("Label5 cyan") << "Label5" << QPalette::WindowText << QColor(0, 255, 255);
    QTest::newRow("Label6 cyan") << "Label6" << QPalette::WindowText << QColor(0, 255, 255);
    QTest::newRow("Label9 blue") << "Label9" << QPalette::WindowText << QColor(0, 0, 255);
    QTest::newRow("Label10 grey") << "Label10" << QPalette::WindowText << QColor(128, 128, 128);
    // The role depends on the kind of control: text boxes paint their background with Base and
    // their text with Text, while the labels, frames and option buttons here are checked through
    // Window and WindowText.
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

void TestForm1::shouldHaveDefaultColours()
{
    QFETCH(QString, name);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    const auto *const widget = form->findChild<QWidget *>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->palette().color(role), colour);
}

void TestForm1::shouldHaveDefaultWindow()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Brelvane"));
    QCOMPARE(form->centralWidget()->size(), QSize(475, 391));
    QVERIFY(!form->windowIcon().isNull());
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(QApplication::focusWidget(), box("Text1"));
    // The labels that complete others lie above them.
    QCOMPARE(form->centralWidget()->childAt(child<QLabel>("Label5")->geometry().center()),
             child<QLabel>("Label5"));

    // Nothing moves or resizes with the window.
    const QRect draw = child<QPushButton>("Command1")->geometry();
    form->resize(900, 700);
    QCOMPARE(child<QPushButton>("Command1")->geometry(), draw);
    // A default or auto-default button can react to Enter in a dialog. Both flags must be off;
    // enterAndEscapePressNoButton() checks the resulting behaviour with real key presses.
    for (const char *name : {"Command1", "Command2", "Command3"}) {
        QVERIFY(!child<QPushButton>(name)->autoDefault());
        QVERIFY(!child<QPushButton>(name)->isDefault());
    }
}

void TestForm1::shouldHaveDefaultMenuBar_data()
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
    // Of the nine entries, this is the one that starts with a mark. It forms a pair with lohi,
    // whose coupling couplesTheListingOrder() checks.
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

void TestForm1::shouldHaveDefaultMenuBar()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checked);
    const QAction *const action = form->findChild<QAction *>(name);
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isChecked(), checked);
    QVERIFY(action->isEnabled());
}

// Lists a menu's entries in order. A separator has no useful text, so it appears as a dash and its
// object name, for example "-s1", which lets one list comparison cover both the entries and the
// places of the separators.
QStringList Titles(const QList<QAction *> &actions)
{
    QStringList titles;
    for (const QAction *action : actions) {
        titles << (action->isSeparator() ? QStringLiteral("-") + action->objectName()
                                         : action->text());
    }
    return titles;
}

void TestForm1::shouldTabThroughTheInputsInDesignOrder()
{
    QCOMPARE(Titles(form->menuBar()->actions()),
             QStringList({"&File", "&List Numbers", "&Probability Calculator", "&Help"}));
    QCOMPARE(Titles(child<QMenu>("F")->actions()),
             QStringList({"&Copy to Clipboard", "Today's &Lucky No.", "-s1", "E&xit"}));
    QCOMPARE(Titles(child<QMenu>("help")->actions()),
             QStringList({"&Quick Help", "-s3", "About", "-s2", "Disclaimer"}));

    // Keyboard focus belongs to the active window. Without this call focusWidget() could return
    // null, and the key presses below would have no target.
    QApplication::setActiveWindow(form.get());
    box("Text1")->setFocus();
    QStringList visited;
    // The ring has eleven stops, so the eleventh Tab has to arrive back at Text1. The result rows
    // Text4 to Text18 must not appear among the stops, and Command3 comes before Command2 in spite
    // of its number.
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"Text2", "Text3", "Option1", "Option2", "Option3", "Option4",
                                   "Text19", "Command1", "Command3", "Command2", "Text1"}));
}

// A row lists events by control name, applied from left to right to a new window, followed by the
// state expected at the end. Names that begin with "Option" are clicked; the others are triggered
// as menu actions.
void TestForm1::couplesTheListingOrder_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("iodChecked");
    QTest::addColumn<bool>("lohiChecked");
    QTest::addColumn<bool>("lohiEnabled");

    QTest::newRow("start") << QStringList() << true << false << true;
    QTest::newRow("iod") << QStringList{"iod"} << true << false << true;
    // An ordinary checkable action would lose its mark when chosen a second time. Here the mark
    // has to stay, as one of the two orders is always in force.
    QTest::newRow("iod twice keeps its mark") << QStringList{"iod", "iod"} << true << false << true;
    QTest::newRow("lohi") << QStringList{"lohi"} << false << true << true;
    QTest::newRow("lohi twice keeps its mark")
        << QStringList{"lohi", "lohi"} << false << true << true;
    QTest::newRow("lohi then iod") << QStringList{"lohi", "iod"} << true << false << true;
    // Choosing Option2 takes the mark from lohi, gives it to iod and disables lohi, so a disabled
    // entry does not keep the mark.
    QTest::newRow("Bonus moves the mark and disables lohi")
        << QStringList{"lohi", "Option2"} << true << false << false;
    QTest::newRow("disabled lohi cannot be chosen")
        << QStringList{"Option2", "lohi"} << true << false << false;
    // Going back to Option1 makes lohi available again but does not bring back the mark it had
    // before Option2. The user has to choose it anew.
    QTest::newRow("Normal enables lohi, iod stays marked")
        << QStringList{"lohi", "Option2", "Option1"} << true << false << true;
    QTest::newRow("Normal alone changes no mark")
        << QStringList{"lohi", "Option1"} << false << true << true;
    QTest::newRow("favourite buttons change no mark")
        << QStringList{"lohi", "Option3", "Option4"} << false << true << true;
}

void TestForm1::couplesTheListingOrder()
{
    QFETCH(QStringList, events);
    QFETCH(bool, iodChecked);
    QFETCH(bool, lohiChecked);
    QFETCH(bool, lohiEnabled);

    for (const QString &event : events) {
        if (event.startsWith(QLatin1String("Option"))) {
            click(event.toLatin1().constData());
        } else {
            item(event.toLatin1().constData())->trigger();
        }
    }
    QCOMPARE(item("iod")->isChecked(), iodChecked);
    QCOMPARE(item("lohi")->isChecked(), lohiChecked);
    QCOMPARE(item("lohi")->isEnabled(), lohiEnabled);
}

void TestForm1::optionButtonsOfAFrameExcludeEachOther_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("selected");

    QTest::newRow("none at start") << QStringList() << QStringList();
    QTest::newRow("Normal then Bonus")
        << QStringList{"Option1", "Option2"} << QStringList{"Option2"};
    QTest::newRow("Bonus then Normal")
        << QStringList{"Option2", "Option1"} << QStringList{"Option1"};
    QTest::newRow("a selected button stays selected")
        << QStringList{"Option3", "Option3"} << QStringList{"Option3"};
    // Option2 is in one frame, Option3 and Option4 in the other. Choosing Option3 therefore
    // releases Option4 and leaves Option2 selected.
    QTest::newRow("frames are independent")
        << QStringList{"Option2", "Option4", "Option3"} << QStringList{"Option2", "Option3"};
}

void TestForm1::optionButtonsOfAFrameExcludeEachOther()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, selected);
    for (const QString &name : clicks) {
        click(name.toLatin1().constData());
    }
    // Collected in the fixed order Option1 to Option4, not in click order, so the expected lists
    // must be written in that order too.
    QStringList actual;
    for (const char *name : {"Option1", "Option2", "Option3", "Option4"}) {
        if (child<QRadioButton>(name)->isChecked()) {
            actual << QLatin1String(name);
        }
    }
    QCOMPARE(actual, selected);
}

void TestForm1::coloursTheFavourite_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QColor>("boxBack");
    QTest::addColumn<QColor>("labelFore");

    const QColor grey(192, 192, 192);
    const QColor darkGrey(128, 128, 128);
    const QColor cyan(0, 255, 255);
    // With neither button chosen the colours match those for No, although a draw treats the two
    // states differently.
    QTest::newRow("start looks like No") << QStringList() << grey << darkGrey;
    QTest::newRow("Yes") << QStringList{"Option3"} << cyan << QColor(Qt::black);
    QTest::newRow("Yes then No") << QStringList{"Option3", "Option4"} << grey << darkGrey;
    QTest::newRow("draw style leaves it")
        << QStringList{"Option3", "Option2"} << cyan << QColor(Qt::black);
}

void TestForm1::coloursTheFavourite()
{
    QFETCH(QStringList, clicks);
    QFETCH(QColor, boxBack);
    QFETCH(QColor, labelFore);
    for (const QString &name : clicks) {
        click(name.toLatin1().constData());
    }
    QCOMPARE(box("Text19")->palette().color(QPalette::Base), boxBack);
    QCOMPARE(child<QLabel>("Label10")->palette().color(QPalette::WindowText), labelFore);
    // The grey look is only a colour: the box must accept typing in each of these states,
    // including after No.
    QVERIFY(box("Text19")->isEnabled());
    QVERIFY(!box("Text19")->isReadOnly());
}

// With valid numbers but no favourite typed and neither Option3 nor Option4 chosen, the click
// still beeps but writes nothing. Choosing Option4 settles the question, and the same entries then
// give a draw.
void TestForm1::drawBeepsFirstAndNeedsAFavouriteUntilNoIsChosen()
{
    fillValidInputs();
    click("Command1");
    QCOMPARE(runTime.beeps, 1);
    for (int n = 1; n <= 15; ++n) {
        QCOMPARE(row(n)->text(), QString());
    }

    click("Option4");
    click("Command1");
    QCOMPARE(runTime.beeps, 2);
    for (int n = 1; n <= 15; ++n) {
        // Five games were asked for, so rows 1 to 5 must hold text and rows 6 to 15 must stay
        // empty; both cases are covered by comparing with n > 5.
        QCOMPARE(row(n)->text().isEmpty(), n > 5);
    }
    // Six numbers are separated by five commas.
    QCOMPARE(row(1)->text().count(QLatin1Char(',')), 5);
}

// Asks for twenty games and gets the fifteen that have a row. "3 numbers" must be read as 3, and
// both texts must stay as typed. The favourite 2 is entered without choosing Option3 or Option4,
// which is enough for the draw to go ahead.
void TestForm1::drawWritesAllFifteenRowsAndKeepsTheInputsAsTyped()
{
    QTest::keyClicks(box("Text1"), QStringLiteral("20"));
    QTest::keyClicks(box("Text2"), QStringLiteral("3"));
    QTest::keyClicks(box("Text3"), QStringLiteral("3 numbers"));
    QTest::keyClicks(box("Text19"), QStringLiteral("2"));
    click("Command1");
    for (int n = 1; n <= 15; ++n) {
        // A row such as " 1, 2, 3" takes two characters for the first ball and three for each
        // further one: 2 + 3 + 3 = 8.
        QCOMPARE(row(n)->text().size(), 8); // three balls of one digit in the order drawn
    }
    QCOMPARE(box("Text1")->text(), QStringLiteral("20"));
    QCOMPARE(box("Text3")->text(), QStringLiteral("3 numbers"));
    QVERIFY(box("Text20")->text().isEmpty());

    // The rows are still full from the first draw, so a second draw of three games also has to
    // empty rows 4 to 15.
    box("Text1")->setText(QStringLiteral("3"));
    click("Command1");
    for (int n = 1; n <= 15; ++n) {
        QCOMPARE(row(n)->text().isEmpty(), n > 3);
    }
}

void TestForm1::drawListsFromLowestToHighestWhenChecked()
{
    // The script hands out 33, 5 and 12 in that order from a pool of 49, so Text2 and Text3 below
    // must ask for three numbers from 49 to match it.
    ScriptedRandom random = ScriptedRandom::OfBalls({33, 5, 12}, 49);
    // The recorder keeps a pointer to a local object, so no draw may run after this function
    // returns. The next init() resets the pointer.
    runTime.random = &random;
    box("Text1")->setText(QStringLiteral("1"));
    box("Text2")->setText(QStringLiteral("3"));
    box("Text3")->setText(QStringLiteral("49"));
    click("Option4");
    item("lohi")->trigger();
    click("Command1");
    QCOMPARE(row(1)->text(), QStringLiteral(" 5  12  33 "));
    // One draw must seed the generator exactly once, and with the time of day the recorder
    // supplies.
    QCOMPARE(random.reseeds, std::vector<double>{runTime.timeOfDay});
}

void TestForm1::clearBeepsAndEmptiesTheBoxesOnly()
{
    // Clearing beeps even when there is nothing to clear. The later total of three is this click,
    // the draw and the second clear.
    click("Command2");
    QCOMPARE(runTime.beeps, 1);

    fillValidInputs();
    QTest::keyClicks(box("Text19"), QStringLiteral("7"));
    click("Option2");
    click("Option3");
    click("Command1");
    click("Command2");
    QCOMPARE(runTime.beeps, 3);
    // Covers the inputs, the fifteen rows and the favourite. The option buttons, the favourite's
    // cyan background and the menu state are checked below to have survived.
    for (int number = 1; number <= 19; ++number) {
        QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(number))->text(),
                 QString());
    }
    QVERIFY(child<QRadioButton>("Option2")->isChecked());
    QVERIFY(child<QRadioButton>("Option3")->isChecked());
    QCOMPARE(box("Text19")->palette().color(QPalette::Base), QColor(0, 255, 255));
    QVERIFY(item("iod")->isChecked());
    QVERIFY(!item("lohi")->isEnabled());
    QVERIFY(runTime.clipboard.isEmpty());
}

void TestForm1::copyClearsTheClipboardFirst_data()
{
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QStringList>("clipboard");

    // The recorder logs a clear as an entry of its own, so the lists show the order of clearing
    // and writing as well as the text.
    const QString clear = RecordingRunTime::ClearEvent();
    // Each line is a game label, three spaces, the row's text and a carriage return. The row
    // begins with a space itself, which makes four spaces before the 5.
    QTest::newRow("one game") << "1"
                              << " 5, 12, 33" << QStringList{clear, "Game  1:    5, 12, 33\r"};
    QTest::newRow("games box empty") << ""
                                     << " 5, 12, 33" << QStringList{clear};
    // Copying does not cap the count as drawing does: with 20 in the box the clipboard is cleared
    // and nothing is written.
    QTest::newRow("games box twenty") << "20"
                                      << " 5, 12, 33" << QStringList{clear};
    QTest::newRow("games box 2.5") << "2.5"
                                   << " 5, 12, 33" << QStringList{clear};
    // The copy takes the text that stands in the rows, not a stored draw, so hand edits are
    // included. A requested game with an empty row still gets its label.
    QTest::newRow("row edited by hand")
        << "2"
        << "my numbers" << QStringList{clear, "Game  1:   my numbers\rGame  2:   \r"};
    QTest::newRow("games with trailing text") << "1 game"
                                              << "" << QStringList{clear, "Game  1:   \r"};
}

void TestForm1::copyClearsTheClipboardFirst()
{
    QFETCH(QString, games);
    QFETCH(QString, row1);
    QFETCH(QStringList, clipboard);
    box("Text1")->setText(games);
    row(1)->setText(row1);
    click("Command3");
    QCOMPARE(runTime.clipboard, clipboard);
    QCOMPARE(runTime.beeps, 0);
    QCOMPARE(box("Text1")->text(), games);
}

void TestForm1::copyFromTheMenuItemIsTheSameCommand()
{
    fillValidInputs();
    click("Option4");
    click("Command1");
    click("Command3");
    item("clip")->trigger();
    // Button and menu item each add a clear and a text, in that order, so entry 3 must repeat
    // entry 1.
    QCOMPARE(runTime.clipboard.size(), 4);
    QCOMPARE(runTime.clipboard.at(0), RecordingRunTime::ClearEvent());
    QCOMPARE(runTime.clipboard.at(2), RecordingRunTime::ClearEvent());
    QCOMPARE(runTime.clipboard.at(3), runTime.clipboard.at(1));
    // Five games end in five carriage returns, with no line feeds. The single beep counted below
    // comes from the draw.
    QCOMPARE(runTime.clipboard.at(1).count(QLatin1Char('\r')), 5);
    QVERIFY(!runTime.clipboard.at(1).contains(QLatin1Char('\n')));
    QCOMPARE(runTime.beeps, 1);
}

void TestForm1::enterAndEscapePressNoButton()
{
    // The entries are made valid first so that an unwanted press would leave a trace: Draw and
    // Clear would beep, and Copy would write to the clipboard.
    fillValidInputs();
    click("Option4");
    for (const char *name : {"Text1", "Command1", "Command3", "Command2"}) {
        QWidget *const widget = child<QWidget>(name);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter);
        QTest::keyClick(widget, Qt::Key_Escape);
    }
    QCOMPARE(runTime.beeps, 0);
    QVERIFY(runTime.clipboard.isEmpty());
    QCOMPARE(box("Text1")->text(), QStringLiteral("5"));
}

void TestForm1::exitEndsTheProgram()
{
    item("ex")->trigger();
    // The recorder counts the request instead of ending the process, so the run can go on.
    QCOMPARE(runTime.endings, 1);
}

void TestForm1::answersAtOnceWithAMegabyteInEveryBox()
{
    const QString digits(1 << 20, QLatin1Char('9'));
    // A number followed by a megabyte of letters checks that reading the leading 5 does not become
    // slow because of the text after it.
    const QString fiveThenLetters = QStringLiteral("5") + QString(1 << 20, QLatin1Char('x'));
    for (const QString &text : {digits, fiveThenLetters}) {
        for (int number = 1; number <= 19; ++number) {
            form->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(number))->setText(text);
        }
        click("Option3");
        // Laying out and painting the pasted text is the paste's own work, not the commands'.
        QCoreApplication::processEvents();
        // Started after the texts are set and the pending events handled, so it measures Draw and
        // Copy alone. Clear gets its own measurement through restart().
        QElapsedTimer timer;
        timer.start();
        click("Command1");
        click("Command3");
        QVERIFY2(timer.elapsed() < brelvane::testing::InstantMs,
                 qPrintable(QString::number(timer.elapsed())));
        timer.restart();
        click("Command2");
        QVERIFY2(timer.elapsed() < brelvane::testing::InstantMs,
                 qPrintable(QString::number(timer.elapsed())));
    }
    // Hundreds of nines read as infinity: nothing drawn, nothing copied. A 5 followed by
    // letters reads as 5 in every box: five games of five from five.
    QCOMPARE(runTime.clipboard.size(), 3);
    QCOMPARE(runTime.clipboard.at(0), RecordingRunTime::ClearEvent());
    QCOMPARE(runTime.clipboard.at(1), RecordingRunTime::ClearEvent());
    QCOMPARE(runTime.clipboard.at(2).count(QLatin1Char('\r')), 5);
    // Four spaces show that the row was drawn anew: three belong to the label and one begins the
    // drawn text. The pasted text starts directly with 5 and would give only three.
    QVERIFY(runTime.clipboard.at(2).startsWith(QLatin1String("Game  1:    ")));
    // Each of the two rounds beeps once for Draw and once for Clear; the copies add nothing.
    QCOMPARE(runTime.beeps, 4);
}

// Supplies main() with a QApplication. The moc output included after it needs the complete class,
// so it has to come below the definition.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
