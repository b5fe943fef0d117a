#include "command_line.h"

#include "logic/number_text.h"

#include <QCommandLineParser>
#include <optional>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

// Qt's own options, which QApplication takes from the same command line: accepted, and left to
// it. The first ones take a value.
constexpr std::array QtOptionsWithValue{"platform",      "platformpluginpath",
                                        "platformtheme", "plugin",
                                        "qmljsdebugger", "qwindowgeometry",
                                        "qwindowicon",   "qwindowtitle",
                                        "session",       "style",
                                        "stylesheet",    "display",
                                        "geometry",      "title",
                                        "name",          "icon"};
constexpr std::array QtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

struct Options
{
    QCommandLineOption help{{u"h"_s, u"help"_s}, u"Show this help and exit."_s};
    QCommandLineOption version{{u"v"_s, u"version"_s}, u"Show the version and exit."_s};
    QCommandLineOption draw{
        u"draw"_s, u"Draw games and print them, one line each, instead of opening the window."_s};
    QCommandLineOption games{u"games"_s, u"With --draw: how many games, 1 to 15."_s, u"N"_s};
    QCommandLineOption picks{u"picks"_s, u"With --draw: how many numbers a game picks, 3 to 12."_s,
                             u"N"_s};
    QCommandLineOption total{
        u"total"_s, u"With --draw: the numbers are drawn from 1 to this, 3 to 80."_s, u"N"_s};
    QCommandLineOption bonus{
        u"bonus"_s,
        u"With --draw: take the last ball of each game from a new batch, as in bonus and "
        u"powerball games; such games are listed in the order drawn."_s};
    QCommandLineOption favourite{
        u"favourite"_s,
        u"With --draw: give this number, from 1 to the total, a greater chance to appear."_s,
        u"N"_s};
    QCommandLineOption lowestFirst{u"lowest-first"_s,
                                   u"With --draw: list each game from lowest to highest."_s};
    QCommandLineOption odds{u"odds"_s,
                            u"Print the odds of selecting K winning numbers from N, K 3 to 12 "
                            u"and N 3 to 80."_s};

    QCommandLineParser parser;

    Options()
    {
        parser.setApplicationDescription(
            u"Picks numbers for lottery games. Without options it opens its window."_s);
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const QCommandLineOption *const option :
             {&help, &version, &draw, &games, &picks, &total, &bonus, &favourite, &lowestFirst,
              &odds}) {
            parser.addOption(*option);
        }
        parser.addPositionalArgument(u"K N"_s, u"With --odds: the two counts."_s, u"[K N]"_s);
        for (const char *const name : QtOptionsWithValue) {
            QCommandLineOption option(QString::fromLatin1(name), QString(), u"value"_s);
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char *const name : QtFlags) {
            QCommandLineOption option(QString::fromLatin1(name), QString());
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

Invocation ofKind(Invocation::Kind kind)
{
    Invocation invocation;
    invocation.kind = kind;
    return invocation;
}

Invocation mistake(const QString &what)
{
    Invocation invocation = ofKind(Invocation::Kind::Mistake);
    invocation.mistake = what;
    return invocation;
}

// A value as a message shows it: a long one cut short.
QString shown(const QString &value)
{
    constexpr qsizetype Longest = 40;
    return value.size() <= Longest ? value : value.first(Longest - 3) + u"..."_s;
}

// A whole or decimal number, optionally signed, and nothing else, read as the windows read it:
// the leading number must be the whole argument, with no blank before it.
std::optional<double> strictNumber(const QString &text)
{
    const QStringView view(text);
    const LeadingNumber number =
        ScanLeadingNumber(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())));
    if (!number.hasDigit || number.sign != 0 ||
        number.end != static_cast<std::size_t>(view.size())) {
        return std::nullopt;
    }
    const QByteArray ascii = text.toLatin1();
    return LeadingValue(
        std::string_view(ascii.constData(), static_cast<std::size_t>(ascii.size())));
}

