/*
 * Runs the built program as a child process and checks what a user or a script would see: the exit
 * status, standard output and standard error. Each call gets an environment without a display and
 * with known language settings, and hands back the three results together. Most tests are tables
 * of command lines with their expected answers; others go through a shell to spoil the output or
 * the arguments, or start many copies together. The rows expect status 0 for success, 1 for output
 * that cannot be written and 2 for a refused command line. The path of the program comes from an
 * environment variable, which is checked before the other tests run.
 */
#include "brelvane/identity.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The program as built, run from a terminal without a display.
struct Run
{
    // Stands for a program that did not start, crashed or ran too long. The tests expect 0, 1 or
    // 2, so it fails their comparison.
    int status = -1;
    QString out;
    QString err;
};

// The environment of a terminal without a display, in the design's English whatever the
// machine's own settings, or with the language settings given ("LANGUAGE=de").
QProcessEnvironment withoutDisplay(const QStringList &language = {})
{
    // Starts from the machine's own environment, so that settings such as the search path for
    // libraries still reach the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    // These three take precedence over LANG, so one left over from the machine would override the
    // English set below.
    for (const QString &name : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s}) {
        environment.remove(name);
    }
    // Set before the row's own settings, so that a row naming LANG replaces it.
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    for (const QString &setting : language) {
        // Splits at the first equals sign and keeps the rest whole: "LANGUAGE=pt_BR:en" sets
        // LANGUAGE to "pt_BR:en".
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    return environment;
}

// Empty when the variable is not set, which the check in initTestCase then reports.
QString program()
{
    return qEnvironmentVariable("BRELVANE_PROGRAM");
}

// Starts the command without a shell, so each argument arrives as it stands, blanks and quotes
// included. The call blocks for up to a minute and collects both output streams while it waits, so
// a long output does not stall the child on a full pipe.
Run run(const QString &command, const QStringList &arguments, const QStringList &language = {})
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay(language));
    process.start(command, arguments);
    // Also false when the command could not be started; the result then keeps its status of -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while its
        // child still runs.
        process.waitForFinished();
        return {};
    }
    // An exit code means something only after a normal exit, so a crash is reported as -1 instead.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// The program run through the shell, for what only a shell can give it: bytes that are no
// UTF-8, a closed or a full standard output.
Run runInShell(const QString &script)
{
    // With -c, the shell takes the first argument after the script as $0. Scripts call the program
    // as "$0", so its path is not pasted into the script and may hold blanks or quotes.
    return run(u"/bin/sh"_s, {u"-c"_s, script, program()});
}

// Closes each refusal in English, so the rows add it to the message they expect.
const QString TryHelp = u"Try 'brelvane --help' for more information.\n"_s;

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test runs this first and skips the other tests when it fails, so a missing program gives
    // one clear failure naming the variable to set.
    void initTestCase() { QVERIFY2(QFile::exists(program()), "BRELVANE_PROGRAM"); }

    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void drawsGamesOfTheRightShape_data();
    void drawsGamesOfTheRightShape();
    void refusesBadOutputAndBadBytesPlainly_data();
    void refusesBadOutputAndBadBytesPlainly();
    void fiftyDrawsAtOnceAllDiffer();
    void speaksTheUsersLanguage_data();
    void speaksTheUsersLanguage();
};

