/*
 * Checks what assistive technologies get from the program's windows: names, roles, states, actions
 * and announcements, read through Qt's accessibility interfaces. The program's windows are built
 * on a recording run-time, so what they ask of it can be compared afterwards. The helpers walk a
 * tree, make a choice as a reader or as a mouse would, sum up a window as one text, and collect
 * what is announced. A window is shown and exposed before its states are asked for, since an
 * unshown widget reports itself invisible. Windows must end with their test, because cleanup fails
 * if a top-level widget is left.
 */
#include "design/design.h"
#include "forms/main_window.h"
#include "forms/odds_calculator.h"
#include "forms/program_windows.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"
#include "textbox/text_box.h"
#include "widgets/announcer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QtTest>
#include <functional>

using namespace Qt::StringLiterals;
using brelvane::TextBox;
using brelvane::testing::RecordingRunTime;

namespace {

// Walks an accessibility tree; returns the objects a screen reader lands on that have no role
// or no name, and counts those with both.
QStringList unnamedControls(QAccessibleInterface *root, int &named)
{
    QStringList unnamed;
    // The lambda calls itself, so it needs a named type that it can capture by reference; with
    // auto it could not refer to itself here.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (node == nullptr) {
            return;
        }
        // What is hidden (the spare box Text20, the decorations) is out of a reader's reach.
        if (!node->state().invisible) {
            // The name is trimmed first, so one made only of blanks counts as missing.
            if (node->role() == QAccessible::NoRole ||
                node->text(QAccessible::Name).trimmed().isEmpty()) {
                // Both the object name and the role number go into the report, because an
                // accessible object need not have a QObject behind it and the name may then be
                // empty.
                unnamed << u"%1 (role %2)"_s
                               .arg(node->object() ? node->object()->objectName() : QString())
                               .arg(int(node->role()));
            } else {
                ++named;
            }
        }
        // The children are walked even when the node itself is invisible. A closed menu is such a
        // node: returning early would leave its items unchecked when everyInputHasAName walks the
        // menus.
        for (int i = 0; i < node->childCount(); ++i) {
            walk(node->child(i));
        }
    };
    walk(root);
    return unnamed;
}

// Does what a screen reader or a switch device does to choose a control or a menu item: its
// first accessible action, the one AT-SPI's doAction(0) runs.
void doFirstAction(QObject *control)
{
    // Stays null if no accessible object is found, which the check below turns into a failure with
    // the control's object name.
    QAccessibleInterface *node = nullptr;
    if (auto *const action = qobject_cast<QAction *>(control)) {
        // A menu item is a child of its menu's, or of the menu bar's, accessible object.
        for (QObject *const owner : action->associatedObjects()) {
            QAccessibleInterface *const menu = QAccessible::queryAccessibleInterface(owner);
            // The loop stops at the first match, also for the owners that follow, so an action
            // shown in several places is run once. An owner without an accessible interface is
            // passed over.
            for (int i = 0; menu != nullptr && node == nullptr && i < menu->childCount(); ++i) {
                if (menu->child(i)->object() == action) {
                    node = menu->child(i);
                }
            }
        }
    } else {
        node = QAccessible::queryAccessibleInterface(control);
    }
    // A failed check returns from this helper only. The failure is recorded, but the calling test
    // goes on to its next statement.
    QVERIFY2(node != nullptr && node->actionInterface() != nullptr,
             qPrintable(control->objectName()));
    const QStringList actions = node->actionInterface()->actionNames();
    QVERIFY2(!actions.isEmpty(), qPrintable(control->objectName()));
    // Index 0 of the names is the action that gets run, so a control that lists another action
    // first would do that one instead.
    node->actionInterface()->doAction(actions.constFirst());
}

// Does what a mouse click does: clicks a button, triggers a menu item.
void click(QObject *control)
{
    if (auto *const action = qobject_cast<QAction *>(control)) {
        // A menu item is no widget that could be clicked, so its action is triggered without
        // opening the menu.
        action->trigger();
    } else {
        // With no position given, the click lands in the middle of the widget, so the widget must
        // be laid out and enabled to react.
        QTest::mouseClick(qobject_cast<QWidget *>(control), Qt::LeftButton);
    }
}

