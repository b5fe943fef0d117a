/*
 * Checks how a command line is read and which option is suggested for an unknown name, calling the
 * parser in this process with no program started. The parser's answer is a variant: either the
 * options and other arguments it found, or the text of the first mistake. The table for reading
 * therefore has two kinds of row, those that expect a reading and those that expect a message, and
 * one test function tells them apart by whether the expected message is empty. Options found are
 * turned into short strings, so that a whole reading compares as a list.
 */
#include "app/arguments.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using brelvane::GivenArguments;
using brelvane::GivenOption;

namespace {

// An option as read, written "name typed" or "name typed=value": the row it was found in, the
// spelling typed and the value.
QString written(const GivenOption &option)
{
    // The table's name and the typed spelling both go in, so a synonym shows: --favorite 7 becomes
    // "favourite --favorite=7".
    const QString found = option.spec->name + u' ' + option.typed;
    // Whether the option takes a value decides the equals sign, not whether the value is empty:
    // "--games=" gives "games --games=", while the flag --draw gives "draw --draw".
    return option.spec->takesValue() ? found + u'=' + option.value : found;
}

} // namespace

// Qt Test pairs the slots by name: the one ending in _data fills a table, and the one without it
// runs once for each row. A renamed slot needs its partner renamed too.
class TestArguments : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void readsOptionsAndValues_data();
    void readsOptionsAndValues();
    void theLastGivenCounts();
    void suggestsTheOptionMeant_data();
    void suggestsTheOptionMeant();
};

