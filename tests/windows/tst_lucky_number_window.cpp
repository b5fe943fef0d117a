/*
 * Tests the lucky number window: its controls and frame, the caption it draws, its reseeding from
 * the date, and how it closes. The number is drawn while Form2 is constructed, so a test that
 * wants a known caption puts a ScriptedRandom into the run time first. The tests then find the
 * controls by object name and read them, mostly without showing the window.
 */
#include "support/design_checks.h"
#include "support/quiet_offscreen.h"
#include "support/recording_runtime.h"
#include "support/scripted_random.h"
#include "windows/design.h"
#include "windows/form2.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using brelvane::Form2;
using brelvane::design::Twips;
using brelvane::testing::RecordingRunTime;
using brelvane::testing::ScriptedRandom;

class TestForm2 : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { brelvane::testing::PrepareWindowTests(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void shouldHaveDefaultControls_data();
    void shouldHaveDefaultControls();
    void shouldHaveDefaultWindow();
    void showsTheNumberOfTheDayFromTheFirstMoment_data();
    void showsTheNumberOfTheDayFromTheFirstMoment();
    void reseedsFromTheDateAtEveryOpening();
    void okClosesTheWindowAndEscapeDoesNot();
};

void TestForm2::shouldHaveDefaultControls_data()
{
    using brelvane::testing::AddDesignRow;
    // Qt Test needs the columns defined before the first row is added.
    brelvane::testing::AddDesignColumns();
    AddDesignRow("Label1", "Your Lucky Number for the day is", Twips(120, 120, 2175, 615),
                 QStringLiteral("MS Serif"), 12);
    AddDesignRow("Label2", " 19", Twips(120, 720, 2175, 495), QStringLiteral("MS Sans Serif"), 18,
                 true);
    AddDesignRow("Command1", "OK", Twips(480, 1200, 1455, 495), QStringLiteral("MS Sans Serif"),
                 8.25);
}

void TestForm2::shouldHaveDefaultControls()
{
    RecordingRunTime runTime;
    ScriptedRandom random({0.5F});
    // Set before the window is built, as the constructor already draws. A draw of 0.5 gives the "
    // 19" expected in the Label2 row: 0.5 * 36 = 18, plus 1. Declared last, the window is also
    // destroyed before the random source and run time it was given.
    runTime.random = &random;
    const Form2 window(runTime);
    brelvane::testing::CheckDesignRow(&window);
}

void TestForm2::shouldHaveDefaultWindow()
{
    RecordingRunTime runTime;
    Form2 window(runTime);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.objectName(), QStringLiteral("Form2"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Today's Lucky No."));
    QCOMPARE(window.size(), QSize(160, 119));
    QVERIFY(!window.windowIcon().isNull());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    auto *const label2 = window.findChild<QLabel *>(QStringLiteral("Label2"));
    QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Masked to the horizontal bit, so the vertical alignment is left open.
    QCOMPARE(label2->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

void TestForm2::showsTheNumberOfTheDayFromTheFirstMoment_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("caption");
    // The rows fit a caption of one blank and the whole part of r * 36, plus 1. The largest float
    // below 1 must still give 36, not 37; 6.5 / 36 lies mid-step, so rounding cannot tip the 7 to
    // a neighbour.
    QTest::newRow("lowest draw") << 0.0F << " 1";
    QTest::newRow("highest draw") << std::nextafter(1.0F, 0.0F) << " 36";
    QTest::newRow("seven") << 6.5F / 36 << " 7";
}

void TestForm2::showsTheNumberOfTheDayFromTheFirstMoment()
{
    QFETCH(float, r);
    QFETCH(QString, caption);
    RecordingRunTime runTime;
    ScriptedRandom random({r});
    runTime.random = &random;
    const Form2 window(runTime); // never shown: the caption is there before the first paint
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label2"))->text(), caption);
}

void TestForm2::reseedsFromTheDateAtEveryOpening()
{
    RecordingRunTime runTime;
    // Each call builds a new window and destroys it on return. The run time is captured by
    // reference, so later changes to its date or random source reach the next opening.
    const auto caption = [&runTime] {
        const Form2 window(runTime);
        return window.findChild<QLabel *>(QStringLiteral("Label2"))->text();
    };
    const QString first = caption();
    // Moves the generator to another state. The second caption can only be relied on to match the
    // first if opening the window seeds again from the unchanged date.
    runTime.generator.Reseed(999.0); // whatever a Draw did in between
    QCOMPARE(caption(), first);
    // One blank, then 1 to 36: the pattern turns away 0, 37 and a leading zero.
    QVERIFY(
        QRegularExpression(QStringLiteral("^ ([1-9]|[12][0-9]|3[0-6])$")).match(first).hasMatch());

    runTime.today = std::chrono::year{2027} / 1 / 1;
    ScriptedRandom random({0.0F});
    runTime.random = &random;
    QCOMPARE(caption(), QStringLiteral(" 1"));
    // One opening since the scripted source was put in, so exactly one reseed; the value it was
    // given is not compared.
    QCOMPARE(random.reseeds.size(), 1U);
}

void TestForm2::okClosesTheWindowAndEscapeDoesNot()
{
    RecordingRunTime runTime;
    Form2 window(runTime);
    // Queued before exec(), which blocks, so the steps run inside the dialog's own event loop.
    // Both keys go to the window itself and must leave it open; the click on Command1 is what ends
    // exec().
    QTimer::singleShot(0, &window, [&window] {
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(window.isVisible());
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    });
    window.exec();
    QVERIFY(!window.isVisible());
    // Neither the ignored keys nor the closing click may sound a beep.
    QCOMPARE(runTime.beeps, 0);
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
