/*
 * Opens the lucky number window against a recording run time and checks its colour, its caption
 * and how it seeds the number. The caption is settled while the window is being constructed, so
 * two of the tests read the label without showing the window. The run time supplies the date and
 * the random source, and a ScriptedRandom put in its place fixes the draw and records each reseed.
 */
#include "design/design.h"
#include "forms/lucky_number_window.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"
#include "support/scripted_random.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using brelvane::LuckyNumberWindow;
using brelvane::testing::RecordingRunTime;
using brelvane::testing::ScriptedRandom;

class TestLuckyNumberWindow : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void showsTheNumberInBlueAndCentred();
    void showsTheNumberOfTheDayFromTheFirstMoment_data();
    void showsTheNumberOfTheDayFromTheFirstMoment();
    void reseedsFromTheDateAtEveryOpening();
};

void TestLuckyNumberWindow::showsTheNumberInBlueAndCentred()
{
    RecordingRunTime runTime;
    LuckyNumberWindow window(runTime);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *const label2 = window.findChild<QLabel *>(u"Label2"_s);
    QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Masked, so the vertical alignment flags do not matter.
    QCOMPARE(label2->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

void TestLuckyNumberWindow::showsTheNumberOfTheDayFromTheFirstMoment_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("caption");
    QTest::newRow("lowest draw") << 0.0F << " 1";
    // The largest float below 1 must still give 36, not 37.
    QTest::newRow("highest draw") << std::nextafter(1.0F, 0.0F) << " 36";
    // 6.5/36 lies in the middle of the seventh of 36 equal steps, so rounding cannot tip it to 6
    // or 8.
    QTest::newRow("seven") << 6.5F / 36 << " 7";
}

void TestLuckyNumberWindow::showsTheNumberOfTheDayFromTheFirstMoment()
{
    QFETCH(float, r);
    QFETCH(QString, caption);
    RecordingRunTime runTime;
    ScriptedRandom random({r});
    runTime.random = &random;
    const LuckyNumberWindow window(
        runTime); // never shown: the caption is there before the first paint
    QCOMPARE(window.findChild<QLabel *>(u"Label2"_s)->text(), caption);
}

void TestLuckyNumberWindow::reseedsFromTheDateAtEveryOpening()
{
    RecordingRunTime runTime;
    // Each call builds and destroys a window, so each call is one opening.
    const auto caption = [&runTime] {
        const LuckyNumberWindow window(runTime);
        return window.findChild<QLabel *>(u"Label2"_s)->text();
    };
    const QString first = caption();
    runTime.generator.Reseed(999.0); // whatever a Draw did in between
    QCOMPARE(caption(), first);
    QVERIFY(QRegularExpression(u"^ ([1-9]|[12][0-9]|3[0-6])$"_s).match(first).hasMatch());

    runTime.today = std::chrono::year{2027} / 1 / 1;
    ScriptedRandom random({0.0F});
    runTime.random = &random;
    // Exactly one reseed per opening, even with another date and generator.
    QCOMPARE(caption(), u" 1"_s);
    QCOMPARE(random.reseeds.size(), 1U);
}

QTEST_MAIN(TestLuckyNumberWindow)
#include "tst_lucky_number_window.moc"
