/*
 * Builds a table of command lines and the answers expected for them, as plain data: nothing here
 * runs a program. Small lambdas put together the parts that many rows share, namely the argument
 * lists, the refusal text and the pattern for games; the rows use them, and a loop at the end
 * appends the malformed numbers. An answered command line has status 0 and a pattern for its
 * standard output. A refused one has status 2, nothing on standard output and a message that ends
 * by pointing to the help. The list is made anew at each call, so callers share no state.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The command lines a user may type, each with the answer the terminal gives: checked in the
// process by tst_terminal, and the seed corpus of the command-line fuzzer.
namespace brelvane::testing {

// The rows fill this aggregate by position, so the order of the fields is part of the table:
// swapping out and err would still compile and turn patterns into literal text.
struct CommandLineCase
{
    // Tells a failing row from the others; the loop at the end puts the value into it to keep its
    // rows apart.
    QString name;
    QStringList arguments; // after the program's name
    // 0 where the command line is answered, even with a note on standard error, and 2 where it is
    // refused. It has no default, so a row must give it.
    int status;
    // Being a pattern, it doubles its backslashes and writes a line feed as \\n; an empty one
    // stands for no output at all.
    QString out; // a pattern for the whole of standard output
    // Literal text, so a line feed is a plain \n here and dots or brackets need no escape.
    QString err; // the whole of standard error
};

// One row pins where a long option is cut. Two dashes and 34 x's fill 36 UTF-16 units and the
// emoji takes the next two, so a cut after 37 units would leave half a character; the message is
// expected to stop before the emoji.
inline QList<CommandLineCase> commandLineCases()
{
    using namespace Qt::StringLiterals;
    // Ends with its own line feed, so it closes a message without anything added.
    const QString tryHelp = u"Try 'brelvane --help' for more information.\n"_s;
    // Gives the whole of standard error for one reason: "--picks 8 is more than --total 6" becomes
    // "brelvane: --picks 8 is more than --total 6", a line feed and the hint. The reason must be
    // written as it is printed, so a line feed inside a value stands there as a backslash and an
    // n. The stated return type makes the result a QString even if Qt's string builder turns +
    // into an expression type.
    const auto refused = [&tryHelp](const QString &why) -> QString {
        return u"brelvane: "_s + why + u'\n' + tryHelp;
    };
    // Takes the counts as text, not as numbers, so that rows can pass "0", "+2", "5." or an empty
    // string just as typed. Further options follow the counts: draw("5", "6", "100",
    // {"--favourite", "90"}) gives nine arguments.
    const auto draw = [](const QString &games, const QString &picks, const QString &total,
                         const QStringList &more = {}) {
        return QStringList{u"--draw"_s, u"--games"_s, games, u"--picks"_s,
                           picks,       u"--total"_s, total} +
               more;
    };
    // K and N are not values of --odds but the two arguments after it, which is why a row can also
    // put -- between them.
    const auto odds = [](const QString &k, const QString &n) {
        return QStringList{u"--odds"_s, k, n};
    };
    // A dot matches no line feed, so each repetition takes exactly one line: games(2) gives
    // (Game.*\n){2}, which fits two lines beginning with Game, not one or three.
    const auto games = [](int count) { return u"(Game.*\\n){%1}"_s.arg(count); };
    // The help names each option, with the ranges of the logic's limits.
    const QString help = u"Usage: brelvane \\[options\\] \\[K N\\]\\n(.|\\n)*"
                         "--games <N> +With --draw: how many games, 1 to 15\\.\\n"
                         " +--picks <N> +With --draw: how many numbers a game picks, 3 to 12\\.\\n"
                         " +--total <N> +With --draw: the numbers are drawn from 1 to this, 3 to "
                         "80\\.\\n(.|\\n)*"_s;
    // Accepts any three numbers with dots between them, so a new release needs no change here.
    const QString version = u"brelvane [0-9]+\\.[0-9]+\\.[0-9]+\\n"_s;

    // Rows with two mistakes settle which one is told: for -6 of 49.5 K is judged before N, and 3
    // of 2 reports N below 3, not K above N. A draw clamps where the odds refuse: a total of 100
    // counts as 80, so a favourite of 90 is refused, while the message repeats the 100 typed. A
    // draw also takes 5. and 9.75, whereas --odds takes 49.0 but not 49.5. The odds are the ways
    // to choose K of N numbers, for 6 of 49 13983816.
    QList<CommandLineCase> cases{
        {u"--help"_s, {u"--help"_s}, 0, help, {}},
        {u"-h"_s, {u"-h"_s}, 0, help, {}},
        {u"--version"_s, {u"--version"_s}, 0, version, {}},
        {u"-v"_s, {u"-v"_s}, 0, version, {}},
        {u"help before a mistake"_s, {u"--help"_s, u"--draw"_s}, 0, help, {}},

        {u"an unknown option"_s,
         {u"--bogus-option"_s},
         2,
         {},
         refused(u"unknown option '--bogus-option'"_s)},
        {u"an abbreviated option"_s,
         {u"--gam"_s, u"3"_s},
         2,
         {},
         refused(u"unknown option '--gam'; did you mean --games?"_s)},
        {u"a misspelt option"_s,
         {u"--totl"_s, u"4"_s},
         2,
         {},
         refused(u"unknown option '--totl'; did you mean --total?"_s)},
        {u"an unknown one-letter option"_s, {u"-x"_s}, 2, {}, refused(u"unknown option '-x'"_s)},
        {u"a stray argument"_s, {u"stray"_s}, 2, {}, refused(u"unexpected argument 'stray'"_s)},
        {u"a value missing before the next option"_s,
         {u"--draw"_s, u"--games"_s, u"--picks"_s, u"6"_s, u"--total"_s, u"49"_s},
         2,
         {},
         refused(u"--games needs a value"_s)},
        {u"a value missing at the end"_s,
         {u"--draw"_s, u"--picks"_s, u"6"_s, u"--total"_s, u"49"_s, u"--games"_s},
         2,
         {},
         refused(u"--games needs a value"_s)},
        {u"a value given to a flag"_s, {u"--draw=1"_s}, 2, {}, refused(u"--draw takes no value"_s)},
        {u"a draw option without --draw"_s,
         {u"--games"_s, u"5"_s},
         2,
         {},
         refused(u"--games is for --draw"_s)},
        {u"a draw option with --odds"_s,
         {u"--odds"_s, u"6"_s, u"49"_s, u"--games"_s, u"3"_s},
         2,
         {},
         refused(u"--games is for --draw"_s)},
        {u"a draw choice with --odds"_s,
         {u"--odds"_s, u"6"_s, u"49"_s, u"--bonus"_s},
         2,
         {},
         refused(u"--bonus is for --draw"_s)},
        {u"--draw without its counts"_s,
         {u"--draw"_s, u"--games"_s, u"5"_s},
         2,
         {},
         refused(u"--draw needs --picks and --total"_s)},
        {u"--draw, named as typed, without any count"_s,
         {u"-draw"_s},
         2,
         {},
         refused(u"-draw needs --games, --picks and --total"_s)},
        {u"--draw and --odds"_s,
         {u"--draw"_s, u"--odds"_s, u"6"_s, u"49"_s},
         2,
         {},
         refused(u"--draw and --odds cannot be given together"_s)},

        {u"no games"_s,
         draw(u"0"_s, u"6"_s, u"49"_s),
         2,
         {},
         refused(u"--games 0 is less than 1"_s)},
        {u"negative games"_s,
         draw(u"-2"_s, u"6"_s, u"49"_s),
         2,
         {},
         refused(u"--games -2 is less than 1"_s)},
        {u"two picks"_s,
         draw(u"5"_s, u"2"_s, u"49"_s),
         2,
         {},
         refused(u"--picks 2 is less than 3"_s)},
        {u"a pool of two"_s,
         draw(u"5"_s, u"3"_s, u"2"_s),
         2,
         {},
         refused(u"--total 2 is less than 3"_s)},
        {u"more picks than the pool"_s,
         draw(u"5"_s, u"8"_s, u"6"_s),
         2,
         {},
         refused(u"--picks 8 is more than --total 6"_s)},
        {u"a favourite above the clamped pool"_s,
         draw(u"5"_s, u"6"_s, u"100"_s, {u"--favourite"_s, u"90"_s}),
         2,
         {},
         refused(u"--favourite 90 is more than --total 100"_s)},
        {u"a favorite, named as typed"_s,
         draw(u"2"_s, u"5"_s, u"9"_s, {u"--favorite"_s, u"70"_s}),
         2,
         {},
         refused(u"--favorite 70 is more than --total 9"_s)},
        {u"a favourite of zero"_s,
         draw(u"5"_s, u"6"_s, u"49"_s, {u"--favourite"_s, u"0"_s}),
         2,
         {},
         refused(u"--favourite 0 is less than 1"_s)},
        {u"a favorite draws"_s,
         draw(u"2"_s, u"5"_s, u"9"_s, {u"--favorite"_s, u"7"_s}),
         0,
         games(2),
         {}},
        {u"values after an equals sign"_s,
         {u"--draw"_s, u"--games=2"_s, u"--picks=5"_s, u"--total=9"_s},
         0,
         games(2),
         {}},
        {u"values as the window reads them"_s, draw(u"+2"_s, u"5."_s, u"9.75"_s), 0, games(2), {}},
        {u"Qt's options beside a draw"_s,
         QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s} + draw(u"3"_s, u"6"_s, u"49"_s),
         0,
         games(3),
         {}},
        {u"bonus asked lowest first"_s,
         draw(u"3"_s, u"5"_s, u"69"_s, {u"--bonus"_s, u"--lowest-first"_s}), 0, games(3),
         u"brelvane: --lowest-first does not apply to --bonus games, which are listed in the "
         "order drawn\n"_s},
        {u"bonus asked lowest first, refused for its counts"_s,
         draw(u"3"_s, u"9"_s, u"8"_s, {u"--bonus"_s, u"--lowest-first"_s}),
         2,
         {},
         refused(u"--picks 9 is more than --total 8"_s)},

        {u"a line feed in a value"_s,
         draw(u"1\n2"_s, u"6"_s, u"49"_s),
         2,
         {},
         refused(u"--games: '1\\n2' is not a number"_s)},
        {u"an escape in an option"_s,
         {u"--\x1b[31mred"_s},
         2,
         {},
         refused(u"unknown option '--\\x1b[31mred'"_s)},
        {u"a line separator in an argument"_s,
         {u"a\u2028b\u0085c"_s},
         2,
         {},
         refused(u"unexpected argument 'a\\u2028b\\x85c'"_s)},
        {u"a long option cut between characters"_s,
         {u"--"_s + QString(34, u'x') + u"\U0001F600"_s + QString(10, u'y')},
         2,
         {},
         refused(u"unknown option '--%1...'"_s.arg(QString(34, u'x')))},

        {u"6 of 49"_s, odds(u"6"_s, u"49"_s), 0, u"13983816 to one\\n"_s, {}},
        {u"5 of 69"_s, odds(u"5"_s, u"69"_s), 0, u"11238513 to one\\n"_s, {}},
        {u"6 of 59"_s, odds(u"6"_s, u"59"_s), 0, u"45057474 to one\\n"_s, {}},
        {u"6 of 49.0"_s, odds(u"6"_s, u"49.0"_s), 0, u"13983816 to one\\n"_s, {}},
        {u"13 of 49"_s, odds(u"13"_s, u"49"_s), 2, {}, refused(u"--odds: K 13 is more than 12"_s)},
        {u"2 of 49"_s, odds(u"2"_s, u"49"_s), 2, {}, refused(u"--odds: K 2 is less than 3"_s)},
        {u"6 of 81"_s, odds(u"6"_s, u"81"_s), 2, {}, refused(u"--odds: N 81 is more than 80"_s)},
        {u"3 of 2"_s, odds(u"3"_s, u"2"_s), 2, {}, refused(u"--odds: N 2 is less than 3"_s)},
        {u"7 of 6"_s, odds(u"7"_s, u"6"_s), 2, {}, refused(u"--odds: K 7 is more than N 6"_s)},
        {u"3.5 of 44"_s,
         odds(u"3.5"_s, u"44"_s),
         2,
         {},
         refused(u"--odds: K 3.5 is not a whole number"_s)},
        {u"6 of 49.5"_s,
         odds(u"6"_s, u"49.5"_s),
         2,
         {},
         refused(u"--odds: N 49.5 is not a whole number"_s)},
        {u"-6 of 49"_s, odds(u"-6"_s, u"49"_s), 2, {}, refused(u"--odds: K -6 is less than 3"_s)},
        {u"6 of -49"_s, odds(u"6"_s, u"-49"_s), 2, {}, refused(u"--odds: N -49 is less than 3"_s)},
        {u"-6 of 49.5"_s,
         odds(u"-6"_s, u"49.5"_s),
         2,
         {},
         refused(u"--odds: K -6 is less than 3"_s)},
        {u"odds, named as typed"_s,
         {u"-odds"_s, u"7"_s, u"6"_s},
         2,
         {},
         refused(u"-odds: K 7 is more than N 6"_s)},
        {u"odds of letters"_s,
         odds(u"six"_s, u"49"_s),
         2,
         {},
         refused(u"--odds: K 'six' is not a number"_s)},
        {u"odds of one count"_s, {u"--odds"_s, u"6"_s}, 2, {}, refused(u"--odds needs K and N"_s)},
        {u"odds of three counts"_s,
         {u"--odds"_s, u"6"_s, u"49"_s, u"7"_s},
         2,
         {},
         refused(u"--odds: unexpected argument '7' after K and N"_s)},
        {u"odds after --"_s,
         {u"--odds"_s, u"--"_s, u"-6"_s, u"49"_s},
         2,
         {},
         refused(u"--odds: K -6 is less than 3"_s)},
    };
    // Only a plain decimal number counts, with no exponent, hexadecimal form, blank or comma. C's
    // strtod would read 1e3, inf, 0x10 and the 5 after a blank, so these rows fail if the
    // program's reading becomes as lenient as that.
    for (const QString &wrong : {u"6x"_s, QString(), u"1e3"_s, u"inf"_s, u"- 5"_s, u"0x10"_s,
                                 u" 5"_s, u"5 "_s, u"1,5"_s, u"1.2.3"_s}) {
        // The quotes in the name and the message keep the empty value visible: it is reported as
        // '' is not a number, not as a missing value.
        cases.append({u"games '%1'"_s.arg(wrong),
                      draw(wrong, u"6"_s, u"49"_s),
                      2,
                      {},
                      refused(u"--games: '%1' is not a number"_s.arg(wrong))});
    }
    return cases;
}

} // namespace brelvane::testing
