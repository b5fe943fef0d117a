#include "messages.h"

#include "logic/number_text.h"
#include "options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

namespace brelvane::messages {
namespace {

using namespace Qt::StringLiterals;

// Whether a character would break a message's line or move the terminal's cursor.
bool breaksTheLine(QChar character)
{
    const QChar::Category category = character.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// A text with every character that would break a message's line or move the terminal's cursor
// written as an escape: a line feed as \n, an escape character as \x1b.
QString escaped(QStringView text)
{
    if (std::none_of(text.begin(), text.end(), breaksTheLine)) {
        return text.toString();
    }
    QString visible;
    visible.reserve(text.size() + 8);
    for (const QChar character : text) {
        if (!breaksTheLine(character)) {
            visible += character;
            continue;
        }
        switch (character.unicode()) {
        case u'\n':
            visible += u"\\n"_s;
            break;
        case u'\r':
            visible += u"\\r"_s;
            break;
        case u'\t':
            visible += u"\\t"_s;
            break;
        default: {
            // \x and two hexadecimal digits, or \u and four beyond Latin-1.
            const char16_t code = character.unicode();
            const int digits = code <= 0xff ? 2 : 4;
            visible += code <= 0xff ? u"\\x"_s : u"\\u"_s;
            for (int digit = digits - 1; digit >= 0; --digit) {
                visible += QChar(u"0123456789abcdef"[(code >> (4 * digit)) & 0xf]);
            }
        }
        }
    }
    return visible;
}

// A number of the logic's limits, as a message writes it.
QString limit(double value)
{
    return QString::fromStdString(NumberText(value)).trimmed();
}

// Items one after the other: "a, b, c".
QString joined(const QStringList &items)
{
    QString list = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i) {
        list = u"%1, %2"_s.arg(list, items.at(i));
    }
    return list;
}

// Items as a list in a sentence: "a", "a and b", "a, b and c".
QString listed(const QStringList &items)
{
    return items.size() > 1
               ? u"%1 and %2"_s.arg(joined(items.first(items.size() - 1)), items.last())
               : items.value(0);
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
    if (typed.size() <= Longest) {
        return std::none_of(typed.begin(), typed.end(), breaksTheLine) ? typed : escaped(typed);
    }
    // Cut between characters, never inside a surrogate pair.
    qsizetype cut = Longest - 3;
    if (typed.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return u"%1..."_s.arg(escaped(QStringView(typed).first(cut)));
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
    // Qt names the program by its path when an application object exists, and by a placeholder
    // when none does, as in the terminal mode; the help always names it as a user types it.
    const QString named = QCoreApplication::instance() != nullptr
                              ? QCoreApplication::arguments().constFirst()
                              : u"<executable_name>"_s;
    QString help = parser.helpText();
    const qsizetype at = help.indexOf(named);
    return at < 0 ? help : help.replace(at, named.size(), u"brelvane"_s);
}

QString refusal(const QString &why)
{
    return u"brelvane: %1\nTry 'brelvane --help' for more information.\n"_s.arg(why);
}

QString lowestFirstUnderBonus(const QString &lowestFirst, const QString &bonus)
{
    return u"brelvane: %1 does not apply to %2 games, which are listed in the order drawn\n"_s.arg(
        shown(lowestFirst), shown(bonus));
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

QString countAfterCounts(const QString &odds, const QString &extra)
{
    return u"%1: unexpected argument '%2' after K and N"_s.arg(shown(odds), shown(extra));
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

QString countLessThan(const QString &odds, const QString &count, const QString &value, double least)
{
    return u"%1: %2 %3 is less than %4"_s.arg(shown(odds), count, shown(value), limit(least));
}

QString countMoreThan(const QString &odds, const QString &count, const QString &value, double most)
{
    return u"%1: %2 %3 is more than %4"_s.arg(shown(odds), count, shown(value), limit(most));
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

QString noPlatformPlugin(const QString &name, const QStringList &available)
{
    return available.isEmpty() ? u"no Qt platform plugin '%1'"_s.arg(shown(name))
                               : u"no Qt platform plugin '%1'; choose one of %2"_s.arg(
                                     shown(name), joined(available));
}

QString unreachableDisplay(const QStringList &named)
{
    return u"cannot reach the display (%1)"_s.arg(joined(named));
}

} // namespace brelvane::messages