Invocation drawInvocation(const Options &options)
{
    Invocation invocation = ofKind(Invocation::Kind::Draw);
    QStringList missing;
    for (const QCommandLineOption *const required :
         {&options.games, &options.picks, &options.total}) {
        if (!options.parser.isSet(*required)) {
            missing << u"--"_s + required->names().constFirst();
        }
    }
    if (!missing.isEmpty()) {
        const QString last = missing.takeLast();
        return mistake(u"--draw needs %1"_s.arg(
            missing.isEmpty() ? last : missing.join(u", "_s) + u" and "_s + last));
    }

    const auto number = [&options](const QCommandLineOption &option, QString &text,
                                   double &value) -> std::optional<QString> {
        const QString given = options.parser.value(option);
        text = shown(given);
        const std::optional<double> read = strictNumber(given);
        if (!read) {
            return u"--%1: '%2' is not a number"_s.arg(option.names().constFirst(), text);
        }
        value = *read;
        return std::nullopt;
    };
    DrawRequest &request = invocation.request;
    for (const auto &[option, text, value] :
         {std::tie(options.games, invocation.games, request.games),
          std::tie(options.picks, invocation.picks, request.picks),
          std::tie(options.total, invocation.total, request.total)}) {
        if (const std::optional<QString> wrong = number(option, text, value)) {
            return mistake(*wrong);
        }
    }
    request.style = options.parser.isSet(options.bonus) ? DrawStyle::Bonus : DrawStyle::Normal;
    request.favouriteChoice = FavouriteChoice::No;
    if (options.parser.isSet(options.favourite)) {
        request.favouriteChoice = FavouriteChoice::Yes;
        if (const std::optional<QString> wrong =
                number(options.favourite, invocation.favourite, request.favourite)) {
            return mistake(*wrong);
        }
    }
    request.order = ListOrderFor(request.style, options.parser.isSet(options.lowestFirst)
                                                    ? ListOrder::LowestToHighest
                                                    : ListOrder::InOrderDrawn);
    return invocation;
}

Invocation oddsInvocation(const Options &options)
{
    const QStringList counts = options.parser.positionalArguments();
    if (counts.size() != 2) {
        return mistake(u"--odds needs K and N"_s);
    }
    Invocation invocation = ofKind(Invocation::Kind::Odds);
    invocation.kText = shown(counts.at(0));
    invocation.nText = shown(counts.at(1));
    const std::optional<double> k = strictNumber(counts.at(0));
    if (!k) {
        return mistake(u"--odds: K '%1' is not a number"_s.arg(invocation.kText));
    }
    const std::optional<double> n = strictNumber(counts.at(1));
    if (!n) {
        return mistake(u"--odds: N '%1' is not a number"_s.arg(invocation.nText));
    }
    invocation.k = *k;
    invocation.n = *n;
    return invocation;
}

} // namespace

Invocation readCommandLine(const QStringList &arguments)
{
    Options options;
    if (!options.parser.parse(arguments)) {
        // Qt's message would repeat an unknown option of any length.
        const QStringList unknown = options.parser.unknownOptionNames();
        return mistake(unknown.isEmpty()
                           ? options.parser.errorText()
                           : u"Unknown option '%1'."_s.arg(shown(unknown.constFirst())));
    }
    const QCommandLineParser &parser = options.parser;
    if (parser.isSet(options.help)) {
        return ofKind(Invocation::Kind::Help);
    }
    if (parser.isSet(options.version)) {
        return ofKind(Invocation::Kind::Version);
    }
    if (parser.isSet(options.draw) && parser.isSet(options.odds)) {
        return mistake(u"--draw and --odds cannot be given together"_s);
    }
    if (parser.isSet(options.odds)) {
        return oddsInvocation(options);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return mistake(
            u"Unexpected argument '%1'."_s.arg(shown(parser.positionalArguments().constFirst())));
    }
    if (parser.isSet(options.draw)) {
        return drawInvocation(options);
    }
    for (const QCommandLineOption *const forDraw :
         {&options.games, &options.picks, &options.total, &options.bonus, &options.favourite,
          &options.lowestFirst}) {
        if (parser.isSet(*forDraw)) {
            return mistake(u"--%1 is for --draw"_s.arg(forDraw->names().constFirst()));
        }
    }
    return {};
}

QString commandLineHelp()
{
    return Options().parser.helpText().replace(u"<executable_name>"_s, u"brelvane"_s);
}

} // namespace brelvane
