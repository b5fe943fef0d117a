#include "messages.h"

#include "logic/number_text.h"
#include "options.h"

#include <QCommandLineParser>

namespace brelvane::messages {
namespace {

using namespace Qt::StringLiterals;

// Items as a list in a sentence: "a", "a and b", "a, b and c".
QString listed(const QStringList &items)
{
    QString list = items.value(0);
    for (qsizetype i = 1; i + 1 < items.size(); ++i) {
        list = u"%1, %2"_s.arg(list, items.at(i));
    }
    return items.size() > 1 ? u"%1 and %2"_s.arg(list, items.last()) : list;
}

// An option's text for --help, its ranges filled in from the logic's limits.
QString describe(const OptionSpec &spec)
{
    QString description = QString::fromLatin1(spec.description);
    const auto &[first, second] = spec.ranges;
    if (first && second) {
        description = description.arg(limit(first->least), limit(first->most), limit(second->least),
                                      limit(second->most));
    } else if (first) {
        description = description.arg(limit(first->least), limit(first->most));
    }
    return description;
}

} // namespace

QString shown(const QString &typed)
{
    constexpr qsizetype Longest = 40;
    return typed.size() <= Longest ? typed : u"%1..."_s.arg(typed.first(Longest - 3));
}

QString limit(double value)
{
    return QString::fromStdString(NumberText(value)).trimmed();
}

QString commandLineHelp()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Picks numbers for lottery games. Without options it opens its window."_s);
    for (const OptionSpec &spec : Options) {
        // A one-letter form stands before the name; a synonym is named in the description.
        QStringList names{spec.name};
        QString description = describe(spec);
        if (spec.otherName.size() == 1) {
            names.prepend(spec.otherName);
        } else if (!spec.otherName.isEmpty()) {
            description = u"%1 Also --%2."_s.arg(description, spec.otherName);
        }
        parser.addOption(QCommandLineOption(names, description, spec.valueName));
    }
    parser.addPositionalArgument(u"K N"_s, u"With --odds: the two counts."_s, u"[K N]"_s);
    return parser.helpText().replace(u"<executable_name>"_s, u"brelvane"_s);
}

QString refusal(const QString &why)
{
    return u"brelvane: %1\nTry 'brelvane --help' for more information.\n"_s.arg(why);
}

QString cannotWrite(const QString &reason)
{
    return u"brelvane: cannot write to standard output: %1\n"_s.arg(reason);
}

QString unknownOption(const QString &typed)
{
    return u"unknown option '%1'"_s.arg(shown(typed));
}

QString unknownOption(const QString &typed, const QString &meant)
{
    return u"unknown option '%1'; did you mean %2?"_s.arg(shown(typed), meant);
}

QString takesNoValue(const QString &option)
{
    return u"%1 takes no value"_s.arg(shown(option));
}

QString needsValue(const QString &option)
{
    return u"%1 needs a value"_s.arg(shown(option));
}

QString unexpectedArgument(const QString &typed)
{
    return u"unexpected argument '%1'"_s.arg(shown(typed));
}

QString isForDraw(const QString &option, const QString &draw)
{
    return u"%1 is for %2"_s.arg(shown(option), shown(draw));
}

QString notTogether(const QString &option, const QString &other)
{
    return u"%1 and %2 cannot be given together"_s.arg(shown(option), shown(other));
}

QString notANumber(const QString &option, const QString &value)
{
    return u"%1: '%2' is not a number"_s.arg(shown(option), shown(value));
}

QString needsOptions(const QString &option, const QStringList &missing)
{
    return u"%1 needs %2"_s.arg(shown(option), listed(missing));
}

QString needsCounts(const QString &odds)
{
    return u"%1 needs K and N"_s.arg(shown(odds));
}

QString countNotANumber(const QString &odds, const QString &count, const QString &value)
{
    return u"%1: %2 '%3' is not a number"_s.arg(shown(odds), count, shown(value));
}

QString countNegative(const QString &odds, const QString &count, const QString &value)
{
    return u"%1: %2 %3 cannot be negative"_s.arg(shown(odds), count, shown(value));
}

QString countNotWhole(const QString &odds, const QString &count, const QString &value)
{
    return u"%1: %2 %3 is not a whole number"_s.arg(shown(odds), count, shown(value));
}

QString lessThan(const QString &option, const QString &value, double least)
{
    return u"%1 %2 is less than %3"_s.arg(shown(option), shown(value), limit(least));
}

QString moreThan(const QString &option, const QString &value, const QString &other,
                 const QString &otherValue)
{
    return u"%1 %2 is more than %3 %4"_s.arg(shown(option), shown(value), shown(other),
                                             shown(otherValue));
}

QString countOutOfRange(const QString &odds, const QString &count, const QString &value,
                        double least, double most)
{
    return u"%1: %2 %3 is not from %4 to %5"_s.arg(shown(odds), count, shown(value), limit(least),
                                                   limit(most));
}

QString countMoreThanCount(const QString &odds, const QString &count, const QString &value,
                           const QString &other, const QString &otherValue)
{
    return u"%1: %2 %3 is more than %4 %5"_s.arg(shown(odds), count, shown(value), other,
                                                 shown(otherValue));
}

QString cannotOpenWindow(const QString &problem)
{
    return u"brelvane: cannot open a window: %1, or use --draw or --odds in a terminal\n"_s.arg(
        problem);
}

QString noDisplay()
{
    return u"no display; set DISPLAY or WAYLAND_DISPLAY"_s;
}

QString unreachableDisplay(const QStringList &named)
{
    QString list = named.value(0);
    for (qsizetype i = 1; i < named.size(); ++i) {
        list = u"%1, %2"_s.arg(list, named.at(i));
    }
    return u"cannot reach the display (%1)"_s.arg(list);
}

} // namespace brelvane::messages
