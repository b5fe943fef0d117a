/*
 * Checks which language is chosen from a person's list and what lookups return once a language is
 * spoken. The choice is tested as a plain function from list to name. The other tests switch the
 * language with speak() and then look texts up twice, through QCoreApplication and through the
 * program's own translate(). The spoken language outlasts a test, so it is put back to English
 * after each one.
 */
#include "translations/language.h"

#include <QCoreApplication>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestLanguage : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Runs after each data row as well as after each plain test, so a row that fails halfway
    // leaves no language on for the next.
    void cleanup() { brelvane::language::speak({}); }

    void choosesTheFirstLanguageSpoken_data();
    void choosesTheFirstLanguageSpoken();
    void speaksEveryLanguage_data();
    void speaksEveryLanguage();
    void speaksQtsOwnWordsToo();
    void englishTakesEveryTranslationAway();
};

void TestLanguage::choosesTheFirstLanguageSpoken_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("German") << QStringList{u"de-DE"_s, u"de"_s} << u"de"_s;
    QTest::newRow("German of Austria") << QStringList{u"de-AT"_s} << u"de"_s;
    QTest::newRow("French of Canada") << QStringList{u"fr-CA"_s} << u"fr"_s;
    QTest::newRow("Spanish of Mexico") << QStringList{u"es-MX"_s} << u"es"_s;
    QTest::newRow("Italian of Switzerland") << QStringList{u"it-CH"_s} << u"it"_s;
    // The list's names have a hyphen, the chosen name an underscore: pt-BR gives pt_BR.
    QTest::newRow("Portuguese of Brazil") << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
    QTest::newRow("Portuguese alone, Brazil's") << QStringList{u"pt"_s} << u"pt_BR"_s;
    // Another region's Portuguese is not replaced by Brazil's; an empty result stands for English,
    // the texts as written in the source.
    QTest::newRow("Portuguese of Portugal, not spoken") << QStringList{u"pt-PT"_s} << QString();
    QTest::newRow("one not spoken, then one that is")
        << QStringList{u"nl-NL"_s, u"it-IT"_s} << u"it"_s;
    // English ends the search: en-GB comes first, so de-DE behind it is not taken.
    QTest::newRow("English before German") << QStringList{u"en-GB"_s, u"de-DE"_s} << QString();
    QTest::newRow("German before English") << QStringList{u"de-DE"_s, u"en-US"_s} << u"de"_s;
    QTest::newRow("none spoken") << QStringList{u"nl"_s, u"ja"_s} << QString();
    QTest::newRow("the C locale") << QStringList{u"C"_s} << QString();
    QTest::newRow("nothing") << QStringList() << QString();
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
    // The rows come from the program's own list, so a language added there is tested without a
    // change here.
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
    // A lookup that finds nothing returns the source text, so getting the English title back means
    // the translation is missing.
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
    // French goes on first so that there are translations to take away.
    brelvane::language::speak(u"fr"_s);
    brelvane::language::speak({});
    QCOMPARE(QCoreApplication::translate("brelvane::OddsCalculator", "Probability Calculator"),
             u"Probability Calculator"_s);
    QCOMPARE(brelvane::language::translate("QCommandLineParser", "Options:"), u"Options:"_s);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
