#include "command_line.h"

#include "logic/number_text.h"
#include "messages.h"

#include <cmath>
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

Invocation drawInvocation(const GivenArguments &given)
{
    QStringList missing;
    for (const OptionSpec &spec : Options) {
        if (spec.forDraw == ForDraw::Needed && !given.has(spec.option)) {
            missing << longName(spec);
        }
    }
    if (!missing.isEmpty()) {
        return mistake(messages::needsOptions(longName(specOf(Option::Draw)), missing));
    }

    Invocation invocation = ofKind(Invocation::Kind::Draw, given);
    DrawRequest &request = invocation.request;
    for (const OptionSpec &spec : Options) {
        const GivenOption *const option = given.last(spec.option);
        if (spec.drawNumber == nullptr || option == nullptr) {
            continue;
        }
        const std::optional<double> number = strictNumber(option->value);
        if (!number) {
            return mistake(messages::notANumber(option->typed, option->value));
        }
        request.*spec.drawNumber = *number;
    }
    request.style = given.has(Option::Bonus) ? DrawStyle::Bonus : DrawStyle::Normal;
    request.favouriteChoice =
        given.has(Option::Favourite) ? FavouriteChoice::Yes : FavouriteChoice::No;
    request.order =
        ListOrderFor(request.style, given.has(Option::LowestFirst) ? ListOrder::LowestToHighest
                                                                   : ListOrder::InOrderDrawn);
    return invocation;
}

// K and N must be whole counts: the odds of a fractional pool mean nothing to a player.
Invocation oddsInvocation(const GivenArguments &given)
{
    const QString odds = longName(specOf(Option::Odds));
    if (given.positional.size() != 2) {
        return mistake(messages::needsCounts(odds));
    }
    Invocation invocation = ofKind(Invocation::Kind::Odds, given);
    const auto readCount = [&odds](const QString &count, const QString &text,
                                   double &value) -> std::optional<Invocation> {
        const std::optional<double> read = strictNumber(text);
        if (!read) {
            return mistake(messages::countNotANumber(odds, count, text));
        }
        if (*read < 0) {
            return mistake(messages::countNegative(odds, count, text));
        }
        value = *read;
        return std::nullopt;
    };
    if (std::optional<Invocation> wrong = readCount(u"K"_s, given.positional.at(0), invocation.k)) {
        return *wrong;
    }
    if (std::optional<Invocation> wrong = readCount(u"N"_s, given.positional.at(1), invocation.n)) {
        return *wrong;
    }
    if (std::trunc(invocation.n) != invocation.n) {
        return mistake(messages::countNotWhole(odds, u"N"_s, given.positional.at(1)));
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
    if (given.has(Option::Help)) {
        return ofKind(Invocation::Kind::Help, given);
    }
    if (given.has(Option::Version)) {
        return ofKind(Invocation::Kind::Version, given);
    }
    if (given.has(Option::Draw) && given.has(Option::Odds)) {
        return mistake(
            messages::notTogether(longName(specOf(Option::Draw)), longName(specOf(Option::Odds))));
    }
    if (given.has(Option::Odds)) {
        return oddsInvocation(given);
    }
    if (!given.positional.isEmpty()) {
        return mistake(messages::unexpectedArgument(given.positional.constFirst()));
    }
    if (given.has(Option::Draw)) {
        return drawInvocation(given);
    }
    for (const OptionSpec &spec : Options) {
        if (const GivenOption *const option = given.last(spec.option);
            option != nullptr && spec.forDraw != ForDraw::No) {
            return mistake(messages::isForDraw(option->typed, longName(specOf(Option::Draw))));
        }
    }
    return {};
}

} // namespace brelvane
