/*
 * Checks the probability calculator window, which works out how many combinations of k numbers
 * exist among n and shows the count as odds to one. A new window and a reset RecordingRunTime are
 * set up for each test and data row, and the tests fill Text1 and Text2, press a button and read
 * Text3 and the beep count. A beep marks a finished calculation: refused entries leave both the
 * beep count and the displayed result alone. The remaining tests cover the initial look, the
 * keyboard and the time taken with very long entries.
 */
#include "support/design_checks.h"
#include "support/quiet_offscreen.h"
#include "support/recording_runtime.h"
#include "support/time_budget.h"
#include "windows/design.h"
#include "windows/form6.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using brelvane::Form6;
using brelvane::design::Twips;
using brelvane::testing::RecordingRunTime;

class TestForm6 : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { brelvane::testing::PrepareWindowTests(); }
    void init();
    void cleanup();

    void shouldHaveDefaultControls_data();
    void shouldHaveDefaultControls();
    void shouldHaveDefaultWindow();
    void calculates_data();
    void calculates();
    void calculateTwiceBeepsTwice();
    void clearEmptiesTheBoxesWithoutABeep();
    void keysPressNoButtonAndTheResultCannotBeTyped();
    void answersAtOnceWithMegabytesInTheBoxes();

  private:
    QLineEdit *box(const char *name) const
    {
        return window->findChild<QLineEdit *>(QLatin1String(name));
    }
    void click(const char *name) const
    {
        // The lookup result is used unchecked, so the name must be that of an existing push
        // button.
        QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    }

    // Has to outlive the window, which reports its beeps here; members are destroyed in reverse
    // order of declaration.
    RecordingRunTime runTime;
    std::unique_ptr<Form6> window;
};

void TestForm6::init()
{
    runTime = {};
    window = std::make_unique<Form6>(runTime);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestForm6::cleanup()
{
    window.reset();
    // Fails here if a window outlives the test, before the next init() opens another.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestForm6::shouldHaveDefaultControls_data()
{
    using brelvane::testing::AddDesignRow;
    brelvane::testing::AddDesignColumns();
    const QString comic = QStringLiteral("Comic Sans MS");
    AddDesignRow("Label1", "The probability of selecting the", Twips(120, 240, 3615, 375), comic,
                 12);
    AddDesignRow("Text1", "6", Twips(3720, 240, 375, 435), comic, 11.25, true);
    AddDesignRow("Label2", "winning lotto numbers", Twips(4200, 240, 2415, 375), comic, 12);
    AddDesignRow("Label3", "in any order from a total of        possible numbers is",
                 Twips(480, 720, 5775, 375), comic, 12);
    // The run of spaces in Label3's caption leaves room for Text2, which spans 3600 to 3975 within
    // the label's 480 to 6255. The box must therefore be stacked above the label to be seen and
    // clicked.
    AddDesignRow("Text2", "44", Twips(3600, 720, 375, 435), comic, 11.25, true);
    AddDesignRow("Command1", "Calculate", Twips(120, 1320, 1575, 375), comic, 12);
    // The opening text has two leading spaces, while a calculated result has one. The tests use
    // this difference to tell an untouched result from a recomputed one.
    AddDesignRow("Text3", "  7059052 to one", Twips(3480, 1320, 3135, 465), comic, 12);
    AddDesignRow("Label4", "Edit the blue text fields, then press calculate to view results",
                 Twips(120, 1800, 3615, 255), QStringLiteral("MS Serif"), 6.75);
    AddDesignRow("Command2", "Clear", Twips(1800, 1320, 1575, 375), comic, 12);
}

void TestForm6::shouldHaveDefaultControls()
{
    brelvane::testing::CheckDesignRow(window.get());
}

void TestForm6::shouldHaveDefaultWindow()
{
    QCOMPARE(window->objectName(), QStringLiteral("Form6"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Probability Calculator"));
    QCOMPARE(window->size(), QSize(449, 133));
    QVERIFY(!window->windowIcon().isNull());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));

    QLineEdit *const result = box("Text3");
    QVERIFY(result->isReadOnly());
    // The alignment also carries vertical flags, so the horizontal part is masked out before the
    // comparison.
    QCOMPARE(result->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // Click focus lets the user select the result with the mouse but keeps it out of the Tab ring,
    // which is why four Tabs below lead back to Text1.
    QCOMPARE(result->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(result->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("Command1"))
                 ->palette()
                 .color(QPalette::Button),
             QColor(192, 192, 192));

    QCOMPARE(QApplication::focusWidget(), box("Text1"));
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"Text2", "Command1", "Command2", "Text1"}));
    // The entry boxes lie over the labels they cover.
    QCOMPARE(window->childAt(box("Text2")->geometry().center()), box("Text2"));
}