// What a main window shows and has asked of the run-time, as one text to compare.
QString stateOf(const brelvane::MainWindow &window, const RecordingRunTime &runTime)
{
    // Each entry carries its own label, so when two states differ the failed comparison shows
    // which part of the window is behind it.
    QStringList state;
    for (const char *const name : {"Option1", "Option2", "Option3", "Option4"}) {
        state << u"%1 %2"_s.arg(QLatin1String(name))
                     .arg(window.findChild<QAbstractButton *>(QLatin1String(name))->isChecked());
    }
    for (const char *const name : {"iod", "lohi"}) {
        const QAction *const item = window.findChild<QAction *>(QLatin1String(name));
        state << u"%1 checked %2 enabled %3"_s.arg(QLatin1String(name))
                     .arg(item->isChecked())
                     .arg(item->isEnabled());
    }
    // Colours are written as text such as #ff0000, which makes a change of palette part of the
    // comparison.
    state << u"favourite box "_s +
                 window.findChild<QWidget *>(u"Text19"_s)->palette().color(QPalette::Base).name();
    state << u"favourite label "_s + window.findChild<QWidget *>(u"Label10"_s)
                                         ->palette()
                                         .color(QPalette::WindowText)
                                         .name();
    // The run-time's record covers choices that leave the window itself as it was, such as
    // copying, opening another window or ending the program.
    state << u"clipboard "_s + runTime.clipboard.join(u'|');
    state << u"shown "_s + runTime.shown.join(u'|');
    state << u"ended %1"_s.arg(runTime.endings);
    return state.join(u"; "_s);
}

// What a window's announcer tells assistive technologies from now on: the text it holds each
// time it shows, which is when they are told. How they see it is checked once, as it shows.
class Announcements final : public QObject
{
  public:
    // Listening starts here, so anything announced earlier is not in heard. The announcer has to
    // be a descendant of the window by now; if there is none, no filter is installed and heard
    // stays empty.
    explicit Announcements(QWidget *window)
        : announcer_(window->findChild<brelvane::Announcer *>())
    {
        if (announcer_ != nullptr) {
            announcer_->installEventFilter(this);
        }
    }

    QStringList heard;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the announcer handles its own show event, so the text must
        // already be set when it is shown. A text set afterwards would be recorded as the old one.
        if (watched == announcer_ && event->type() == QEvent::Show) {
            QAccessibleInterface *const node = QAccessible::queryAccessibleInterface(announcer_);
            // A notification directly under the application, as a desktop's notices are.
            const bool seenAsNotice = node->role() == QAccessible::Notification &&
                                      node->parent()->role() == QAccessible::Application;
            // A wrong role or parent puts a prefix before the text rather than failing here, so
            // the caller's comparison fails and prints the reason.
            heard << (seenAsNotice ? QString() : u"(not seen as a notice) "_s) +
                         node->text(QAccessible::Name);
        }
        // False lets the event go on to the announcer, which is shown as it would be without the
        // filter.
        return false;
    }

  private:
    brelvane::Announcer *announcer_ = nullptr;
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    // Runs after each data row as well as after each plain test. The windows are locals or held by
    // unique_ptr, so they are gone by now, also when a check returned early.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void everyInputHasAName_data();
    void everyInputHasAName();
    void resultRowsAreNamedAndReadable();
    void optionButtonsAreRadioButtons();
    void namesCarryNoLayoutBlanks_data();
    void namesCarryNoLayoutBlanks();
    void everyChoiceWorksThroughItsAccessibleAction_data();
    void everyChoiceWorksThroughItsAccessibleAction();
    void resultsAreToldOnceAsTheyAppear_data();
    void resultsAreToldOnceAsTheyAppear();
    void aLongAnnouncementIsCutShort();
    void decorationsAreSkipped_data();
    void decorationsAreSkipped();
};