void TestCommandLine::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern for the whole of standard output
    QTest::addColumn<QString>("err"); // the whole of standard error

    // Each answer as it reaches a terminal, with its exit status; tst_terminal reads and answers
    // every command line of its table in the process.
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0
                            << u"Usage: brelvane \\[options\\] \\[K N\\]\\n(.|\\n)*--draw(.|\\n)*"_s
                            << QString();
    // The version is escaped because it goes into a pattern, where a dot would match any
    // character.
    const QString version = u"brelvane "_s +
                            QRegularExpression::escape(QLatin1String(brelvane::identity::Version)) +
                            u"\\n"_s;
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << version << QString();
    QTest::newRow("a command line refused")
        << QStringList{u"--gam"_s, u"3"_s} << 2 << QString()
        << u"brelvane: unknown option '--gam'; did you mean --games?\n"_s + TryHelp;

    // The numbers are passed as text, so that a row can give one too long for an integer or one
    // that is no number.
    const auto draw = [](const QString &games, const QString &picks, const QString &total,
                         const QStringList &more = {}) {
        return QStringList{u"--draw"_s, u"--games"_s, games, u"--picks"_s,
                           picks,       u"--total"_s, total} +
               more;
    };
    // A dot does not match a line break, so with the whole output matched, {2} means exactly two
    // lines.
    QTest::newRow("a draw") << draw(u"2"_s, u"5"_s, u"9"_s, {u"--favorite"_s, u"7"_s}) << 0
                            << u"(Game.*\\n){2}"_s << QString();
    // Eight different numbers cannot come from a pool of six, so nothing is drawn and standard
    // output stays empty.
    QTest::newRow("a draw refused") << draw(u"5"_s, u"8"_s, u"6"_s) << 2 << QString()
                                    << u"brelvane: --picks 8 is more than --total 6\n"_s + TryHelp;
    // A note is no refusal: the status is 0 and the games are still drawn. It goes to standard
    // error, so a file or a pipe that takes the games does not get it.
    QTest::newRow("a draw with a note")
        << draw(u"3"_s, u"5"_s, u"69"_s, {u"--bonus"_s, u"--lowest-first"_s}) << 0
        << u"(Game.*\\n){3}"_s
        << u"brelvane: --lowest-first does not apply to --bonus games, which are listed in the "
           "order drawn\n"_s;
    // The number of ways to choose 6 of 49: 49*48*47*46*45*44 divided by 720 is 13983816.
    QTest::newRow("the odds") << QStringList{u"--odds"_s, u"6"_s, u"49"_s} << 0
                              << u"13983816 to one\\n"_s << QString();
    QTest::newRow("the odds refused")
        << QStringList{u"--odds"_s, u"6"_s, u"49"_s, u"7"_s} << 2 << QString()
        << u"brelvane: --odds: unexpected argument '7' after K and N\n"_s + TryHelp;

    // Arguments as long as the system passes to a program.
    QTest::newRow("a hundred thousand digits")
        << draw(QString(100000, u'1'), u"3"_s, u"9"_s) << 0 << u"(Game.*\\n){15}"_s << QString();
    // Linux passes no argument of 128 KiB or more, its closing null byte counted; a message
    // shows the start of one.
    const QString longest(128 * 1024 - 3, u'7');
    // What a message shows of a long value: 37 of its 131069 digits and three dots, 40 characters
    // in all.
    const QString cut = longest.first(37) + u"..."_s;
    // The value is far beyond any integer type, yet the answer expected is that it is too large,
    // not that it is no number.
    QTest::newRow("a refused favourite of 128 KiB")
        << draw(u"5"_s, u"6"_s, u"49"_s, {u"--favourite"_s, longest}) << 2 << QString()
        << u"brelvane: --favourite %1 is more than --total 49\n"_s.arg(cut) + TryHelp;
    // The x that spoils the number stands after the cut, so the message shows digits alone; the
    // same digits without it would count as a number.
    QTest::newRow("a value of 128 KiB that is no number")
        << draw(u"5"_s, u"6"_s, longest + u'x') << 2 << QString()
        << u"brelvane: --total: '%1' is not a number\n"_s.arg(cut) + TryHelp;
    // The two dashes count towards the 37 characters kept, which leaves 35 digits.
    QTest::newRow("an unknown option of 128 KiB")
        << QStringList{u"--"_s + longest} << 2 << QString()
        << u"brelvane: unknown option '--%1'\n"_s.arg(longest.first(35) + u"..."_s) + TryHelp;
    QTest::newRow("odds of 128 KiB")
        << QStringList{u"--odds"_s, u"6"_s, longest} << 2 << QString()
        << u"brelvane: --odds: N %1 is more than 80\n"_s.arg(cut) + TryHelp;
}

