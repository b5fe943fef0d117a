#include "messages.h"

#include "brelvane/identity.h"
#include "logic/number_text.h"
#include "options.h"
#include "translations/language.h"

#include <QCommandLineParser>
#include <algorithm>

namespace brelvane::messages {
namespace {

using namespace Qt::StringLiterals;

// A message's words in the user's language. They are looked up in the loaded translations
// directly: the no-display line is written while Qt's application is still being made.
QString words(const char *source)
{
    return language::translate("brelvane::messages", source);
}

// A message of the program's own on standard error, as a terminal's programs write one: its
// name first.
QString fromTheProgram(const QString &message)
{
    return QLatin1String(identity::Executable) + u": "_s + message;
}

// Qt's own words in the help, from Qt's translations.
QString qtWords(const char *source)
{
    return language::translate("QCommandLineParser", source);
}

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
    return items.size() > 1 ? words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 and %2"))
                                  .arg(joined(items.first(items.size() - 1)), items.last())
                            : items.value(0);
}

// An option's text for --help, its ranges filled in from the logic's limits.
QString describe(const OptionSpec &spec)
{
    QString description = words(spec.description);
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
    parser.setApplicationDescription(words(QT_TRANSLATE_NOOP(
        "brelvane::messages",
        "Picks numbers for lottery games. Without options it opens its window.")));
    for (const OptionSpec &spec : Options) {
        // A one-letter form stands before the name; a synonym is named in the description.
        QStringList names{spec.name};
        QString description = describe(spec);
        if (spec.otherName.size() == 1) {
            names.prepend(spec.otherName);
        } else if (!spec.otherName.isEmpty()) {
            description = words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 Also --%2."))
                              .arg(description, spec.otherName);
        }
        parser.addOption(QCommandLineOption(names, description, spec.valueName));
    }
    const QString counts = u"[K N]"_s;
    parser.addPositionalArgument(
        u"K N"_s, words(QT_TRANSLATE_NOOP("brelvane::messages", "With --odds: the two counts.")),
        counts);
    QString help = parser.helpText();
    // The usage line names the program as a user types it, where Qt names it by its path or by
    // a placeholder. Qt's own words, the usage line's and the headings', are looked up in Qt's
    // translations here: the terminal answers without the application object through which Qt
    // would translate them itself.
    const QString usage =
        qtWords("Usage: %1")
            .arg(QLatin1String(identity::Executable) + u' ' + qtWords("[options]") + u' ' + counts);
    help.replace(0, help.indexOf(u'\n'), usage);
    for (const char *const heading : {"Options:", "Arguments:"}) {
        help.replace(u'\n' + QLatin1String(heading) + u'\n', u'\n' + qtWords(heading) + u'\n');
    }
    return help;
}

QString refusal(const QString &why)
{
    return fromTheProgram(words(QT_TRANSLATE_NOOP("brelvane::messages",
                                                  "%1\nTry '%2 --help' for more information.\n"))
                              .arg(why, QLatin1String(identity::Executable)));
}

QString lowestFirstUnderBonus(const QString &lowestFirst, const QString &bonus)
{
    return fromTheProgram(
        words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 does not apply to %2 games, which are "
                                                      "listed in the order drawn\n"))
            .arg(shown(lowestFirst), shown(bonus)));
}

QString cannotWrite(const QString &reason)
{
    return fromTheProgram(
        words(QT_TRANSLATE_NOOP("brelvane::messages", "cannot write to standard output: %1\n"))
            .arg(reason));
}

QString unknownOption(const QString &typed)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "unknown option '%1'")).arg(shown(typed));
}

QString unknownOption(const QString &typed, const QString &meant)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "unknown option '%1'; did you mean %2?"))
        .arg(shown(typed), meant);
}

QString takesNoValue(const QString &option)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 takes no value")).arg(shown(option));
}

QString needsValue(const QString &option)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 needs a value")).arg(shown(option));
}

QString unexpectedArgument(const QString &typed)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "unexpected argument '%1'"))
        .arg(shown(typed));
}

QString isForDraw(const QString &option, const QString &draw)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 is for %2"))
        .arg(shown(option), shown(draw));
}

QString notTogether(const QString &option, const QString &other)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 and %2 cannot be given together"))
        .arg(shown(option), shown(other));
}

QString notANumber(const QString &option, const QString &value)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1: '%2' is not a number"))
        .arg(shown(option), shown(value));
}

QString needsOptions(const QString &option, const QStringList &missing)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 needs %2"))
        .arg(shown(option), listed(missing));
}

QString needsCounts(const QString &odds)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 needs K and N")).arg(shown(odds));
}

QString countNotANumber(const QString &odds, const QString &count, const QString &value)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1: %2 '%3' is not a number"))
        .arg(shown(odds), count, shown(value));
}

QString countAfterCounts(const QString &odds, const QString &extra)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages",
                                   "%1: unexpected argument '%2' after K and N"))
        .arg(shown(odds), shown(extra));
}

QString countNotWhole(const QString &odds, const QString &count, const QString &value)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1: %2 %3 is not a whole number"))
        .arg(shown(odds), count, shown(value));
}

QString lessThan(const QString &option, const QString &value, double least)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 %2 is less than %3"))
        .arg(shown(option), shown(value), limit(least));
}

QString moreThan(const QString &option, const QString &value, const QString &other,
                 const QString &otherValue)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1 %2 is more than %3 %4"))
        .arg(shown(option), shown(value), shown(other), shown(otherValue));
}

QString countLessThan(const QString &odds, const QString &count, const QString &value, double least)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1: %2 %3 is less than %4"))
        .arg(shown(odds), count, shown(value), limit(least));
}

QString countMoreThan(const QString &odds, const QString &count, const QString &value, double most)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1: %2 %3 is more than %4"))
        .arg(shown(odds), count, shown(value), limit(most));
}

QString countMoreThanCount(const QString &odds, const QString &count, const QString &value,
                           const QString &other, const QString &otherValue)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "%1: %2 %3 is more than %4 %5"))
        .arg(shown(odds), count, shown(value), other, shown(otherValue));
}

QString cannotOpenWindow(const QString &problem)
{
    return fromTheProgram(
        words(
            QT_TRANSLATE_NOOP("brelvane::messages",
                              "cannot open a window: %1, or use --draw or --odds in a terminal\n"))
            .arg(problem));
}

QString noDisplay()
{
    return words(
        QT_TRANSLATE_NOOP("brelvane::messages", "no display; set DISPLAY or WAYLAND_DISPLAY"));
}

QString noPlatformPlugin(const QString &name, const QStringList &available)
{
    return available.isEmpty()
               ? words(QT_TRANSLATE_NOOP("brelvane::messages", "no Qt platform plugin '%1'"))
                     .arg(shown(name))
               : words(QT_TRANSLATE_NOOP("brelvane::messages",
                                         "no Qt platform plugin '%1'; choose one of %2"))
                     .arg(shown(name), joined(available));
}

QString unreachableDisplay(const QStringList &named)
{
    return words(QT_TRANSLATE_NOOP("brelvane::messages", "cannot reach the display (%1)"))
        .arg(joined(named));
}

} // namespace brelvane::messages
