/*
 * Turns the program's arguments into one Invocation, which says what to do and carries the values
 * for it. The arguments are first split by readArguments(); readCommandLine() then picks the kind,
 * and a draw or the odds go on to a helper that converts their texts to numbers. The first problem
 * found ends the reading as a Mistake holding its message. Whether a number is whole or within the
 * logic's limits is not checked here.
 */
#include "command_line.h"

#include "logic/number_text.h"
#include "messages.h"

#include <array>
#include <optional>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

Invocation ofKind(Invocation::Kind kind, const GivenArguments &given = {})
{
    Invocation invocation;
    invocation.kind = kind;
    invocation.given = given;
    return invocation;
}

Invocation mistake(const QString &what)
{
    Invocation invocation = ofKind(Invocation::Kind::Mistake);
    invocation.mistake = what;
    return invocation;
}

// A whole or decimal number, optionally signed, and nothing else, read as the windows read it:
// the leading number must be the whole argument, with no blank before it.
std::optional<double> strictNumber(const QString &text)
{
    const std::u16string_view view(QStringView(text).utf16(),
                                   static_cast<std::size_t>(text.size()));
    const LeadingNumber number = ScanLeadingNumber(view);
    // Text after the number, as in "5x", leaves its end short of the view's, so the whole argument
    // is refused rather than read as 5.
    if (!number.hasDigit || number.start != 0 || number.end != view.size()) {
        return std::nullopt;
    }
    return LeadingValue(view);
}

Invocation drawInvocation(const GivenArguments &given)
{
    QStringList missing;
    // Goes through the whole table before refusing, so one message names every missing count:
    // "--draw --picks 6" is told it needs --games and --total.
    for (const OptionSpec &spec : Options) {
        if (spec.forDraw == ForDraw::Needed && !given.has(spec.option)) {
            missing << longName(spec);
        }
    }
    if (!missing.isEmpty()) {
        return mistake(messages::needsOptions(given.last(Option::Draw)->typed, missing));
    }

    Invocation invocation = ofKind(Invocation::Kind::Draw, given);
    DrawRequest &request = invocation.request;
    for (const OptionSpec &spec : Options) {
        // A repeated option counts as last given: "--games 2 --games 5" asks for 5, and the
        // earlier value is not even checked to be a number.
        const GivenOption *const option = given.last(spec.option);
        if (spec.drawNumber == nullptr || option == nullptr) {
            continue;
        }
        const std::optional<double> number = strictNumber(option->value);
        if (!number) {
            return mistake(messages::notANumber(option->typed, option->value));
        }
        // The row's member pointer picks the field, so a new numeric option of a draw needs only
        // its row in Options.
        request.*spec.drawNumber = *number;
    }
    request.style = given.has(Option::Bonus) ? DrawStyle::Bonus : DrawStyle::Normal;
    request.favouriteChoice =
        given.has(Option::Favourite) ? FavouriteChoice::Yes : FavouriteChoice::No;
    const GivenOption *const lowestFirst = given.last(Option::LowestFirst);
    request.order = ListOrderFor(request.style, lowestFirst != nullptr ? ListOrder::LowestToHighest
                                                                       : ListOrder::InOrderDrawn);
    // The window disables lowest first under Bonus; here the games still come, with a word why
    // their order is not the one asked for.
    if (lowestFirst != nullptr && request.order != ListOrder::LowestToHighest) {
        // Reading Bonus without a null check relies on ListOrderFor() changing the order only
        // under Bonus.
        invocation.note =
            messages::lowestFirstUnderBonus(lowestFirst->typed, given.last(Option::Bonus)->typed);
    }
    return invocation;
}

// K and N, the two arguments after --odds, read as numbers; the terminal decides whether it gives
// their odds.
Invocation oddsInvocation(const GivenArguments &given)
{
    const QString &odds = given.last(Option::Odds)->typed;
    if (given.positional.size() < 2) {
        return mistake(messages::needsCounts(odds));
    }
    if (given.positional.size() > 2) {
        return mistake(messages::countAfterCounts(odds, given.positional.at(2)));
    }
    Invocation invocation = ofKind(Invocation::Kind::Odds, given);
    // Pairs each count's name with the field it fills, in the order of the positional arguments:
    // "--odds 6 49" sets k to 6 and n to 49.
    const std::array counts{std::pair{u"K"_s, &invocation.k}, std::pair{u"N"_s, &invocation.n}};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const QString &text = given.positional.at(static_cast<qsizetype>(i));
        const std::optional<double> read = strictNumber(text);
        if (!read) {
            return mistake(messages::countNotANumber(odds, counts[i].first, text));
        }
        *counts[i].second = *read;
    }
    return invocation;
}

} // namespace

Invocation readCommandLine(const QStringList &arguments)
{
    const std::variant<GivenArguments, QString> read = readArguments(arguments);
    if (const auto *const wrong = std::get_if<QString>(&read)) {
        return mistake(*wrong);
    }
    const GivenArguments &given = std::get<GivenArguments>(read);
    // Help and version come before the checks below, so "--draw --help" shows the help though the
    // counts are missing. An argument that readArguments() refuses still wins over both.
    if (given.has(Option::Help)) {
        return ofKind(Invocation::Kind::Help, given);
    }
    if (given.has(Option::Version)) {
        return ofKind(Invocation::Kind::Version, given);
    }
    const GivenOption *const draw = given.last(Option::Draw);
    const GivenOption *const odds = given.last(Option::Odds);
    if (draw != nullptr && odds != nullptr) {
        return mistake(messages::notTogether(draw->typed, odds->typed));
    }
    // An option of a draw is refused without --draw, rather than left unread.
    if (draw == nullptr) {
        // Runs before the odds are read, so "--odds 6 49 --bonus" is refused too. With several
        // such options, the first in the table is named, not the first typed.
        for (const OptionSpec &spec : Options) {
            if (const GivenOption *const option = given.last(spec.option);
                option != nullptr && spec.forDraw != ForDraw::No) {
                return mistake(messages::isForDraw(option->typed, longName(specOf(Option::Draw))));
            }
        }
    }
    if (odds != nullptr) {
        return oddsInvocation(given);
    }
    // Only --odds takes positional arguments, and it has returned by now; in "--draw 5" the 5 is
    // refused.
    if (!given.positional.isEmpty()) {
        return mistake(messages::unexpectedArgument(given.positional.constFirst()));
    }
    if (draw != nullptr) {
        return drawInvocation(given);
    }
    // A default Invocation asks for the windows; Qt's own options, passed over earlier, still lead
    // here.
    return {};
}

} // namespace brelvane