// Each command line gets its exit status and its output, with no display to open a window on.
void TestCommandLine::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run result = run(program(), arguments);
    QCOMPARE(result.status, status);
    // The anchored pattern has to match the whole output. A plain search would also accept extra
    // lines before or after the expected ones. The failure message is cut to 500 characters.
    QVERIFY2(
        QRegularExpression(QRegularExpression::anchoredPattern(out)).match(result.out).hasMatch(),
        qPrintable(result.out.left(500)));
    QCOMPARE(result.err, err);
}

// The columns hold what was asked for, not what comes out: the row with 20 games expects 15 lines,
// and the test function works that out. The ascending column says how the games are listed, so it
// is false for Bonus games even where --lowest-first is given.
void TestCommandLine::drawsGamesOfTheRightShape_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("err"); // the whole of standard error

    const QString note = u"brelvane: --lowest-first does not apply to --bonus games, which are "
                         "listed in the order drawn\n"_s;
    QTest::newRow("normal, in the order drawn")
        << QStringList{} << 5 << 6 << 49 << false << false << QString();
    QTest::newRow("normal, lowest first")
        << QStringList{u"--lowest-first"_s} << 5 << 6 << 49 << false << true << QString();
    QTest::newRow("bonus, in the order drawn")
        << QStringList{u"--bonus"_s} << 3 << 5 << 69 << true << false << QString();
    // Twelve numbers from a pool of twelve: the first eleven must differ, and the last may repeat
    // one of them.
    QTest::newRow("bonus asked lowest first is listed as drawn")
        << QStringList{u"--bonus"_s, u"--lowest-first"_s} << 3 << 12 << 12 << true << false << note;
    QTest::newRow("with a favourite")
        << QStringList{u"--favourite"_s, u"7"_s} << 15 << 6 << 49 << false << false << QString();
    QTest::newRow("bonus with a favourite, lowest first")
        << QStringList{u"--bonus"_s, u"--favourite"_s, u"7"_s, u"--lowest-first"_s} << 4 << 3 << 9
        << true << false << note;
    // More games than the limit are cut to fifteen without a message, so standard error stays
    // empty.
    QTest::newRow("twenty games are fifteen")
        << QStringList{} << 20 << 3 << 80 << false << false << QString();
    // The whole pool is drawn, so numbers that differ and stay in range can only be 1 to 12. In
    // ascending order, both lines must hold the same row.
    QTest::newRow("twelve of twelve, lowest first")
        << QStringList{u"--lowest-first"_s} << 2 << 12 << 12 << false << true << QString();
}

