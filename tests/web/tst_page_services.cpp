#include "forms/main_window.h"
#include "forms/program_windows.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"
#include "support/scripted_random.h"
#include "web/live_region_mirror.h"
#include "web/page_windows.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

using namespace Qt::StringLiterals;
using brelvane::LiveRegionMirror;
using brelvane::MainWindow;
using brelvane::PageWindows;
using brelvane::testing::RecordingRunTime;
using brelvane::testing::ScriptedRandom;

// What a browser page does for the windows where a desktop's screen reader and window manager
// would: the reading of a window as it opens, the live region's mirror of what screen readers
// are told, and the windows' places in the page. Each is plain Qt, so it is tested here, with the
// program's own windows.
class TestPageServices : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void readsAWindowAsItOpens_data();
    void readsAWindowAsItOpens();
    void mirrorsResultsAndOpenedWindowsOnly();
    void placesTheMainWindowAtTheTopAndTheOthersBesideIt();
    void showsTheMainWindowAtItsOwnSize();
};

void TestPageServices::readsAWindowAsItOpens_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("reading"); // whole, or its beginning where it ends with "…"

    QTest::newRow("the lucky number, its sentence whole and its number once")
        << "Form2"
        << "Today's Lucky No. Your Lucky Number for the day is 19.";
    QTest::newRow("the calculator, its sentence's parts in order")
        << "Form6"
        << "Probability Calculator. The probability of selecting the winning lotto numbers "
           "in any order from a total of possible numbers is Edit the blue text fields, then "
           "press calculate to view results";
    QTest::newRow("About, its name said once though its description repeats it")
        << "Form3"
        << "About. Brelvane.";
    QTest::newRow("Quick Help, from its first heading")
        << "Form8"
        << "Quick Help. Making a Selection Simply answer the questions…";
    QTest::newRow("the Disclaimer") << "Form5"
                                    << "Disclaimer. …";
}

void TestPageServices::readsAWindowAsItOpens()
{
    QFETCH(QString, form);
    QFETCH(QString, reading);
    RecordingRunTime runTime;
    ScriptedRandom random({0.5F});
    runTime.random = &random;
    const std::unique_ptr<QWidget> window = brelvane::makeProgramWindow(form, runTime);
    const QString read = brelvane::spokenReading(*window);
    if (reading.endsWith(u'…')) {
        QVERIFY2(read.startsWith(reading.chopped(1)), qPrintable(read));
        QVERIFY2(read.size() > reading.size(), qPrintable(read));
    } else {
        QCOMPARE(read, reading);
    }
}

// A result shown to screen readers, and a window that opens, are told; the main window that
// fills the page, a menu that pops up and a box's typing are not.
void TestPageServices::mirrorsResultsAndOpenedWindowsOnly()
{
    QStringList told;
    const LiveRegionMirror mirror([&told](const QString &text) { told << text; });
    RecordingRunTime runTime;
    ScriptedRandom random = ScriptedRandom::OfBalls({2, 3, 1}, 3);
    runTime.random = &random;
    MainWindow main(runTime);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(told.isEmpty());

    for (const auto &[box, text] : {std::pair{"Text1", "1"}, {"Text2", "3"}, {"Text3", "3"}}) {
        QWidget *const target = main.findChild<QWidget *>(QLatin1String(box));
        target->setFocus();
        QTest::keyClicks(target, QLatin1String(text));
    }
    QVERIFY(told.isEmpty());
    main.findChild<QRadioButton *>(u"Option4"_s)->click();
    main.findChild<QPushButton *>(u"Command1"_s)->click();
    QCOMPARE(told, QStringList{u"Game 1: 2, 3, 1."_s});

    QMenu menu;
    menu.addAction(u"An item"_s);
    menu.popup(main.geometry().center());
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    QCOMPARE(told.size(), 1);

    runTime.showModal = [](QDialog &window) { window.show(); };
    main.findChild<QAction *>(u"abuot"_s)->trigger();
    QTRY_COMPARE(told.size(), 2);
    QVERIFY2(told.last().startsWith(u"About. "_s), qPrintable(told.last()));
}

void TestPageServices::placesTheMainWindowAtTheTopAndTheOthersBesideIt()
{
    const PageWindows windows;
    RecordingRunTime runTime;
    MainWindow main(runTime);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QRect page = main.screen()->availableGeometry();
    const QRect frame = main.frameGeometry();
    QCOMPARE(frame.left() - page.left(), (page.width() - frame.width()) / 2);
    QCOMPARE(frame.top() - page.top(), PageWindows::TopMargin);

    // Quick Help opens 18 pixels above the main window (35 against 53): inside the page, at its
    // top. About opens 125 pixels right of the main window's left edge and 53 below its top.
    for (const auto &[form, offset] : {std::pair{u"Form8"_s, QPoint(1, -PageWindows::TopMargin)},
                                       {u"Form3"_s, QPoint(125, 53)}}) {
        const std::unique_ptr<QWidget> window = brelvane::makeProgramWindow(form, runTime, &main);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->frameGeometry().topLeft() - frame.topLeft(), offset);
    }
}

// Qt shows a browser page's first window full screen; the program's keeps the design's size.
void TestPageServices::showsTheMainWindowAtItsOwnSize()
{
    const PageWindows windows;
    RecordingRunTime runTime;
    MainWindow main(runTime);
    const QSize designed = main.size();
    main.setWindowState(Qt::WindowFullScreen);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(!main.isFullScreen());
    QCOMPARE(main.size(), designed);
}

QTEST_MAIN(TestPageServices)
#include "tst_page_services.moc"
