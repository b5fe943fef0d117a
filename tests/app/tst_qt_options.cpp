// Qt's own options as the command line passes them over: each one QApplication takes, its value
// with it, on the xcb platform whose options some of them are. Qt lists them nowhere a program
// can read, so a Qt that drops or renames one fails here.
#include "app/arguments.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A value each option that takes one accepts.
QString valueFor(QLatin1String option)
{
    if (option == "platform"_L1) {
        return u"xcb"_s;
    }
    if (option == "display"_L1) {
        return qEnvironmentVariable("DISPLAY");
    }
    if (option == "qmljsdebugger"_L1) {
        return u"port:3768"_s;
    }
    if (option == "qwindowgeometry"_L1 || option == "geometry"_L1) {
        return u"100x100"_s;
    }
    if (option == "style"_L1) {
        return u"fusion"_s;
    }
    return u"x"_s;
}

// What QApplication leaves of the arguments, read from this program run with them.
QStringList leftByQt(const QStringList &arguments)
{
    QProcess taker;
    taker.start(QCoreApplication::applicationFilePath(), QStringList{u"--take"_s} + arguments);
    if (!taker.waitForFinished(30000) || taker.exitCode() != 0) {
        return {u"(no answer)"_s};
    }
    return QString::fromLocal8Bit(taker.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestQtOptions : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void qtTakesEachOption_data();
    void qtTakesEachOption();
};

void TestQtOptions::qtTakesEachOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const QLatin1String option : brelvane::QtOptionsWithValue) {
        QTest::newRow(option.data()) << QStringList{u'-' + option, valueFor(option)};
    }
    for (const QLatin1String option : brelvane::QtFlags) {
        QTest::newRow(option.data()) << QStringList{u'-' + option};
    }
}

void TestQtOptions::qtTakesEachOption()
{
    QFETCH(QStringList, arguments);
    QCOMPARE(leftByQt(arguments), QStringList());
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--take") == 0) {
        QApplication application(argc, argv);
        // The first two are this program and --take.
        for (int i = 2; i < argc; ++i) {
            std::printf("%s\n", argv[i]);
        }
        return 0;
    }
    QCoreApplication application(argc, argv);
    TestQtOptions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qt_options.moc"