// A line for each game, clamped to fifteen, as Copy to Clipboard labels it; the numbers within
// the pool and distinct but for a Bonus game's last, ascending where asked.
void TestCommandLine::drawsGamesOfTheRightShape()
{
    QFETCH(QStringList, options);
    QFETCH(int, games);
    QFETCH(int, picks);
    QFETCH(int, total);
    QFETCH(bool, bonus);
    QFETCH(bool, ascending);
    QFETCH(QString, err);
    // The row's own options follow the three numbers, so each table entry lists just what it adds.
    const Run result =
        run(program(), QStringList{u"--draw"_s, u"--games"_s, QString::number(games), u"--picks"_s,
                                   QString::number(picks), u"--total"_s, QString::number(total)} +
                           options);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, err);
    // Checked before the last character is dropped below, which must be the line break and not
    // part of a game.
    QVERIFY(result.out.endsWith(u'\n'));
    QVERIFY(!result.out.contains(u'\r'));
    // Without dropping the final line break, the split would give an empty last entry and the
    // count would be one too high.
    const QStringList lines = result.out.chopped(1).split(u'\n');
    QCOMPARE(lines.size(), std::min(games, 15));
    for (int game = 1; game <= lines.size(); ++game) {
        const QString &line = lines.at(game - 1);
        // The colon stands in the same column for one and two digits, but three blanks follow it
        // in the first case and two in the second. The labels are therefore 11 and 10 characters
        // long, and the row is cut by the label's own length.
        const QString label = game < 10 ? u"Game  %1:   "_s.arg(game) : u"Game %1:  "_s.arg(game);
        QVERIFY2(line.startsWith(label), qPrintable(line));
        const QString row = line.mid(label.size());
        // Lowest first, each number and a blank; in the order drawn, commas between them.
        const QRegularExpression shape(ascending ? u"^( \\d{1,2} )+$"_s
                                                 : u"^( \\d{1,2},)* \\d{1,2}$"_s);
        // Checked before the split, because the split drops empty parts and the trimming drops
        // blanks, so either would hide a wrong separator.
        QVERIFY2(shape.match(row).hasMatch(), qPrintable(line));
        QList<int> numbers;
        // An ascending row such as " 3  7 " is split at blanks, and the empty parts between them
        // are skipped. A drawn row such as " 3, 7" is split at commas, which leaves a blank before
        // each number to trim.
        for (const QString &number : row.split(ascending ? u' ' : u',', Qt::SkipEmptyParts)) {
            numbers << number.trimmed().toInt();
        }
        QCOMPARE(numbers.size(), picks);
        for (const int number : numbers) {
            QVERIFY2(number >= 1 && number <= total, qPrintable(line));
        }
        // In a Bonus game of 5 picks, the first 4 must differ from each other, while the last may
        // equal one of them.
        const QList<int> distinctPart = bonus ? numbers.first(picks - 1) : numbers;
        // A set keeps one of each number, so a repeated number makes it smaller than the list.
        QCOMPARE(QSet<int>(distinctPart.begin(), distinctPart.end()).size(), distinctPart.size());
        if (ascending) {
            // Equal neighbours would pass as sorted, but the check above has ruled them out, so
            // the row rises strictly.
            QVERIFY2(std::is_sorted(numbers.begin(), numbers.end()), qPrintable(line));
        }
    }
}

void TestCommandLine::refusesBadOutputAndBadBytesPlainly_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err"); // a pattern for standard error

    const QString draw = u"\"$0\" --draw --games 3 --picks 6 --total 49"_s;
    // The shell closes the stream before the program starts. The pattern leaves the system's
    // reason for the failure open.
    QTest::newRow("standard output closed")
        << draw + u" >&-"_s << 1 << u"brelvane: cannot write to standard output: .*\\n"_s;
    // /dev/full can be opened, but each write to it fails for lack of space. A program that
    // buffers its output learns of this only when it flushes, so one that skips that check would
    // end with status 0.
    QTest::newRow("standard output full")
        << draw + u" >/dev/full"_s << 1
        << u"brelvane: cannot write to standard output: No space left on device\\n"_s;
    // The odds and the help must report a failed write just as a draw does.
    QTest::newRow("the odds to a closed output")
        << u"\"$0\" --odds 6 49 >&-"_s << 1
        << u"brelvane: cannot write to standard output: .*\\n"_s;
    QTest::newRow("help to a full output") << u"\"$0\" --help >/dev/full"_s << 1
                                           << u"brelvane: cannot write to standard output: .*\\n"_s;
    // In the shell, printf turns the two octal escapes into the bytes FF and FE, which do not
    // occur in UTF-8, and the 5 follows as an ordinary digit. The pattern leaves open how the two
    // bytes are shown, but the value must be refused and not read as 5.
    QTest::newRow("bytes that are no UTF-8")
        << u"\"$0\" --draw --games \"$(printf '\\377\\3765')\" --picks 6 --total 49"_s << 2
        << u"brelvane: --games: '.*5' is not a number\\nTry .*\\n"_s;
    QTest::newRow("an option that is no UTF-8")
        << u"\"$0\" \"--$(printf '\\377')\""_s << 2 << u"brelvane: unknown option .*\\nTry .*\\n"_s;
}

void TestCommandLine::refusesBadOutputAndBadBytesPlainly()
{
    QFETCH(QString, script);
    QFETCH(int, status);
    QFETCH(QString, err);
    const Run result = runInShell(script);
    QCOMPARE(result.status, status);
    // Standard error is matched whole, so a second message or a stray warning fails the row.
    QVERIFY2(
        QRegularExpression(QRegularExpression::anchoredPattern(err)).match(result.err).hasMatch(),
        qPrintable(result.err));
}