void TestAccessibility::everyInputHasAName_data()
{
    QTest::addColumn<QString>("form");
    // An empty tree would have no unnamed control and pass, so each window must also yield at
    // least this many named objects.
    QTest::addColumn<int>("minimumNamed");
    // The main window: 4 boxes, 15 rows, 4 options, 3 buttons, 4 bar items, 9 menu items.
    QTest::newRow("main window") << "Form1" << 39;
    QTest::newRow("calculator") << "Form6" << 5;
    QTest::newRow("lucky number") << "Form2" << 1;
    QTest::newRow("quick help") << "Form8" << 1;
    QTest::newRow("about") << "Form3" << 1;
    QTest::newRow("disclaimer") << "Form5" << 1;
}

void TestAccessibility::everyInputHasAName()
{
    QFETCH(QString, form);
    QFETCH(int, minimumNamed);

    // Declared before the window and so destroyed after it; the other tests keep the same order.
    RecordingRunTime runTime;
    const std::unique_ptr<QWidget> window = brelvane::makeProgramWindow(form, runTime);
    QVERIFY(window != nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // One count runs through the window and each of its menus, since unnamedControls adds to it
    // and does not reset it.
    int named = 0;
    QStringList unnamed =
        unnamedControls(QAccessible::queryAccessibleInterface(window.get()), named);
    // The menus' items are in the tree only while a menu is open: walk them too.
    for (QMenu *const menu : window->findChildren<QMenu *>()) {
        unnamed += unnamedControls(QAccessible::queryAccessibleInterface(menu), named);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    QVERIFY2(named >= minimumNamed, qPrintable(QString::number(named)));
}

void TestAccessibility::resultRowsAreNamedAndReadable()
{
    RecordingRunTime runTime;
    brelvane::MainWindow window(runTime);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *const row = window.findChild<TextBox *>(u"Text5"_s);
    row->setText(u" 1, 2, 3"_s);
    QAccessibleInterface *const accessible = QAccessible::queryAccessibleInterface(row);
    QCOMPARE(accessible->text(QAccessible::Name), u"Result row 2"_s);
    // The value is compared with its leading blank, so the reader gets the row's text exactly as
    // it was set.
    QCOMPARE(accessible->text(QAccessible::Value), u" 1, 2, 3"_s);

    brelvane::OddsCalculator calculator(runTime);
    QAccessibleInterface *const odds =
        QAccessible::queryAccessibleInterface(calculator.findChild<TextBox *>(u"Text3"_s));
    QCOMPARE(odds->text(QAccessible::Name), u"Odds"_s);
    // The calculator is neither shown nor clicked, so this is the text it starts with. 7059052 is
    // the number of ways to choose 6 from 44.
    QCOMPARE(odds->text(QAccessible::Value), u"  7059052 to one"_s);
}

void TestAccessibility::optionButtonsAreRadioButtons()
{
    RecordingRunTime runTime;
    brelvane::MainWindow window(runTime);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char *name : {"Option1", "Option2", "Option3", "Option4"}) {
        QAccessibleInterface *const option =
            QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(QLatin1String(name)));
        QCOMPARE(option->role(), QAccessible::RadioButton);
        QVERIFY(option->state().checkable);
        // None of the four is checked in a new window. The row "Bonus then Normal" further down
        // therefore ends in a state that differs from the start.
        QVERIFY(!option->state().checked);
    }
    auto *const bonus = window.findChild<QAbstractButton *>(u"Option2"_s);
    QTest::mouseClick(bonus, Qt::LeftButton);
    // The state is asked for again after the click, because a state read earlier is a copy that
    // does not change.
    QVERIFY(QAccessible::queryAccessibleInterface(bonus)->state().checked);
    // Each pair lies in its named frame.
    QAccessibleInterface *const frame = QAccessible::queryAccessibleInterface(bonus)->parent();
    QCOMPARE(frame->role(), QAccessible::Grouping);
    QCOMPARE(frame->text(QAccessible::Name), u"Draw Style"_s);
}

// The names are compared whole, so one extra blank or a menu's ampersand left in a name fails its
// row.
void TestAccessibility::namesCarryNoLayoutBlanks_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("Normal") << "Form1"
                            << "Option1"
                            << "Normal (each ball drawn only once)";
    QTest::newRow("cyan question marks") << "Form1"
                                         << "Label6"
                                         << "???";
    QTest::newRow("the menu bar") << "Form1"
                                  << "menuBar"
                                  << "Menu bar";
    QTest::newRow("File menu") << "Form1"
                               << "F"
                               << "File";
    QTest::newRow("List Numbers menu") << "Form1"
                                       << "linu"
                                       << "List Numbers";
    QTest::newRow("Help menu") << "Form1"
                               << "help"
                               << "Help";
    QTest::newRow("calculator sentence") << "Form6"
                                         << "Label3"
                                         << "in any order from a total of possible numbers is";
}