void TestArguments::readsOptionsAndValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("options");    // each as written()
    QTest::addColumn<QStringList>("positional"); // the other arguments
    QTest::addColumn<QString>("mistake");        // or what is wrong

    // Leaves the mistake empty, which is how the test function knows that a reading is expected.
    const auto row = [](const char *name, const QStringList &arguments, const QStringList &options,
                        const QStringList &positional = {}) {
        QTest::newRow(name) << arguments << options << positional << QString();
    };
    row("nothing", {}, {});
    row("a value as the next argument", {u"--games"_s, u"5"_s}, {u"games --games=5"_s});
    row("a value after an equals sign", {u"--games=5"_s}, {u"games --games=5"_s});
    row("an empty value after an equals sign", {u"--games="_s}, {u"games --games="_s});
    row("an equals sign within the value", {u"--games=5=6"_s}, {u"games --games=5=6"_s});
    row("an empty value as the next argument", {u"--games"_s, QString()}, {u"games --games="_s});
    row("a synonym, kept as typed", {u"--favorite"_s, u"7"_s}, {u"favourite --favorite=7"_s});
    row("one-letter forms", {u"-h"_s, u"-v"_s}, {u"help -h"_s, u"version -v"_s});
    row("a name after one dash", {u"-draw"_s}, {u"draw -draw"_s});
    row("a letter after two dashes", {u"--h"_s}, {u"help --h"_s});
    row("a negative number is a value", {u"--games"_s, u"-3"_s}, {u"games --games=-3"_s});
    row("negative numbers are arguments", {u"--odds"_s, u"-6"_s, u"-49"_s}, {u"odds --odds"_s},
        {u"-6"_s, u"-49"_s});
    row("a dash before a point or a blank is no option", {u"-.5"_s, u"- 5"_s, u"-"_s}, {},
        {u"-.5"_s, u"- 5"_s, u"-"_s});
    row("a dash before a point is a value", {u"--total"_s, u"-.5"_s}, {u"total --total=-.5"_s});
    row("arguments among the options, in their order", {u"6"_s, u"--odds"_s, u"49"_s, u"--draw"_s},
        {u"odds --odds"_s, u"draw --draw"_s}, {u"6"_s, u"49"_s});
    row("-- ends the options", {u"--odds"_s, u"--"_s, u"--games"_s, u"-x"_s, u"--"_s},
        {u"odds --odds"_s}, {u"--games"_s, u"-x"_s, u"--"_s});
    // A double dash ends the options where an option could stand, but here --games still waits for
    // its value and takes it. The 7 is then left over as a plain argument.
    row("-- right after an option is its value", {u"--games"_s, u"--"_s, u"7"_s},
        {u"games --games=--"_s}, {u"7"_s});
    row("an option given twice is read twice", {u"--games"_s, u"1"_s, u"--games=2"_s},
        {u"games --games=1"_s, u"games --games=2"_s});
    // Four forms are passed over here: a value as the next argument, a value after an equals sign,
    // a flag, and a flag with two dashes. The one option left is --draw.
    row("Qt's options are passed over with their values",
        {u"-platform"_s, u"offscreen"_s, u"-style=fusion"_s, u"-reverse"_s, u"--nograb"_s,
         u"--draw"_s},
        {u"draw --draw"_s});
    // -style takes --draw as its value, so --draw is missing from the options expected.
    row("a Qt option's value is the next argument, whatever it is",
        {u"-style"_s, u"--draw"_s, u"--bonus"_s}, {u"bonus --bonus"_s});
    row("a Qt option at the end", {u"--bonus"_s, u"-platform"_s}, {u"bonus --bonus"_s});
    row("X11's visual is Qt's", {u"-visual"_s, u"0x21"_s, u"--draw"_s}, {u"draw --draw"_s});

    // The empty lists only fill their columns: a row with a mistake ends before they are compared.
    const auto wrong = [](const char *name, const QStringList &arguments, const QString &mistake) {
        QTest::newRow(name) << arguments << QStringList() << QStringList() << mistake;
    };
    wrong("an unknown option", {u"--bogus-option"_s}, u"unknown option '--bogus-option'"_s);
    wrong("an unknown option with a value names the option", {u"--nosuch=5"_s},
          u"unknown option '--nosuch'"_s);
    wrong("an unknown one-letter option", {u"-x"_s}, u"unknown option '-x'"_s);
    wrong("-sync, which Qt no longer takes", {u"-sync"_s}, u"unknown option '-sync'"_s);
    wrong("an abbreviated option", {u"--gam"_s, u"3"_s},
          u"unknown option '--gam'; did you mean --games?"_s);
    wrong("a misspelt option", {u"--totl"_s, u"4"_s},
          u"unknown option '--totl'; did you mean --total?"_s);
    wrong("three dashes", {u"---games"_s}, u"unknown option '---games'; did you mean --games?"_s);
    // The message keeps 37 characters of the option and adds three dots: the two dashes and 35 of
    // the 60 letters.
    wrong("a long unknown option, cut short", {u"--"_s + QString(60, u'q')},
          u"unknown option '--%1...'"_s.arg(QString(35, u'q')));
    wrong("a value missing before the next option", {u"--games"_s, u"--picks"_s, u"6"_s},
          u"--games needs a value"_s);
    // A known Qt option stops the search for a value just as one of the program's own does, though
    // a negative number or a double dash would be taken.
    wrong("a value missing before a Qt option", {u"--picks"_s, u"-platform"_s, u"xcb"_s},
          u"--picks needs a value"_s);
    wrong("a value missing at the end", {u"--draw"_s, u"--games"_s}, u"--games needs a value"_s);
    wrong("a missing value named as typed", {u"-favorite"_s}, u"-favorite needs a value"_s);
    wrong("a value given to a flag", {u"--draw=1"_s}, u"--draw takes no value"_s);
    wrong("an empty value given to a flag", {u"--bonus="_s}, u"--bonus takes no value"_s);
    wrong("the first mistake is told", {u"--nosuch"_s, u"--draw=1"_s},
          u"unknown option '--nosuch'"_s);
    wrong("options after -- are not read", {u"--draw=1"_s, u"--"_s, u"--nosuch"_s},
          u"--draw takes no value"_s);
}

