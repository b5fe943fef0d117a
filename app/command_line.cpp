#include "command_line.h"

#include "logic/number_text.h"

#include <QCommandLineParser>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

// Qt's own options, which QApplication takes from the same command line: accepted, and left to
// it. The first ones take a value.
constexpr std::array<QLatin1String, 16> QtOptionsWithValue{
    "platform"_L1,      "platformpluginpath"_L1,
    "platformtheme"_L1, "plugin"_L1,
    "qmljsdebugger"_L1, "qwindowgeometry"_L1,
    "qwindowicon"_L1,   "qwindowtitle"_L1,
    "session"_L1,       "style"_L1,
    "stylesheet"_L1,    "display"_L1,
    "geometry"_L1,      "title"_L1,
    "name"_L1,          "icon"_L1};
constexpr std::array<QLatin1String, 5> QtFlags{"reverse"_L1, "widgetcount"_L1, "nograb"_L1,
                                               "dograb"_L1, "sync"_L1};

// The program's own options, in the order --help lists them. The first name is the one messages
// and the help use; the others are synonyms.
enum class Option
{
    Help,
    Version,
    Draw,
    Games,
    Picks,
    Total,
    Bonus,
    Favourite,
    LowestFirst,
    Odds,
};
constexpr std::size_t OptionCount = 10;

struct OptionSpec
{
    Option option;
    std::array<const char *, 2> names; // the second, if any, a synonym or a one-letter form
    const char *valueName;             // null for an option that takes no value
    const char *description;
};

constexpr std::array<OptionSpec, OptionCount> Options{{
    {Option::Help, {"help", "h"}, nullptr, "Show this help and exit."},
    {Option::Version, {"version", "v"}, nullptr, "Show the version and exit."},
    {Option::Draw,
     {"draw", nullptr},
     nullptr,
     "Draw games and print them, one line each, instead of opening the window."},
    {Option::Games, {"games", nullptr}, "N", "With --draw: how many games, 1 to 15."},
    {Option::Picks,
     {"picks", nullptr},
     "N",
     "With --draw: how many numbers a game picks, 3 to 12."},
    {Option::Total,
     {"total", nullptr},
     "N",
     "With --draw: the numbers are drawn from 1 to this, 3 to 80."},
    {Option::Bonus,
     {"bonus", nullptr},
     nullptr,
     "With --draw: take the last ball of each game from a new batch, as in bonus and "
     "powerball games; such games are listed in the order drawn."},
    {Option::Favourite,
     {"favourite", "favorite"},
     "N",
     "With --draw: give this number, from 1 to the total, a greater chance to appear."},
    {Option::LowestFirst,
     {"lowest-first", nullptr},
     nullptr,
     "With --draw: list each game from lowest to highest."},
    {Option::Odds,
     {"odds", nullptr},
     nullptr,
     "Print the odds of selecting K winning numbers from N, K 3 to 12 and N 3 to 80."},
}};

const OptionSpec *findOption(QStringView name)
{
    for (const OptionSpec &spec : Options) {
        for (const char *const spelling : spec.names) {
            if (spelling != nullptr && name == QLatin1String(spelling)) {
                return &spec;
            }
        }
    }
    return nullptr;
}

QString longName(const OptionSpec &spec)
{
    return u"--"_s + QLatin1String(spec.names[0]);
}

// What the user typed, option by option, after reading the whole command line.
struct Given
{
    std::array<std::optional<GivenValue>, OptionCount> options; // the last of each given
    QStringList positional;

    const std::optional<GivenValue> &operator[](Option option) const
    {
        return options[static_cast<std::size_t>(option)];
    }
    bool has(Option option) const { return (*this)[option].has_value(); }
};

// An option is two dashes and a name, or one dash and a name that begins with a letter: "-6",
// "-.5" and "- 5" are values (a negative number, or text that is none), never options.
bool isOption(QStringView argument)
{
    if (argument.startsWith(u"--")) {
        return argument.size() > 2;
    }
    return argument.size() > 1 && argument.front() == u'-' && argument[1].isLetter();
}

