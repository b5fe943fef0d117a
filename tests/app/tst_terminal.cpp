#include "app/terminal.h"
#include "command_line_cases.h"
#include "platform/random_generator.h"

#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestTerminal : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void answersEachCommandLine_data();
    void answersEachCommandLine();
    void leavesTheRestToTheWindows_data();
    void leavesTheRestToTheWindows();
};

void TestTerminal::answersEachCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern for the whole of standard output
    QTest::addColumn<QString>("err"); // the whole of standard error

    for (const brelvane::testing::CommandLineCase &row : brelvane::testing::commandLineCases()) {
        QTest::newRow(qPrintable(row.name)) << row.arguments << row.status << row.out << row.err;
    }
}

// Each command line, read and answered in this process, gets its exit status and its output.
void TestTerminal::answersEachCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const brelvane::Invocation invocation =
        brelvane::readCommandLine(QStringList{u"brelvane"_s} + arguments);
    QVERIFY(invocation.kind != brelvane::Invocation::Kind::Windows);
    brelvane::RandomGenerator random;
    const brelvane::TerminalAnswer answer = brelvane::terminalAnswer(invocation, random, 1234.5F);
    QCOMPARE(answer.status, status);
    QVERIFY2(
        QRegularExpression(QRegularExpression::anchoredPattern(out)).match(answer.out).hasMatch(),
        qPrintable(answer.out.left(500)));
    QCOMPARE(answer.err, err);
}

void TestTerminal::leavesTheRestToTheWindows_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("nothing") << QStringList();
    QTest::newRow("Qt's options") << QStringList{u"-platform"_s,     u"xcb"_s,
                                                 u"-style=fusion"_s, u"--reverse"_s,
                                                 u"-qwindowtitle"_s, u"--draw"_s};
}

// Without an option of its own the program opens its windows, and Qt takes its options.
void TestTerminal::leavesTheRestToTheWindows()
{
    QFETCH(QStringList, arguments);
    QCOMPARE(brelvane::readCommandLine(QStringList{u"brelvane"_s} + arguments).kind,
             brelvane::Invocation::Kind::Windows);
}

QTEST_GUILESS_MAIN(TestTerminal)
#include "tst_terminal.moc"
