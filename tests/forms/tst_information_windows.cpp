/*
 * Checks the colours, the alignment and the closing behaviour of the windows that only inform. The
 * table-driven test builds each form by name and looks at its labels without showing it, since
 * palette and alignment are set by then. The other two show a window first, because they depend on
 * its real size and visibility.
 */
#include "design/design.h"
#include "design/faces.h"
#include "forms/about_window.h"
#include "forms/disclaimer_window.h"
#include "forms/program_windows.h"
#include "forms/quick_help_window.h"
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString Comic = u"Comic Sans MS"_s;

} // namespace

class TestInformationWindows : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void colouredAndAlignedAsDesigned_data();
    void colouredAndAlignedAsDesigned();
    void quickHelpKeepsItsControlsWhenMaximised();
    void aboutRefusesACloseRequest();
};

void TestInformationWindows::colouredAndAlignedAsDesigned_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("Quick Help") << u"Form8"_s;
    QTest::newRow("About") << u"Form3"_s;
    QTest::newRow("Disclaimer") << u"Form5"_s;
}

// Quick Help's headings are blue, About's name blue on green, and every text of About and the
// Disclaimer centred.
void TestInformationWindows::colouredAndAlignedAsDesigned()
{
    QFETCH(QString, form);
    brelvane::testing::RecordingRunTime runTime;
    const std::unique_ptr<QWidget> window = brelvane::makeProgramWindow(form, runTime);
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel *const label : labels) {
        // familyFor gives the family the design uses for this face, so the comparison also holds
        // where another font takes its place.
        if (label->font().family() == brelvane::design::familyFor(Comic)) {
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        }
        if (form != "Form8"_L1) {
            // Alignment also holds a vertical flag, so the horizontal one is masked out before
            // comparing.
            QCOMPARE(label->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        }
    }
    if (form == "Form3"_L1) {
        const auto *const name = window->findChild<QLabel *>(u"Label1"_s);
        QCOMPARE(name->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(name->palette().color(QPalette::Window), QColor(0, 255, 0));
    }
}

void TestInformationWindows::quickHelpKeepsItsControlsWhenMaximised()
{
    brelvane::QuickHelpWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A copy taken before the window grows, in the coordinates of the button's parent.
    const QRect button = window.findChild<QPushButton *>(u"Command1"_s)->geometry();
    window.showMaximized();
    // Sets a definite size, whatever size the platform gave the maximised window.
    window.resize(900, 800);
    QCOMPARE(window.findChild<QPushButton *>(u"Command1"_s)->geometry(), button);
}

void TestInformationWindows::aboutRefusesACloseRequest()
{
    brelvane::AboutWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // close returns false when the window ignores the close event, and the window then stays open.
    // Only the click on its own button below makes it go.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QTest::mouseClick(window.findChild<QPushButton *>(u"Command2"_s), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestInformationWindows)
#include "tst_information_windows.moc"