// The number of single-character edits that turn one text into the other.
qsizetype editDistance(QStringView from, QStringView to)
{
    std::vector<qsizetype> previous(static_cast<std::size_t>(to.size()) + 1);
    std::vector<qsizetype> current(previous.size());
    for (std::size_t j = 0; j < previous.size(); ++j) {
        previous[j] = static_cast<qsizetype>(j);
    }
    for (qsizetype i = 1; i <= from.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const qsizetype substitution = previous[at - 1] + (from[i - 1] == to[j - 1] ? 0 : 1);
            current[at] = std::min({previous[at] + 1, current[at - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous.back();
}

// The option a mistyped name most likely meant: the only one it abbreviates, or the one within
// two edits of it.
std::optional<QString> closestOption(QStringView name)
{
    const OptionSpec *abbreviated = nullptr;
    int abbreviations = 0;
    const OptionSpec *nearest = nullptr;
    qsizetype nearestDistance = 3;
    for (const OptionSpec &spec : Options) {
        const QLatin1String full(spec.names[0]);
        if (!name.isEmpty() && full.startsWith(name)) {
            abbreviated = &spec;
            ++abbreviations;
        }
        // Long texts cannot be within two edits of a short name; they need not be compared.
        if (name.size() <= full.size() + 2) {
            const qsizetype distance = editDistance(name, QString(full));
            if (distance < nearestDistance && distance < name.size()) {
                nearest = &spec;
                nearestDistance = distance;
            }
        }
    }
    if (abbreviations == 1) {
        return longName(*abbreviated);
    }
    if (nearest != nullptr) {
        return longName(*nearest);
    }
    return std::nullopt;
}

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

// Reads every argument: the options with their values, and the rest as positional arguments.
// Qt's own options are skipped with their values. Returns a mistake the moment one is found.
std::variant<Given, Invocation> readArguments(const QStringList &arguments)
{
    Given given;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!optionsEnded && argument == u"--"_s) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !isOption(argument)) {
            given.positional << argument;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString typed = equals < 0 ? argument : argument.first(equals);
        const QStringView name = QStringView(typed).mid(typed.startsWith(u"--"_s) ? 2 : 1);
        const OptionSpec *const spec = findOption(name);
        if (spec == nullptr) {
            if (std::find(QtOptionsWithValue.begin(), QtOptionsWithValue.end(), name) !=
                QtOptionsWithValue.end()) {
                i += equals < 0 ? 1 : 0;
                continue;
            }
            if (std::find(QtFlags.begin(), QtFlags.end(), name) != QtFlags.end()) {
                continue;
            }
            const std::optional<QString> meant = closestOption(name);
            return mistake(u"unknown option '%1'%2"_s.arg(
                shown(typed), meant ? u"; did you mean %1?"_s.arg(*meant) : QString()));
        }
        std::optional<GivenValue> &slot = given.options[static_cast<std::size_t>(spec->option)];
        if (spec->valueName == nullptr) {
            if (equals >= 0) {
                return mistake(u"%1 takes no value"_s.arg(shown(typed)));
            }
            slot = GivenValue{typed, {}};
            continue;
        }
        if (equals >= 0) {
            slot = GivenValue{typed, argument.mid(equals + 1)};
        } else if (i + 1 < arguments.size() && !isOption(arguments.at(i + 1))) {
            slot = GivenValue{typed, arguments.at(++i)};
        } else {
            return mistake(u"%1 needs a value"_s.arg(shown(typed)));
        }
    }
    return given;
}

// Reads an option's value as a number into the request; a mistake naming both when it is none.
std::optional<Invocation> readNumber(const GivenValue &given, GivenValue &shownValue, double &value)
{
    shownValue = {shown(given.option), shown(given.text)};
    const std::optional<double> read = strictNumber(given.text);
    if (!read) {
        return mistake(u"%1: '%2' is not a number"_s.arg(shownValue.option, shownValue.text));
    }
    value = *read;
    return std::nullopt;
}

Invocation drawInvocation(const Given &given)
{
    QStringList missing;
    for (const Option required : {Option::Games, Option::Picks, Option::Total}) {
        if (!given.has(required)) {
            missing << longName(Options[static_cast<std::size_t>(required)]);
        }
    }
    if (!missing.isEmpty()) {
        const QString last = missing.takeLast();
        return mistake(u"--draw needs %1"_s.arg(
            missing.isEmpty() ? last : missing.join(u", "_s) + u" and "_s + last));
    }

    Invocation invocation = ofKind(Invocation::Kind::Draw);
    DrawRequest &request = invocation.request;
    for (const auto &[option, shownValue, value] :
         {std::tie(given[Option::Games], invocation.games, request.games),
          std::tie(given[Option::Picks], invocation.picks, request.picks),
          std::tie(given[Option::Total], invocation.total, request.total)}) {
        if (std::optional<Invocation> wrong = readNumber(*option, shownValue, value)) {
            return *wrong;
        }
    }
    request.style = given.has(Option::Bonus) ? DrawStyle::Bonus : DrawStyle::Normal;
    request.favouriteChoice = FavouriteChoice::No;
    if (given.has(Option::Favourite)) {
        request.favouriteChoice = FavouriteChoice::Yes;
        if (std::optional<Invocation> wrong =
                readNumber(*given[Option::Favourite], invocation.favourite, request.favourite)) {
            return *wrong;
        }
    }
    request.order =
        ListOrderFor(request.style, given.has(Option::LowestFirst) ? ListOrder::LowestToHighest
                                                                   : ListOrder::InOrderDrawn);
    return invocation;
}

// K and N must be whole counts: the odds of a fractional pool mean nothing to a player.
Invocation oddsInvocation(const Given &given)
{
    if (given.positional.size() != 2) {
        return mistake(u"--odds needs K and N"_s);
    }
    Invocation invocation = ofKind(Invocation::Kind::Odds);
    invocation.kText = shown(given.positional.at(0));
    invocation.nText = shown(given.positional.at(1));
    const auto readCount = [&given](qsizetype index, const QString &count, const QString &text,
                                    double &value) -> std::optional<Invocation> {
        const std::optional<double> read = strictNumber(given.positional.at(index));
        if (!read) {
            return mistake(u"--odds: %1 '%2' is not a number"_s.arg(count, text));
        }
        if (*read < 0) {
            return mistake(u"--odds: %1 %2 cannot be negative"_s.arg(count, text));
        }
        value = *read;
        return std::nullopt;
    };
    if (std::optional<Invocation> wrong = readCount(0, u"K"_s, invocation.kText, invocation.k)) {
        return *wrong;
    }
    if (std::optional<Invocation> wrong = readCount(1, u"N"_s, invocation.nText, invocation.n)) {
        return *wrong;
    }
    if (std::trunc(invocation.n) != invocation.n) {
        return mistake(u"--odds: N %1 is not a whole number"_s.arg(invocation.nText));
    }
    return invocation;
}

} // namespace

Invocation readCommandLine(const QStringList &arguments)
{
    const std::variant<Given, Invocation> read = readArguments(arguments);
    if (const auto *const wrong = std::get_if<Invocation>(&read)) {
        return *wrong;
    }
    const Given &given = std::get<Given>(read);
    if (given.has(Option::Help)) {
        return ofKind(Invocation::Kind::Help);
    }
    if (given.has(Option::Version)) {
        return ofKind(Invocation::Kind::Version);
    }
    if (given.has(Option::Draw) && given.has(Option::Odds)) {
        return mistake(u"--draw and --odds cannot be given together"_s);
    }
    if (given.has(Option::Odds)) {
        return oddsInvocation(given);
    }
    if (!given.positional.isEmpty()) {
        return mistake(u"unexpected argument '%1'"_s.arg(shown(given.positional.constFirst())));
    }
    if (given.has(Option::Draw)) {
        return drawInvocation(given);
    }
    for (const Option forDraw : {Option::Games, Option::Picks, Option::Total, Option::Bonus,
                                 Option::Favourite, Option::LowestFirst}) {
        if (given.has(forDraw)) {
            return mistake(u"%1 is for --draw"_s.arg(shown(given[forDraw]->option)));
        }
    }
    return {};
}

QString commandLineHelp()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Picks numbers for lottery games. Without options it opens its window."_s);
    for (const OptionSpec &spec : Options) {
        // A one-letter form stands before the name; a synonym is named in the description.
        QStringList names{QLatin1String(spec.names[0])};
        QString description = QLatin1String(spec.description);
        if (const char *const other = spec.names[1]; other != nullptr) {
            if (qstrlen(other) == 1) {
                names.prepend(QLatin1String(other));
            } else {
                description += u" Also --%1."_s.arg(QLatin1String(other));
            }
        }
        parser.addOption(QCommandLineOption(names, description, QLatin1String(spec.valueName)));
    }
    parser.addPositionalArgument(u"K N"_s, u"With --odds: the two counts."_s, u"[K N]"_s);
    return parser.helpText().replace(u"<executable_name>"_s, u"brelvane"_s);
}

} // namespace brelvane