void TestAccessibility::namesCarryNoLayoutBlanks()
{
    QFETCH(QString, design);
    QFETCH(QString, control);
    QFETCH(QString, name);
    RecordingRunTime runTime;
    const std::unique_ptr<QWidget> window = brelvane::makeProgramWindow(design, runTime);
    // The menus F, linu and help are found as widgets here, while their items are actions and
    // would not be found by this call.
    QWidget *const widget = window->findChild<QWidget *>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
}

// The choices of a row are made in order in the same window. A row of two or three checks that a
// later choice undoes or replaces an earlier one alike by both routes.
void TestAccessibility::everyChoiceWorksThroughItsAccessibleAction_data()
{
    QTest::addColumn<QStringList>("choices");

    QTest::newRow("Yes") << QStringList{u"Option3"_s};
    QTest::newRow("Yes then No") << QStringList{u"Option3"_s, u"Option4"_s};
    QTest::newRow("Bonus") << QStringList{u"lohi"_s, u"Option2"_s};
    QTest::newRow("Bonus then Normal") << QStringList{u"Option2"_s, u"Option1"_s};
    QTest::newRow("lowest to highest, then in order drawn")
        << QStringList{u"lohi"_s, u"iod"_s, u"lohi"_s};
    QTest::newRow("Copy to Clipboard") << QStringList{u"clip"_s};
    QTest::newRow("Exit") << QStringList{u"ex"_s};
    for (const char *const opens : {"luk", "prob", "qwelp", "abuot", "dis"}) {
        QTest::addRow("%s", opens) << QStringList{QLatin1String(opens)};
    }
}

// Whatever makes a choice, a click or a screen reader's action, the window reacts the same.
void TestAccessibility::everyChoiceWorksThroughItsAccessibleAction()
{
    QFETCH(QStringList, choices);
    // Each window has a run-time of its own. With a shared one, both states would hold the same
    // record and a difference between click and action would not show.
    RecordingRunTime clickedRunTime;
    brelvane::MainWindow clicked(clickedRunTime);
    RecordingRunTime actedRunTime;
    brelvane::MainWindow acted(actedRunTime);
    for (brelvane::MainWindow *const window : {&clicked, &acted}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    const QString before = stateOf(acted, actedRunTime);
    for (const QString &choice : choices) {
        click(clicked.findChild<QObject *>(choice));
        doFirstAction(acted.findChild<QObject *>(choice));
    }
    // A window opens once the command has returned.
    QCoreApplication::processEvents();
    QCOMPARE(stateOf(acted, actedRunTime), stateOf(clicked, clickedRunTime));
    // Without this, two windows that both ignored the choice would be equal and pass.
    QVERIFY(stateOf(acted, actedRunTime) != before);
}

void TestAccessibility::resultsAreToldOnceAsTheyAppear_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("typed"); // box name, text, box name, text...
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QString>("told"); // a pattern; none: nothing is told

    // Six numbers of one or two digits, parted by a comma and a blank. The single arg call below
    // puts this pattern in all three places marked %1.
    const QString game = u"\\d{1,2}(, \\d{1,2}){5}"_s;
    QTest::newRow("three games") << u"Form1"_s << QStringList{u"Text1"_s, u"3"_s,     u"Text2"_s,
                                                              u"6"_s,     u"Text3"_s, u"49"_s}
                                 << QStringList{u"Option4"_s, u"Command1"_s}
                                 << u"Game 1: %1\\. Game 2: %1\\. Game 3: %1\\."_s.arg(game);
    // One game of three numbers out of 1 to 3 can only be 1, 2 and 3 if none repeats, so the
    // sorted text is known although the draw is random.
    QTest::newRow("lowest first, as the rows show them")
        << u"Form1"_s << QStringList{u"Text1"_s, u"1"_s, u"Text2"_s, u"3"_s, u"Text3"_s, u"3"_s}
        << QStringList{u"Option4"_s, u"lohi"_s, u"Command1"_s} << u"Game 1: 1 2 3\\."_s;
    QTest::newRow("a refused Draw")
        << u"Form1"_s << QStringList{u"Text1"_s, u"0"_s} << QStringList{u"Option4"_s, u"Command1"_s}
        << u"No games were drawn\\."_s;
    // 13983816 is the number of ways to choose 6 from 49. Only Text2 is filled in, so the
    // calculator must supply the 6 itself.
    QTest::newRow("the odds") << u"Form6"_s << QStringList{u"Text2"_s, u"49"_s}
                              << QStringList{u"Command1"_s} << u"13983816 to one"_s;
    QTest::newRow("no odds for a refused calculation")
        << u"Form6"_s << QStringList{u"Text1"_s, u"13"_s} << QStringList{u"Command1"_s}
        << QString();
    QTest::newRow("nothing for Clear")
        << u"Form6"_s << QStringList{} << QStringList{u"Command2"_s} << QString();
}

