#include "design/design.h"
#include "forms/main_window.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;
using brelvane::MainWindow;
using brelvane::testing::RecordingRunTime;

// The secondary windows open modally from the main window: a real exec() runs, the main
// window takes no click or shortcut meanwhile, and closing discards the window.
class TestModality : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void opensEachWindowModally_data();
    void opensEachWindowModally();
    void aCommandGivenTwiceOpensOneWindow();
};

void TestModality::opensEachWindowModally_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key"); // opens by its shortcut when set, else by the menu command
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("closeWith"); // a button's name, or "close" for the close box

    QTest::newRow("Quick Help by F1") << "qwelp" << int(Qt::Key_F1) << "Form8"
                                      << "Quick Help"
                                      << "Command1";
    QTest::newRow("About by F2") << "abuot" << int(Qt::Key_F2) << "Form3"
                                 << "About"
                                 << "Command2";
    QTest::newRow("Disclaimer by F5") << "dis" << int(Qt::Key_F5) << "Form5"
                                      << "Disclaimer"
                                      << "Command1";
    QTest::newRow("Quick Help closed by its close box") << "qwelp" << 0 << "Form8"
                                                        << "Quick Help"
                                                        << "close";
    QTest::newRow("Disclaimer closed by its close box") << "dis" << 0 << "Form5"
                                                        << "Disclaimer"
                                                        << "close";
    QTest::newRow("Probability Calculator") << "prob" << 0 << "Form6"
                                            << "Probability Calculator"
                                            << "close";
    QTest::newRow("Today's Lucky No.") << "luk" << 0 << "Form2"
                                       << "Today's Lucky No."
                                       << "Command1";
}

void TestModality::opensEachWindowModally()
{
    QFETCH(QString, item);
    QFETCH(int, key);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, closeWith);

    RecordingRunTime runTime;
    MainWindow main(runTime);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const QPushButton *const draw = main.findChild<QPushButton *>(u"Command1"_s);
    const QPoint drawInWindow = draw->mapTo(&main, draw->rect().center());

    QString openedCaption;
    bool closedWindowIsGone = false;
    runTime.showModal = [&](QDialog &window) {
        QTimer::singleShot(0, &window, [&] {
            QDialog *const open = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(open != nullptr);
            openedCaption = open->windowTitle();
            // The main window takes no shortcut and no click while the window is open.
            QTest::keyClick(main.windowHandle(), Qt::Key_F1);
            QTest::keyClick(main.windowHandle(), Qt::Key_F5);
            QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, drawInWindow);
            if (closeWith == "close"_L1) {
                open->close();
            } else {
                QTest::mouseClick(open->findChild<QPushButton *>(closeWith), Qt::LeftButton);
            }
        });
        window.exec();
        closedWindowIsGone = !window.isVisible();
    };

    if (key != 0) {
        QTest::keyClick(main.windowHandle(), Qt::Key(key));
    } else {
        main.findChild<QAction *>(item)->trigger();
        // The command has returned before the window opens.
        QVERIFY(runTime.shown.isEmpty());
    }

    QTRY_COMPARE(runTime.shown, QStringList{form});
    QCOMPARE(openedCaption, caption);
    QVERIFY(closedWindowIsGone);
    QCOMPARE(runTime.beeps, 0);
    QCOMPARE(main.findChildren<QDialog *>().size(), 0); // discarded at closing
}

// Quick Help asked for twice before its window has opened, as a screen reader or a quick typist
// may: one window opens, and the second command is dropped as a click on the blocked main window
// would be.
void TestModality::aCommandGivenTwiceOpensOneWindow()
{
    RecordingRunTime runTime;
    MainWindow main(runTime);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    int openings = 0;
    runTime.showModal = [&](QDialog &window) {
        ++openings;
        QTimer::singleShot(0, &window, [&window] {
            QCoreApplication::processEvents();
            window.accept();
        });
        window.exec();
    };
    QAction *const quickHelp = main.findChild<QAction *>(u"qwelp"_s);
    quickHelp->trigger();
    quickHelp->trigger();
    // Handled after both commands: once it has run, the second has been dropped or not.
    bool bothHandled = false;
    QMetaObject::invokeMethod(
        &main, [&bothHandled] { bothHandled = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(bothHandled);
    QCOMPARE(openings, 1);
    QCOMPARE(runTime.shown.size(), 1);
}

QTEST_MAIN(TestModality)
#include "tst_modality.moc"