// Each command line is read into the options of the table, as typed, and the other arguments,
// or into what is wrong with it.
void TestArguments::readsOptionsAndValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, options);
    QFETCH(QStringList, positional);
    QFETCH(QString, mistake);
    // The list starts with the program's name, as a real command line does. No row expects that
    // name among the positional arguments, so the parser has to pass over it.
    const auto read = brelvane::readArguments(QStringList{u"brelvane"_s} + arguments);
    // In a row that expects a reading, the mistake is empty, so an unexpected message fails here
    // and is shown.
    if (const auto *const wrong = std::get_if<QString>(&read)) {
        QCOMPARE(*wrong, mistake);
        return;
    }
    // The opposite case: a row expected a mistake and the parser found none.
    QVERIFY2(mistake.isEmpty(), "the command line was read without a mistake");
    const auto &given = std::get<GivenArguments>(read);
    QStringList readOptions;
    for (const GivenOption &option : given.options) {
        readOptions << written(option);
    }
    QCOMPARE(readOptions, options);
    QCOMPARE(given.positional, positional);
}

// Gives one option twice under two spellings with another between them. Both count as the same
// option, so the later --favorite 2 hides --favourite=1.
void TestArguments::theLastGivenCounts()
{
    const auto read = brelvane::readArguments(
        {u"brelvane"_s, u"--favourite=1"_s, u"--bonus"_s, u"--favorite"_s, u"2"_s});
    // Were the line refused, std::get would throw here and the test would fail.
    const auto &given = std::get<GivenArguments>(read);
    const GivenOption *const favourite = given.last(brelvane::Option::Favourite);
    // A failed check returns from the function, so the pointer is not followed when it is null.
    QVERIFY(favourite != nullptr);
    QCOMPARE(favourite->typed, u"--favorite"_s);
    QCOMPARE(favourite->value, u"2"_s);
    QVERIFY(given.has(brelvane::Option::Bonus));
    QVERIFY(!given.has(brelvane::Option::Games));
}

void TestArguments::suggestsTheOptionMeant_data()
{
    QTest::addColumn<QString>("name");  // as typed, without its dashes
    QTest::addColumn<QString>("meant"); // the option suggested, or nothing

    // The start of a name counts however much is missing: "gam" lacks two letters of "games", and
    // "l" lacks eleven of "lowest-first".
    QTest::newRow("the start of a name") << u"gam"_s << u"--games"_s;
    QTest::newRow("one letter of a name") << u"l"_s << u"--lowest-first"_s;
    QTest::newRow("the start of a synonym's name") << u"fav"_s << u"--favourite"_s;
    QTest::newRow("a letter left out") << u"totl"_s << u"--total"_s;
    QTest::newRow("a letter too many") << u"helpp"_s << u"--help"_s;
    QTest::newRow("a letter changed") << u"picka"_s << u"--picks"_s;
    QTest::newRow("two letters swapped") << u"gmaes"_s << u"--games"_s;
    QTest::newRow("a blank for a dash") << u"lowest first"_s << u"--lowest-first"_s;
    // The misspelling is one letter from the synonym "favorite", but the suggestion gives the
    // table's own name.
    QTest::newRow("the synonym misspelt") << u"favorit"_s << u"--favourite"_s;
    // Keeps g and m of "games" and changes the other three letters, which is too far for a
    // suggestion.
    QTest::newRow("three edits away") << u"gxmxx"_s << QString();
    QTest::newRow("capitals") << u"GAMES"_s << QString();
    QTest::newRow("a name of its own") << u"bogus-option"_s << QString();
    QTest::newRow("one letter of no name") << u"x"_s << QString();
    QTest::newRow("two letters, both changed") << u"xy"_s << QString();
    QTest::newRow("nothing") << QString() << QString();
    QTest::newRow("a long text") << QString(5000, u'g') << QString();
}

void TestArguments::suggestsTheOptionMeant()
{
    QFETCH(QString, name);
    QFETCH(QString, meant);
    const brelvane::OptionSpec *const closest = brelvane::closestOption(name);
    // No suggestion becomes an empty string, which equals the empty entry in the table.
    QCOMPARE(closest != nullptr ? brelvane::longName(*closest) : QString(), meant);
}

QTEST_GUILESS_MAIN(TestArguments)
#include "tst_arguments.moc"