// A result that appears where the focus is not is told to screen readers once, as the window
// now shows it; a refused Draw is told as such, a refused calculation not at all.
void TestAccessibility::resultsAreToldOnceAsTheyAppear()
{
    QFETCH(QString, form);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, clicked);
    QFETCH(QString, told);

    RecordingRunTime runTime;
    const std::unique_ptr<QWidget> window = brelvane::makeProgramWindow(form, runTime);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Takes the list in pairs: six entries give i = 0, 2 and 4. An empty list runs no step,
    // because 1 is not less than 0.
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
        window->findChild<TextBox *>(typed[i])->setText(typed[i + 1]);
    }
    // Made after the boxes are filled and before the clicks, so it hears what the clicks cause and
    // nothing from the typing.
    const Announcements announcements(window.get());
    for (const QString &name : clicked) {
        click(window->findChild<QObject *>(name));
    }
    if (told.isEmpty()) {
        QCOMPARE(announcements.heard, QStringList());
        return;
    }
    // Three games must come as one announcement, not three. The size is checked first because
    // constFirst needs a list that is not empty.
    QCOMPARE(announcements.heard.size(), 1);
    const QString heard = announcements.heard.constFirst();
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(told)).match(heard).hasMatch(),
             qPrintable(heard));
}

void TestAccessibility::aLongAnnouncementIsCutShort()
{
    QWidget window;
    // The window owns the announcer, which must exist before Announcements is made because that
    // looks for it among the window's children.
    auto *const announcer = new brelvane::Announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Announcements announcements(&window);
    // 2 << 20 is 2097152 characters, about two million.
    announcer->announce(QString(2 << 20, u'7'));
    QCOMPARE(announcements.heard.size(), 1);
    // Twice the limit leaves room for the closing words that follow the shortened text.
    QVERIFY(announcements.heard.constFirst().size() < 2 * brelvane::Announcer::LongestText);
    QVERIFY(announcements.heard.constFirst().endsWith(u"cut short"_s));
    // No events are processed since the call, so the announcer must have been shown and hidden
    // again before announce returned.
    QVERIFY(announcer->isHidden()); // nothing of it is left to be seen or reached
}

void TestAccessibility::decorationsAreSkipped_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("the first ball") << "Image1" << QAccessible::Graphic << "Row 1";
    QTest::newRow("the last ball") << "Image15" << QAccessible::Graphic << "Row 15";
    QTest::newRow("the grey line") << "Line1" << QAccessible::Separator << "Line";
    QTest::newRow("the white line") << "Line2" << QAccessible::Separator << "Line";
}

// The pictures and lines say what they are, and readers skip them: the rows carry the numbers.
void TestAccessibility::decorationsAreSkipped()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    RecordingRunTime runTime;
    brelvane::MainWindow window(runTime);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *const decoration =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(control));
    QCOMPARE(decoration->role(), role);
    QCOMPARE(decoration->text(QAccessible::Name), name);
    // The window is exposed, so this state must come from the decoration's accessible object and
    // not from an unshown window. It is also what makes unnamedControls leave decorations out of
    // its count.
    QVERIFY(decoration->state().invisible);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
