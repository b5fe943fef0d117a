/*
 * Compares a table of control positions with the real windows. The data function turns each line
 * of the table into a test row, and the test then opens that row's window, finds the control by
 * name and measures it within the client area. The path of the table comes from the build as
 * BRELVANE_DESIGN_POSITIONS, which must be a string literal.
 */
#include "support/prepare_window_tests.h"
#include "support/recording_runtime.h"
#include "forms/program_windows.h"

#include <QFile>
#include <QMainWindow>
#include <QtTest>

using namespace Qt::StringLiterals;

// The scripts click controls by where scripts/design-positions.txt says they stand; every row
// of it must be where the windows really put that control.
class TestDesignPositions : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { brelvane::testing::prepareWindowTests(); }
    void standsWhereTheScriptsClick_data();
    void standsWhereTheScriptsClick();
};

void TestDesignPositions::standsWhereTheScriptsClick_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    QFile table(QStringLiteral(BRELVANE_DESIGN_POSITIONS));
    QVERIFY2(table.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(table.fileName()));
    int rows = 0;
    while (!table.atEnd()) {
        // Trimming also drops the line's end, which would otherwise stay in the last number.
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 6);
        const QString tag = fields[0] + u'.' + fields[1];
        // Fields are window, control, x, y, width and height. A line with Form1, Command1, 10, 20,
        // 80 and 25 becomes the row Form1.Command1 with QRect(10, 20, 80, 25). Text that is no
        // number is read as 0.
        QTest::newRow(qPrintable(tag))
            << fields[0] << fields[1]
            << QRect(fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5].toInt());
        ++rows;
    }
    // A table of nothing but remarks would otherwise leave no position checked.
    QVERIFY2(rows > 0, "the table has no rows");
}

void TestDesignPositions::standsWhereTheScriptsClick()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    brelvane::testing::RecordingRunTime runTime;
    const std::unique_ptr<QWidget> opened = brelvane::makeProgramWindow(window, runTime);
    QVERIFY2(opened != nullptr, qPrintable(window));
    opened->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.get()));

    // The main window's client area lies below its menu bar; a secondary window is all client.
    const auto *const main = qobject_cast<QMainWindow *>(opened.get());
    const QWidget *const client = main != nullptr ? main->centralWidget() : opened.get();
    const auto *const widget = opened->findChild<QWidget *>(control);
    QVERIFY2(widget != nullptr, qPrintable(control));
    // mapTo adds up the offsets of the parents between: an option at (5, 8) in a frame at (10, 20)
    // stands at (15, 28). The client area itself is at the origin.
    const QPoint topLeft = widget == client ? QPoint() : widget->mapTo(client, QPoint());
    QCOMPARE(QRect(topLeft, widget->size()), geometry);
}

QTEST_MAIN(TestDesignPositions)
#include "tst_design_positions.moc"
