#include "terminal.h"

#include "brelvane/identity.h"
#include "logic/clipboard_text.h"
#include "logic/draw_limits.h"
#include "logic/odds.h"
#include "messages.h"
#include "platform/clock.h"
#include "platform/random_generator.h"
#include "platform/terminal_output.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

constexpr int Done = 0;
constexpr int CannotWrite = 1;
constexpr int Refused = 2;

TerminalAnswer done(const QString &out, const QString &err = {})
{
    return {Done, out, err};
}

// Every refusal in one voice: the program's name, what is wrong, and where to read more.
TerminalAnswer refused(const QString &why)
{
    return {Refused, {}, messages::refusal(why)};
}

QString drawRefusal(DrawRefusal refusal, const Invocation &invocation)
{
    const GivenArguments &given = invocation.given;
    const auto lessThan = [&given](Option option, double least) {
        const GivenOption &value = *given.last(option);
        return messages::lessThan(value.typed, value.value, least);
    };
    const auto moreThanTotal = [&given](Option option) {
        const GivenOption &value = *given.last(option);
        const GivenOption &total = *given.last(Option::Total);
        return messages::moreThan(value.typed, value.value, total.typed, total.value);
    };
    switch (refusal) {
    case DrawRefusal::TooFewGames:
        return lessThan(Option::Games, limits::MinGames);
    case DrawRefusal::TooFewPicks:
        return lessThan(Option::Picks, limits::MinPicks);
    case DrawRefusal::TooSmallPool:
        return lessThan(Option::Total, limits::MinTotal);
    case DrawRefusal::MorePicksThanPool:
        return moreThanTotal(Option::Picks);
    case DrawRefusal::FavouriteAbovePool:
        return moreThanTotal(Option::Favourite);
    case DrawRefusal::FavouriteBelowOne:
        return lessThan(Option::Favourite, limits::MinFavourite);
    }
    return {};
}

QString oddsRefusal(OddsRefusal refusal, const Invocation &invocation)
{
    const QString &odds = invocation.given.last(Option::Odds)->typed;
    const QString &k = invocation.given.positional.at(0);
    const QString &n = invocation.given.positional.at(1);
    // The ranges --help gives K and N.
    const auto &[winningRange, poolRange] = specOf(Option::Odds).ranges;
    const auto outOfRange = [&odds](const QString &count, const QString &text, double value,
                                    const Range &range) {
        return value < range.least ? messages::countLessThan(odds, count, text, range.least)
                                   : messages::countMoreThan(odds, count, text, range.most);
    };
    switch (refusal) {
    case OddsRefusal::WinningOutOfRange:
        return outOfRange(u"K"_s, k, invocation.k, *winningRange);
    case OddsRefusal::PoolOutOfRange:
        return outOfRange(u"N"_s, n, invocation.n, *poolRange);
    case OddsRefusal::MoreWinningThanPool:
        return messages::countMoreThanCount(odds, u"K"_s, k, u"N"_s, n);
    case OddsRefusal::WinningNotWhole:
        return messages::countNotWhole(odds, u"K"_s, k);
    }
    return {};
}

TerminalAnswer draw(const Invocation &invocation, RandomSource &random, float timeOfDaySeconds)
{
    if (const std::optional<DrawRefusal> refusal = DrawRefusalOf(invocation.request)) {
        return refused(drawRefusal(*refusal, invocation));
    }
    const ResultRows rows = Draw(invocation.request, random, timeOfDaySeconds);
    // The games drawn fill the first rows; Copy to Clipboard would give them as these lines,
    // each ended here by a line feed as a terminal expects.
    const auto drawn = std::find(rows.begin(), rows.end(), std::string()) - rows.begin();
    std::string lines = ClipboardText(static_cast<double>(drawn), rows).value_or(std::string());
    std::replace(lines.begin(), lines.end(), '\r', '\n');
    if (!lines.empty() && lines.back() != '\n') {
        lines += '\n';
    }
    return done(QString::fromStdString(lines), invocation.note);
}

TerminalAnswer odds(const Invocation &invocation)
{
    if (const std::optional<OddsRefusal> refusal = OddsRefusalOf(invocation.k, invocation.n)) {
        return refused(oddsRefusal(*refusal, invocation));
    }
    // The window's calculator takes any pool; the odds of a fractional one mean nothing to a
    // player, so the terminal asks for a whole count.
    if (std::trunc(invocation.n) != invocation.n) {
        return refused(messages::countNotWhole(invocation.given.last(Option::Odds)->typed, u"N"_s,
                                               invocation.given.positional.at(1)));
    }
    const std::string text = OddsText(invocation.k, invocation.n).value_or(std::string());
    return done(QString::fromStdString(text).trimmed() + u'\n');
}

// The operating system's entropy, so that two runs started in the same instant, which the Draw
// reseeds from the same time of day, still draw differently.
std::uint64_t entropy()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32U) | device();
}

} // namespace

TerminalAnswer terminalAnswer(const Invocation &invocation, RandomSource &random,
                              float timeOfDaySeconds)
{
    switch (invocation.kind) {
    case Invocation::Kind::Help:
        return done(messages::commandLineHelp());
    case Invocation::Kind::Version:
        return done(u"%1 %2\n"_s.arg(QLatin1String(identity::Executable),
                                     QLatin1String(identity::Version)));
    case Invocation::Kind::Draw:
        return draw(invocation, random, timeOfDaySeconds);
    case Invocation::Kind::Odds:
        return odds(invocation);
    case Invocation::Kind::Mistake:
        return refused(invocation.mistake);
    case Invocation::Kind::Windows:
        break;
    }
    return {};
}

int answerInTerminal(const Invocation &invocation)
{
    letWritesFailWhenTheReaderLeaves();
    RandomGenerator random(entropy());
    const TerminalAnswer answer =
        terminalAnswer(invocation, random, SystemClock().TimeOfDaySeconds());
    // A note or a refusal comes before the answer it belongs to.
    writeToTerminal(stderr, answer.err);
    if (!answer.out.isEmpty() && !writeToTerminal(stdout, answer.out)) {
        writeToTerminal(stderr,
                        messages::cannotWrite(QString::fromLocal8Bit(std::strerror(errno))));
        return CannotWrite;
    }
    return answer.status;
}

} // namespace brelvane
