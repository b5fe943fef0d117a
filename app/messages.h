#pragma once

#include <QString>
#include <QStringList>

// Every text the command line and the terminal mode show a person, each built here from one
// format string with placeholders, so that each can be translated whole. An option or a value
// the user typed is passed as typed; the text shows it as shown() does. The games and the odds
// printed are data, not messages: they are not here.
namespace brelvane::messages {

// A text the user typed, as a message shows it: a long one cut short, and every character that
// would break the message's line or move the terminal's cursor written as an escape (\n, \x1b).
QString shown(const QString &typed);

// The options and arguments, for --help.
QString commandLineHelp();

// A line on standard error for a command line or a request refused, with where to read more.
QString refusal(const QString &why);
// A note on standard error, before the games, that lowest first was asked of bonus games,
// which the window lists only in the order drawn.
QString lowestFirstUnderBonus(const QString &lowestFirst, const QString &bonus);
// A line on standard error when the answer could not be written.
QString cannotWrite(const QString &reason);

// What is wrong with a command line, in one line each.
QString unknownOption(const QString &typed);
QString unknownOption(const QString &typed, const QString &meant);
QString takesNoValue(const QString &option);
QString needsValue(const QString &option);
QString unexpectedArgument(const QString &typed);
QString isForDraw(const QString &option, const QString &draw);
QString notTogether(const QString &option, const QString &other);
QString notANumber(const QString &option, const QString &value);
// The options an option needs besides, named in the order given.
QString needsOptions(const QString &option, const QStringList &missing);
QString needsCounts(const QString &odds);
QString countNotANumber(const QString &odds, const QString &count, const QString &value);
QString countAfterCounts(const QString &odds, const QString &extra);
QString countNotWhole(const QString &odds, const QString &count, const QString &value);

// Why a draw or the odds are refused, in one line each.
QString lessThan(const QString &option, const QString &value, double least);
QString moreThan(const QString &option, const QString &value, const QString &other,
                 const QString &otherValue);
QString countLessThan(const QString &odds, const QString &count, const QString &value,
                      double least);
QString countMoreThan(const QString &odds, const QString &count, const QString &value, double most);
QString countMoreThanCount(const QString &odds, const QString &count, const QString &value,
                           const QString &other, const QString &otherValue);

// A line on standard error when no window could be opened, for the problem given.
QString cannotOpenWindow(const QString &problem);
QString noDisplay();
// A platform plugin asked for (with -platform or QT_QPA_PLATFORM) that Qt does not have, and
// the ones it has, if it said.
QString noPlatformPlugin(const QString &name, const QStringList &available);
// The display variables given, as "DISPLAY=:1".
QString unreachableDisplay(const QStringList &named);

} // namespace brelvane::messages