// Started in the same instant, so reseeded from the same time of day, fifty draws still differ:
// each salts its generator with the operating system's entropy.
void TestCommandLine::fiftyDrawsAtOnceAllDiffer()
{
    // A QProcess can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QProcess>> draws;
    // The processes are prepared in a loop of their own, so that the next one does nothing but
    // start them, as close together as possible.
    for (int i = 0; i < 50; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(withoutDisplay());
        draws.push_back(std::move(process));
    }
    // Fifteen games of twelve numbers from eighty have so many outcomes that two equal outputs by
    // chance are out of the question. Equal outputs would mean equal seeds.
    const QStringList arguments{u"--draw"_s, u"--games"_s, u"15"_s, u"--picks"_s,
                                u"12"_s,     u"--total"_s, u"80"_s};
    for (const auto &process : draws) {
        // Returns without waiting for the program to finish, so the copies run side by side.
        process->start(program(), arguments);
    }
    QSet<QByteArray> outputs;
    for (const auto &process : draws) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitCode(), 0);
        // Equal outputs fall together in the set, so it reaches 50 only when no two draws are the
        // same.
        outputs.insert(process->readAllStandardOutput());
    }
    QCOMPARE(outputs.size(), 50);
}

// The settings are laid over an environment with LANG=C.UTF-8. Rows that use another variable
// therefore also check that it wins over LANG.
void TestCommandLine::speaksTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("usage");      // the help's first line
    QTest::addColumn<QString>("headings");   // the help's headings, Qt's words, each ended by |
    QTest::addColumn<QString>("games");      // the help's line for --games
    QTest::addColumn<QString>("refusal");    // the whole of standard error for --gam 3
    QTest::addColumn<QString>("lowestNote"); // a note before the games of a draw

    // Each language set another way, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG set it.
    QTest::newRow("German from LANGUAGE")
        << QStringList{u"LANGUAGE=de"_s} << u"Aufruf: brelvane [Optionen] [K N]"_s
        << u"Optionen:|Argumente:|"_s << u"Mit --draw: wie viele Tipps, 1 bis 15."_s
        << u"brelvane: unbekannte Option „--gam“; meinten Sie --games?\n"
           "„brelvane --help“ liefert weitere Informationen.\n"_s
        << u"brelvane: --lowest-first gilt nicht für Tipps mit --bonus, die in "
           "Ziehungsreihenfolge aufgelistet werden\n"_s;
    // The no-break spaces of French are written as escapes because they look like plain blanks in
    // the source. The message must match them exactly.
    QTest::newRow("French from LC_ALL")
        << QStringList{u"LC_ALL=fr_FR.UTF-8"_s} << u"Utilisation : brelvane [options] [K N]"_s
        << u"Options :|Arguments :|"_s << u"Avec --draw\u00a0: combien de grilles, de 1 à 15."_s
        << u"brelvane: option inconnue «\u00a0--gam\u00a0»\u00a0; vouliez-vous dire "
           "--games\u00a0?\nSaisissez «\u00a0brelvane --help\u00a0» pour plus "
           "d'informations.\n"_s
        << u"brelvane: --lowest-first ne s'applique pas aux grilles --bonus, listées dans l'ordre "
           "du tirage\n"_s;
    QTest::newRow("Spanish from LC_MESSAGES")
        << QStringList{u"LC_MESSAGES=es_ES.UTF-8"_s} << u"Uso: brelvane [opciones] [K N]"_s
        << u"Opciones:|Argumentos:|"_s << u"Con --draw: cuántas apuestas, de 1 a 15."_s
        << u"brelvane: opción desconocida '--gam'; ¿quiso decir --games?\n"
           "Pruebe 'brelvane --help' para más información.\n"_s
        << u"brelvane: --lowest-first no se aplica a las apuestas con --bonus, que se listan en "
           "orden de sorteo\n"_s;
    // Replaces the LANG set for the other rows, so here no stronger variable decides.
    QTest::newRow("Italian from LANG")
        << QStringList{u"LANG=it_IT.UTF-8"_s} << u"Utilizzo: brelvane [opzioni] [K N]"_s
        << u"Opzioni:|Parametri:|"_s << u"Con --draw: quante giocate, da 1 a 15."_s
        << u"brelvane: opzione sconosciuta '--gam'; forse si intendeva --games?\n"
           "Usare 'brelvane --help' per ulteriori informazioni.\n"_s
        << u"brelvane: --lowest-first non si applica alle giocate --bonus, elencate in ordine di "
           "estrazione\n"_s;
    // LANGUAGE may list several languages in order of preference, separated by colons; the first
    // one must be used, not the English after it.
    QTest::newRow("Brazilian Portuguese from LANGUAGE, before English")
        << QStringList{u"LANGUAGE=pt_BR:en"_s} << u"Uso: brelvane [opções] [K N]"_s
        << u"Opções:|Argumentos:|"_s << u"Com --draw: quantos jogos, de 1 a 15."_s
        << u"brelvane: opção desconhecida '--gam'; você quis dizer --games?\n"
           "Tente 'brelvane --help' para mais informações.\n"_s
        << u"brelvane: --lowest-first não se aplica a jogos --bonus, que são listados na ordem do "
           "sorteio\n"_s;
}

