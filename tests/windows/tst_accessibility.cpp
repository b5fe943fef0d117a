/*
 * Checks what the program's windows hand to a screen reader. The tests build windows over a
 * RecordingRunTime, ask QAccessible for the interface behind a widget, and compare its role, name,
 * value or state. One test walks whole trees with unnamedControls to find objects left without a
 * name or role; the others pick single widgets by object name. Where visibility decides the
 * outcome, the window is shown and its exposure awaited before any interface is read.
 */
#include "design/design.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"
#include "textbox/text_box.h"
#include "windows/main_window.h"
#include "windows/odds_calculator.h"
#include "windows/program_windows.h"

#include <QAbstractButton>
#include <QAccessible>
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
    // The count in named is added to and never reset here, so a caller starts it at zero and can
    // sum several trees in it.
    QStringList unnamed;
    // A std::function captured by reference lets the lambda call itself. The null check covers a
    // missing root as well as a child index that yields no interface.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (node == nullptr) {
            return;
        }
        // What is hidden (the spare box Text20, the decorations) is out of a reader's reach.
        if (!node->state().invisible) {
            // A name made only of blanks trims to nothing and counts as missing.
            if (node->role() == QAccessible::NoRole ||
                node->text(QAccessible::Name).trimmed().isEmpty()) {
                // An interface need not have a QObject behind it. Its object name is then left
                // empty and the role number alone identifies it in the failure message.
                unnamed << u"%1 (role %2)"_s
                               .arg(node->object() ? node->object()->objectName() : QString())
                               .arg(int(node->role()));
            } else {
                ++named;
            }
        }
        // The descent goes on below an invisible node too: each node is judged by its own state,
        // not by its parent's.
        for (int i = 0; i < node->childCount(); ++i) {
            walk(node->child(i));
        }
    };
    walk(root);
    return unnamed;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    // Qt Test runs this after each test function and each data row, so a test has to let go of its
    // windows before it returns; locals and unique_ptr see to that.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void everyInputHasAName_data();
    void everyInputHasAName();
    void resultRowsAreNamedAndReadable();
    void optionButtonsAreRadioButtons();
    void namesCarryNoLayoutBlanks_data();
    void namesCarryNoLayoutBlanks();
    void decorationsAreSkipped_data();
    void decorationsAreSkipped();
};

void TestAccessibility::everyInputHasAName_data()
{
    // The form column is the name given to makeProgramWindow. The second column is a floor, not an
    // exact count: for the main window 4 + 15 + 4 + 3 + 4 + 9 = 39, and other named objects may
    // raise the total.
    QTest::addColumn<QString>("form");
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

    RecordingRunTime runTime;
    const std::unique_ptr<QWidget> window = brelvane::makeProgramWindow(form, runTime);
    QVERIFY(window != nullptr);
    // A widget that was never shown reports itself invisible, and unnamedControls would pass over
    // it without judging it.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    int named = 0;
    QStringList unnamed =
        unnamedControls(QAccessible::queryAccessibleInterface(window.get()), named);
    // The menus' items are in the tree only while a menu is open: walk them too.
    for (QMenu *const menu : window->findChildren<QMenu *>()) {
        // The same counter goes on from the window's total, and the menu's unnamed objects join
        // the same list.
        unnamed += unnamedControls(QAccessible::queryAccessibleInterface(menu), named);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    // A tree that came back empty would have nothing unnamed and pass the check above; the floor
    // makes it fail.
    QVERIFY2(named >= minimumNamed, qPrintable(QString::number(named)));
}

void TestAccessibility::resultRowsAreNamedAndReadable()
{
    RecordingRunTime runTime;
    brelvane::MainWindow window(runTime);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *const row = window.findChild<TextBox *>(u"Text5"_s);
    // The leading blank belongs to the row's text and has to come back unchanged in the accessible
    // value, while the name stays the row's label whatever the row holds.
    row->setText(u" 1, 2, 3"_s);
    QAccessibleInterface *const accessible = QAccessible::queryAccessibleInterface(row);
    QCOMPARE(accessible->text(QAccessible::Name), u"Result row 2"_s);
    QCOMPARE(accessible->text(QAccessible::Value), u" 1, 2, 3"_s);

    // The calculator is never shown or clicked here, so its odds box must have both its name and
    // its opening text as soon as it is constructed.
    brelvane::OddsCalculator calculator(runTime);
    QAccessibleInterface *const odds =
        QAccessible::queryAccessibleInterface(calculator.findChild<TextBox *>(u"Text3"_s));
    QCOMPARE(odds->text(QAccessible::Name), u"Odds"_s);
    QCOMPARE(odds->text(QAccessible::Value), u"  7059052 to one"_s);
}

void TestAccessibility::optionButtonsAreRadioButtons()
{
    RecordingRunTime runTime;
    brelvane::MainWindow window(runTime);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // These checks come before the click below, so they cover the opening state, in which none of
    // the four is chosen.
    for (const char *name : {"Option1", "Option2", "Option3", "Option4"}) {
        QAccessibleInterface *const option =
            QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(QLatin1String(name)));
        QCOMPARE(option->role(), QAccessible::RadioButton);
        QVERIFY(option->state().checkable);
        QVERIFY(!option->state().checked);
    }
    auto *const bonus = window.findChild<QAbstractButton *>(u"Option2"_s);
    QTest::mouseClick(bonus, Qt::LeftButton);
    // The state is asked for after a real mouse click, so this covers the way from the button to
    // its interface, not just a property set in code.
    QVERIFY(QAccessible::queryAccessibleInterface(bonus)->state().checked);
    // Each pair lies in its named frame.
    QAccessibleInterface *const frame = QAccessible::queryAccessibleInterface(bonus)->parent();
    QCOMPARE(frame->role(), QAccessible::Grouping);
    QCOMPARE(frame->text(QAccessible::Name), u"Draw Style"_s);
}

void TestAccessibility::namesCarryNoLayoutBlanks_data()
{
    // The design column is the window's name for makeProgramWindow, and control is the object name
    // looked up inside that window.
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
    QWidget *const widget = window->findChild<QWidget *>(control);
    QVERIFY(widget != nullptr);
    // The comparison is exact, unlike the trimmed test in unnamedControls: a padded name such as "
    // File" would pass there but fails here.
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
}

void TestAccessibility::decorationsAreSkipped_data()
{
    // Roles travel through the data table as QAccessible::Role, so a row needs the enum value
    // itself and not an int.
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
    // Without showing the window every widget in it would report invisible, and the last check
    // would prove nothing about the decorations.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *const decoration =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(control));
    QCOMPARE(decoration->role(), role);
    QCOMPARE(decoration->text(QAccessible::Name), name);
    QVERIFY(decoration->state().invisible);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
