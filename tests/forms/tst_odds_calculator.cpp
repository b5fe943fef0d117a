/*
 * Drives an OddsCalculator window through its own boxes and buttons and checks the odds text, the
 * beeps and the focus order. Each test gets a newly opened window and a reset runTime, so the text
 * starts at the opening odds and the beep count at zero. An accepted Calculate writes a new result
 * and beeps once, while a refused one leaves the result as it was and stays silent. The tests tell
 * the two apart by text and beep count together.
 */
#include "design/design.h"
#include "forms/odds_calculator.h"
#include "support/design_names.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"
#include "support/same_run_timing.h"
#include "support/window_fixture.h"
#include "textbox/text_box.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace brelvane::testing::calculator;
using brelvane::OddsCalculator;
using brelvane::TextBox;
using brelvane::testing::RecordingRunTime;

class TestOddsCalculator : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void init();
    void cleanup() { fixture.close(); }

    void opensWithTheOddsOfItsOpeningNumbers();
    void resultIsLockedAndTabFollowsTheDesign();
    void calculates_data();
    void calculates();
    void calculateTwiceBeepsTwice();
    void clearEmptiesTheBoxesWithoutABeep();
    void keysPressNoButtonAndTheResultCannotBeTyped();
    void answersAtOnceWithMegabytesInTheBoxes();

  private:
    TextBox *box(const QString &name) const { return fixture.box(name); }
    void click(const QString &name) const { fixture.click(name); }

    // Declared before fixture, so it is destroyed after it and outlives the window opened with it.
    RecordingRunTime runTime;
    brelvane::testing::WindowFixture<OddsCalculator> fixture;
};

void TestOddsCalculator::init()
{
    // Reset before the window opens, so beeps counted in an earlier test or data row do not carry
    // over.
    runTime = {};
    fixture.open(runTime);
}

void TestOddsCalculator::opensWithTheOddsOfItsOpeningNumbers()
{
    QCOMPARE(box(WinningNumbersBox)->text(), u"6"_s);
    QCOMPARE(box(PossibleNumbersBox)->text(), u"44"_s);
    // The opening text has two leading spaces and a computed one has a single space. That
    // difference lets the other tests see whether Calculate wrote the box, even when the number is
    // the same.
    QCOMPARE(box(OddsBox)->text(), u"  7059052 to one"_s);
}

