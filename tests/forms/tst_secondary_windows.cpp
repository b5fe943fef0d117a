#include "forms/program_windows.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int TitleBarBoxes = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

std::unique_ptr<QDialog> makeDialog(const QString &form, brelvane::RunTime &runTime)
{
    std::unique_ptr<QWidget> window = brelvane::makeProgramWindow(form, runTime);
    auto *const dialog = qobject_cast<QDialog *>(window.get());
    if (dialog == nullptr) {
        qFatal("%s is no secondary window", qPrintable(form));
    }
    window.release();
    return std::unique_ptr<QDialog>(dialog);
}

// Every text the window shows, in the order of its children.
QStringList texts(const QWidget &window)
{
    QStringList result;
    for (const QLabel *const label : window.findChildren<QLabel *>()) {
        result << label->text();
    }
    for (const QPushButton *const button : window.findChildren<QPushButton *>()) {
        result << button->text();
    }
    return result;
}

// Runs the window with exec(), as its command does, presses Esc and Return in it, then closes it
// with the button named or, without one, its close box. Returns whether it stayed open through
// the keys; it is always closed on return.
bool staysOpenThroughEscAndReturn(QDialog &window, const QString &closingButton)
{
    bool stayedOpen = false;
    bool modal = false;
    QTimer::singleShot(0, &window, [&] {
        modal = QApplication::activeModalWidget() == &window;
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::keyClick(&window, Qt::Key_Return);
        stayedOpen = window.isVisible();
        if (closingButton.isEmpty()) {
            window.close();
        } else {
            QTest::mouseClick(window.findChild<QPushButton *>(closingButton), Qt::LeftButton);
        }
    });
    window.exec();
    return stayedOpen && modal && !window.isVisible();
}

} // namespace

// What every secondary window shares: its frame, where the focus starts, that it is modal and
// that only its own button (or, for the calculator, its close box) closes it.
class TestSecondaryWindows : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void shouldHaveDefaultWindows_data();
    void shouldHaveDefaultWindows();
    void closeOnlyThroughTheirButtonAndOpenAgainUnchanged_data();
    void closeOnlyThroughTheirButtonAndOpenAgainUnchanged();
};

void TestSecondaryWindows::shouldHaveDefaultWindows_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<int>("titleBar"); // the boxes of the title bar
    QTest::addColumn<QString>("focus");

    QTest::newRow("Probability Calculator")
        << u"Form6"_s << u"Probability Calculator"_s << QSize(449, 133)
        << int(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
        << u"Text1"_s;
    QTest::newRow("Today's Lucky No.")
        << u"Form2"_s << u"Today's Lucky No."_s << QSize(160, 119)
        << int(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) << u"Command1"_s;
    QTest::newRow("Quick Help") << u"Form8"_s << u"Quick Help"_s << QSize(473, 409) << TitleBarBoxes
                                << u"Command1"_s;
    QTest::newRow("About") << u"Form3"_s << u"About"_s << QSize(225, 261) << 0 << u"Command2"_s;
    QTest::newRow("Disclaimer") << u"Form5"_s << u"Disclaimer"_s << QSize(365, 188)
                                << int(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
                                << u"Command1"_s;
}

void TestSecondaryWindows::shouldHaveDefaultWindows()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(int, titleBar);
    QFETCH(QString, focus);

    brelvane::testing::RecordingRunTime runTime;
    const std::unique_ptr<QDialog> window = makeDialog(form, runTime);
    // The icon comes once the window is shown, so that painting it does not hold the window back.
    QVERIFY(window->windowIcon().isNull());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->objectName(), form);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), clientSize);
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(int(window->windowFlags()) & TitleBarBoxes, titleBar);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(runTime.beeps, 0);
}

void TestSecondaryWindows::closeOnlyThroughTheirButtonAndOpenAgainUnchanged_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("closingButton"); // none: the close box

    QTest::newRow("Probability Calculator") << u"Form6"_s << QString();
    QTest::newRow("Today's Lucky No.") << u"Form2"_s << u"Command1"_s;
    QTest::newRow("Quick Help") << u"Form8"_s << u"Command1"_s;
    QTest::newRow("About") << u"Form3"_s << u"Command2"_s;
    QTest::newRow("Disclaimer") << u"Form5"_s << u"Command1"_s;
}

void TestSecondaryWindows::closeOnlyThroughTheirButtonAndOpenAgainUnchanged()
{
    QFETCH(QString, form);
    QFETCH(QString, closingButton);

    brelvane::testing::RecordingRunTime runTime;
    QStringList firstTexts;
    for (int opening = 0; opening < 2; ++opening) {
        const std::unique_ptr<QDialog> window = makeDialog(form, runTime);
        QVERIFY(staysOpenThroughEscAndReturn(*window, closingButton));
        if (opening == 0) {
            firstTexts = texts(*window);
        } else {
            QCOMPARE(texts(*window), firstTexts);
        }
    }
    QCOMPARE(runTime.beeps, 0);
}

QTEST_MAIN(TestSecondaryWindows)
#include "tst_secondary_windows.moc"