void TestForm6::calculates_data()
{
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");

    // The refused rows expect this text unchanged. The first calculated row gives the same number
    // with one space fewer, so it cannot pass unless the result was really written.
    const QString opening = QStringLiteral("  7059052 to one");
    QTest::newRow("the opening entries") << "6"
                                         << "44"
                                         << " 7059052 to one" << 1;
    QTest::newRow("a word after the number") << "6 numbers"
                                             << "44"
                                             << " 7059052 to one" << 1;
    // The largest accepted pair in the table; 13 for k and 81 for n are refused further down.
    QTest::newRow("twelve from eighty") << "12"
                                        << "80"
                                        << " 60246643120300 to one" << 1;
    QTest::newRow("three from three") << "3"
                                      << "3"
                                      << " 1 to one" << 1;
    QTest::newRow("k thirteen") << "13"
                                << "44" << opening << 0;
    QTest::newRow("n eighty-one") << "6"
                                  << "81" << opening << 0;
    QTest::newRow("k above n") << "7"
                               << "6" << opening << 0;
    QTest::newRow("k not whole") << "3.5"
                                 << "44" << opening << 0;
    QTest::newRow("letters") << "six"
                             << "forty" << opening << 0;
    QTest::newRow("empty") << ""
                           << "" << opening << 0;
    QTest::newRow("hundreds of digits") << QString(300, QLatin1Char('9')) << "44" << opening << 0;
    // Only k has to be whole. With n = 44.5 the product 44.5 * 43.5 * 42.5 * 41.5 * 40.5 * 39.5
    // divided by 720 is 7585879.1044921875, shown with 15 significant digits.
    QTest::newRow("n with a fraction") << "6"
                                       << "44.5"
                                       << " 7585879.10449219 to one" << 1;
}

void TestForm6::calculates()
{
    QFETCH(QString, k);
    QFETCH(QString, n);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    box("Text1")->setText(k);
    box("Text2")->setText(n);
    click("Command1");
    QCOMPARE(box("Text3")->text(), result);
    QCOMPARE(runTime.beeps, beeps);
    // The entries must stay as typed, including trailing words and values that were refused.
    QCOMPARE(box("Text1")->text(), k);
    QCOMPARE(box("Text2")->text(), n);
}

void TestForm6::calculateTwiceBeepsTwice()
{
    click("Command1");
    click("Command1");
    QCOMPARE(runTime.beeps, 2);
    QCOMPARE(box("Text3")->text(), QStringLiteral(" 7059052 to one"));

    // A refused entry keeps a result computed earlier.
    box("Text1")->setText(QStringLiteral("13"));
    click("Command1");
    QCOMPARE(box("Text3")->text(), QStringLiteral(" 7059052 to one"));
    QCOMPARE(runTime.beeps, 2);
}

void TestForm6::clearEmptiesTheBoxesWithoutABeep()
{
    click("Command2");
    for (const char *name : {"Text1", "Text2", "Text3"}) {
        QCOMPARE(box(name)->text(), QString());
    }
    // After the clear both entries are empty, so this calculation is refused: no beep, and Text3
    // stays empty. Unlike the main window's Clear, this one makes no sound, so the count remains
    // zero.
    click("Command1");
    click("Command2");
    QCOMPARE(box("Text3")->text(), QString());
    QCOMPARE(runTime.beeps, 0);
}

void TestForm6::keysPressNoButtonAndTheResultCannotBeTyped()
{
    QTest::keyClick(box("Text1"), Qt::Key_Return);
    QTest::keyClick(box("Text1"), Qt::Key_Enter);
    QTest::keyClick(box("Text1"), Qt::Key_Escape);
    // Escape closes an ordinary QDialog, so the window's being visible is checked as well as the
    // beeps.
    QVERIFY(window->isVisible());
    QCOMPARE(runTime.beeps, 0);

    box("Text3")->setFocus();
    // The box has the focus and receives the keys, so it is its read-only state that keeps the
    // text unchanged.
    QTest::keyClicks(box("Text3"), QStringLiteral("123"));
    QCOMPARE(box("Text3")->text(), QStringLiteral("  7059052 to one"));
}

void TestForm6::answersAtOnceWithMegabytesInTheBoxes()
{
    const QString megabyte(1 << 20, QLatin1Char('7'));
    box("Text1")->setText(megabyte);
    // Follows a short fraction with a megabyte of further digits, so that both entries are long
    // but only Text1 is too large to be accepted.
    box("Text2")->setText(QStringLiteral("3.5") + megabyte);
    // The commands are timed through the buttons' own click, without the focus change of a
    // mouse press: Qt's repaint of a box that lost the focus with a megabyte in it is the
    // toolkit's work, not the commands'.
    QElapsedTimer timer;
    timer.start();
    window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    window->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    QVERIFY2(timer.elapsed() < brelvane::testing::InstantMs,
             qPrintable(QString::number(timer.elapsed())));
    // Clear is silent, so a beep could come only from Calculate; zero means the entries were
    // refused. Text3 is empty because Clear ran last.
    QCOMPARE(runTime.beeps, 0);
    QCOMPARE(box("Text3")->text(), QString());
}

QTEST_MAIN(TestForm6)
#include "tst_form6.moc"