void TestOddsCalculator::resultIsLockedAndTabFollowsTheDesign()
{
    TextBox *const result = box(OddsBox);
    QVERIFY(result->isReadOnly());
    QCOMPARE(result->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(result->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(result->palette().color(QPalette::Base), QColor(Qt::white));
    // Calculate's grey is the design's, and Clear beside it, left blank, wears the same.
    QCOMPARE(fixture.child(CalculateButton)->palette().color(QPalette::Button),
             QColor(192, 192, 192));
    QCOMPARE(fixture.child(ClearButton)->palette().color(QPalette::Button), QColor(192, 192, 192));

    // Four Tabs go once round the cycle and end on the winning numbers box. The result box takes
    // focus by click only, so it must not turn up among the stops.
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({PossibleNumbersBox, CalculateButton, ClearButton, WinningNumbersBox}));
    // The entry boxes lie over the labels they cover.
    QCOMPARE(fixture.window().childAt(box(PossibleNumbersBox)->geometry().center()),
             box(PossibleNumbersBox));
}

void TestOddsCalculator::calculates_data()
{
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");

    const QString opening = u"  7059052 to one"_s;
    QTest::newRow("the opening entries") << "6"
                                         << "44"
                                         << " 7059052 to one" << 1;
    QTest::newRow("a word after the number") << "6 numbers"
                                             << "44"
                                             << " 7059052 to one" << 1;
    // Twelve and eighty are the largest entries accepted here; the rows for 13 and 81 below are
    // refused.
    QTest::newRow("twelve from eighty") << "12"
                                        << "80"
                                        << " 60246643120300 to one" << 1;
    QTest::newRow("three from three") << "3"
                                      << "3"
                                      << " 1 to one" << 1;
    // Refused rows expect the opening text with its two spaces and no beep. They can rely on it
    // because init() runs before each row.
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
    QTest::newRow("hundreds of digits") << QString(300, u'9') << "44" << opening << 0;
    // Only k must be whole. With n at 44.5 the product 44.5 * 43.5 * 42.5 * 41.5 * 40.5 * 39.5
    // divided by 720 gives about 7585879.104.
    QTest::newRow("n with a fraction") << "6"
                                       << "44.5"
                                       << " 7585879.10449219 to one" << 1;
}

void TestOddsCalculator::calculates()
{
    QFETCH(QString, k);
    QFETCH(QString, n);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    box(WinningNumbersBox)->setText(k);
    box(PossibleNumbersBox)->setText(n);
    click(CalculateButton);
    QCOMPARE(box(OddsBox)->text(), result);
    QCOMPARE(runTime.beeps, beeps);
    // The entries stay as typed: "6 numbers" is read as 6 but not rewritten.
    QCOMPARE(box(WinningNumbersBox)->text(), k);
    QCOMPARE(box(PossibleNumbersBox)->text(), n);
}

void TestOddsCalculator::calculateTwiceBeepsTwice()
{
    click(CalculateButton);
    click(CalculateButton);
    QCOMPARE(runTime.beeps, 2);
    QCOMPARE(box(OddsBox)->text(), u" 7059052 to one"_s);

    // A refused entry keeps a result computed earlier.
    box(WinningNumbersBox)->setText(u"13"_s);
    click(CalculateButton);
    QCOMPARE(box(OddsBox)->text(), u" 7059052 to one"_s);
    QCOMPARE(runTime.beeps, 2);
}

void TestOddsCalculator::clearEmptiesTheBoxesWithoutABeep()
{
    click(ClearButton);
    for (const QLatin1String name : {WinningNumbersBox, PossibleNumbersBox, OddsBox}) {
        QCOMPARE(box(name)->text(), QString());
    }
    // With both entries empty Calculate is refused, so it neither beeps nor fills the box again.
    click(CalculateButton);
    click(ClearButton);
    QCOMPARE(box(OddsBox)->text(), QString());
    QCOMPARE(runTime.beeps, 0);
}

void TestOddsCalculator::keysPressNoButtonAndTheResultCannotBeTyped()
{
    QTest::keyClick(box(WinningNumbersBox), Qt::Key_Return);
    QTest::keyClick(box(WinningNumbersBox), Qt::Key_Enter);
    QTest::keyClick(box(WinningNumbersBox), Qt::Key_Escape);
    QVERIFY(fixture.window().isVisible());
    // A beep would mean a key had pressed Calculate. A pressed Clear makes no sound, but it would
    // empty the result compared at the end.
    QCOMPARE(runTime.beeps, 0);

    box(OddsBox)->setFocus();
    QTest::keyClicks(box(OddsBox), u"123"_s);
    QCOMPARE(box(OddsBox)->text(), u"  7059052 to one"_s);
}

// Megabytes in the entry boxes give the same answers, and Calculate and Clear take hardly longer
// than with the boxes empty, timed in the same run: the boxes lay out only what they show.
void TestOddsCalculator::answersAtOnceWithMegabytesInTheBoxes()
{
    const QString megabyte(1 << 20, u'7');
    // Clear empties the boxes in every run, so the first lambda has to fill them again each time.
    // It also handles pending events before the second one clicks. k and n are captured by value
    // because the returned lambda outlives this call's parameters.
    const auto calculateAndClearWith = [this](const QString &k, const QString &n) {
        return [this, k, n] {
            return brelvane::testing::timedRun(
                [&] {
                    box(WinningNumbersBox)->setText(k);
                    box(PossibleNumbersBox)->setText(n);
                    QCoreApplication::processEvents();
                },
                [this] {
                    click(CalculateButton);
                    // Grabbing renders the window, so painting the full boxes is part of the work.
                    fixture.window().grab();
                    click(ClearButton);
                    QCoreApplication::processEvents();
                });
        };
    };
    box(WinningNumbersBox)->setText(megabyte);
    box(PossibleNumbersBox)->setText(u"3.5"_s + megabyte);
    click(CalculateButton);
    QCOMPARE(runTime.beeps, 0);
    QCOMPARE(box(OddsBox)->text(), u"  7059052 to one"_s);
    for (const QLatin1String name : {WinningNumbersBox, PossibleNumbersBox}) {
        const auto [start, end] = box(name)->laidOutRange();
        // The range must stay far below the 1048576 characters or more that each box holds.
        QVERIFY2(end - start < 20000, name.data());
    }

    // Numbers followed by a megabyte of letters: the boxes' work, not the reading of a long number.
    const QString letters(1 << 20, u'x');
    const auto [empty, megabytes] = brelvane::testing::fastestInTurn(
        5, calculateAndClearWith({}, {}),
        calculateAndClearWith(u"6"_s + letters, u"44"_s + letters));
    // The limit is relative to the empty run, with 50 ms added so that a very short one does not
    // make it too tight: 4 ms empty allows 62 ms. The counts are in nanoseconds, hence the
    // division by 1e6.
    QVERIFY2(megabytes < 3 * empty + std::chrono::milliseconds(50),
             qPrintable(u"empty %1 ms, megabytes %2 ms"_s.arg(empty.count() / 1e6)
                            .arg(megabytes.count() / 1e6)));
    // Five rounds with "6" and "44" before the letters beep once each; the rounds with empty boxes
    // are refused and add nothing.
    QCOMPARE(runTime.beeps, 5);
    QCOMPARE(box(OddsBox)->text(), QString());
}

QTEST_MAIN(TestOddsCalculator)
#include "tst_odds_calculator.moc"
