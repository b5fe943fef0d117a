/*
 * Checks how the program picks its language and switches translations. Choosing is tested as a
 * plain function from a list of tags to one tag, with rows read from a table on disk. Speaking
 * changes state the whole process shares, so those tests call speak() first and then look words up
 * two ways: through QCoreApplication and through the language module's own translate().
 */
#include "translations/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestLanguage : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test runs this after every data row too, so no language set by one row is still spoken in
    // the next.
    void cleanup() { brelvane::language::speak({}); }

    void choosesTheFirstLanguageSpoken_data();
    void choosesTheFirstLanguageSpoken();
    void speaksEveryLanguage_data();
    void speaksEveryLanguage();
    void speaksQtsOwnWordsToo();
    void englishTakesEveryTranslationAway();
};

// The cases are the one table the page's rule passes too (translations/language_cases.tsv).
void TestLanguage::choosesTheFirstLanguageSpoken_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");

    QFile cases(QStringLiteral(BRELVANE_LANGUAGE_CASES));
    QVERIFY2(cases.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(cases.fileName()));
    int rows = 0;
    while (!cases.atEnd()) {
        // Text mode turns CRLF into one line feed, which chopped(1) drops; the table's last line
        // must therefore end in one as well.
        const QString line = QString::fromUtf8(cases.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 3);
        // A field of "de en" becomes two tags, and "-" stands for an empty list.
        const QStringList tags =
            fields[1] == u"-"_s ? QStringList() : fields[1].split(u' ', Qt::SkipEmptyParts);
        // English is expected as an empty string, the same value that speak() takes for it.
        QTest::newRow(qPrintable(fields[0]))
            << tags << (fields[2] == u"en"_s ? QString() : fields[2]);
        ++rows;
    }
    // A table of nothing but comments and blank lines fails here.
    QVERIFY(rows > 0);
}

// The first language of the person's list that the program speaks, as long as no English
// comes before it.
void TestLanguage::choosesTheFirstLanguageSpoken()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(brelvane::language::chosen(uiLanguages), chosen);
}

void TestLanguage::speaksEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : brelvane::language::spoken()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Each language's translations are in the program: the application and a lookup without it
// both find them.
void TestLanguage::speaksEveryLanguage()
{
    QFETCH(QString, language);
    brelvane::language::speak(language);
    QCOMPARE(brelvane::language::speaking(), language);
    const QString title =
        QCoreApplication::translate("brelvane::OddsCalculator", "Probability Calculator");
    // translate() hands back the source text when it finds nothing, so a title equal to the
    // English means a missing translation.
    QVERIFY2(title != "Probability Calculator"_L1, qPrintable(title));
    QCOMPARE(brelvane::language::translate("brelvane::OddsCalculator", "Probability Calculator"),
             title);
}

// Qt's translations of its own words come with the program's.
void TestLanguage::speaksQtsOwnWordsToo()
{
    brelvane::language::speak(u"de"_s);
    QCOMPARE(brelvane::language::translate("QCommandLineParser", "Options:"), u"Optionen:"_s);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), u"Alles auswählen"_s);
}

void TestLanguage::englishTakesEveryTranslationAway()
{
    // French goes in first so that there are translations to take away.
    brelvane::language::speak(u"fr"_s);
    brelvane::language::speak({});
    QCOMPARE(QCoreApplication::translate("brelvane::OddsCalculator", "Probability Calculator"),
             u"Probability Calculator"_s);
    QCOMPARE(brelvane::language::translate("QCommandLineParser", "Options:"), u"Options:"_s);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