// The help, the refusals and the notes speak the user's language; the games and the odds are
// data, the same in every language.
void TestCommandLine::speaksTheUsersLanguage()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, usage);
    QFETCH(QString, headings);
    QFETCH(QString, games);
    QFETCH(QString, refusal);
    QFETCH(QString, lowestNote);

    const Run help = run(program(), {u"--help"_s}, settings);
    QCOMPARE(help.status, 0);
    QCOMPARE(help.out.section(u'\n', 0, 0), usage);
    // The headings are found by Qt's English words in the help Qt writes, then given in Qt's
    // translation: a change of those words in Qt shows here.
    QString shownHeadings;
    // A heading is a line that starts at the margin and ends with a colon. The usage line ends
    // with a bracket and does not count. The check for an empty line comes first, because an empty
    // string has no first character to look at.
    for (const QString &line : help.out.split(u'\n')) {
        if (!line.isEmpty() && !line.front().isSpace() && line.endsWith(u':')) {
            shownHeadings += line + u'|';
        }
    }
    QCOMPARE(shownHeadings, headings);
    // Any number of blanks may stand before the option and its text, so the column widths are free
    // to change. The line break at the end means that the text must fit on one line.
    QVERIFY2(
        QRegularExpression(u"\n +--games <N> +"_s + QRegularExpression::escape(games) + u"\n"_s)
            .match(help.out)
            .hasMatch(),
        qPrintable(help.out));

    const Run refused = run(program(), {u"--gam"_s, u"3"_s}, settings);
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.err, refusal);

    // Asks for Bonus games lowest first, so that the note appears along with the games.
    const Run drawn = run(program(),
                          {u"--draw"_s, u"--games"_s, u"2"_s, u"--picks"_s, u"5"_s, u"--total"_s,
                           u"9"_s, u"--bonus"_s, u"--lowest-first"_s},
                          settings);
    QCOMPARE(drawn.status, 0);
    QCOMPARE(drawn.err, lowestNote);
    // With a total of 9, each number is a single digit, so a row is four digits with commas and a
    // last one without. The label "Game" is expected in English whatever the settings.
    QVERIFY2(QRegularExpression(u"^Game  1:   ( \\d,){4} \\d\nGame  2:   ( \\d,){4} \\d\n$"_s)
                 .match(drawn.out)
                 .hasMatch(),
             qPrintable(drawn.out));

    const Run odds = run(program(), {u"--odds"_s, u"6"_s, u"49"_s}, settings);
    QCOMPARE(odds.status, 0);
    QCOMPARE(odds.out, u"13983816 to one\n"_s);
    // No note or warning may come with the odds, for instance about a language setting the machine
    // does not have.
    QCOMPARE(odds.err, QString());
}

// Runs without a GUI application, which QProcess does not need, so the tests work on a machine
// with no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
