#include "terminal.h"

#include "brelvane/identity.h"
#include "logic/clipboard_text.h"
#include "logic/draw_limits.h"
#include "logic/number_text.h"
#include "logic/odds.h"
#include "platform/clock.h"
#include "platform/random_generator.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

namespace brelvane {
namespace {

using namespace Qt::StringLiterals;

constexpr int Done = 0;
constexpr int CannotWrite = 1;
constexpr int Refused = 2;

// A number of the logic's limits as the messages write it.
QString limit(double value)
{
    return QString::fromStdString(NumberText(value)).trimmed();
}

// Writes the whole text to standard output; false, with errno set, when it cannot.
bool writeOut(const QByteArray &text)
{
    if (std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) !=
        static_cast<std::size_t>(text.size())) {
        return false;
    }
    return std::fflush(stdout) == 0;
}

int answer(const QString &text)
{
    if (!writeOut(text.toLocal8Bit())) {
        std::fprintf(stderr, "brelvane: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return CannotWrite;
    }
    return Done;
}

// Every refusal in one voice: the program's name, what is wrong, and where to read more.
int refuse(const QString &why)
{
    std::fprintf(stderr, "brelvane: %s\nTry 'brelvane --help' for more information.\n",
                 qPrintable(why));
    return Refused;
}

QString drawRefusal(DrawRefusal refusal, const Invocation &invocation)
{
    const auto lessThan = [](const GivenValue &given, double least) {
        return u"%1 %2 is less than %3"_s.arg(given.option, given.text, limit(least));
    };
    const auto moreThanTotal = [&invocation](const GivenValue &given) {
        return u"%1 %2 is more than %3 %4"_s.arg(given.option, given.text, invocation.total.option,
                                                 invocation.total.text);
    };
    switch (refusal) {
    case DrawRefusal::TooFewGames:
        return lessThan(invocation.games, limits::MinGames);
    case DrawRefusal::TooFewPicks:
        return lessThan(invocation.picks, limits::MinPicks);
    case DrawRefusal::TooSmallPool:
        return lessThan(invocation.total, limits::MinTotal);
    case DrawRefusal::MorePicksThanPool:
        return moreThanTotal(invocation.picks);
    case DrawRefusal::FavouriteAbovePool:
        return moreThanTotal(invocation.favourite);
    case DrawRefusal::FavouriteBelowOne:
        return lessThan(invocation.favourite, 1);
    }
    return {};
}

QString oddsRefusal(OddsRefusal refusal, const Invocation &invocation)
{
    switch (refusal) {
    case OddsRefusal::WinningOutOfRange:
        return u"--odds: K %1 is not from %2 to %3"_s.arg(invocation.kText, limit(limits::MinPicks),
                                                          limit(limits::MaxPicks));
    case OddsRefusal::PoolOutOfRange:
        return u"--odds: N %1 is not from %2 to %3"_s.arg(invocation.nText, limit(limits::MinTotal),
                                                          limit(limits::MaxTotal));
    case OddsRefusal::MoreWinningThanPool:
        return u"--odds: K %1 is more than N %2"_s.arg(invocation.kText, invocation.nText);
    case OddsRefusal::WinningNotWhole:
        return u"--odds: K %1 is not a whole number"_s.arg(invocation.kText);
    }
    return {};
}

// The operating system's entropy, so that two runs started in the same instant, which the Draw
// reseeds from the same time of day, still draw differently.
std::uint64_t entropy()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32U) | device();
}

int draw(const Invocation &invocation)
{
    if (const std::optional<DrawRefusal> refusal = DrawRefusalOf(invocation.request)) {
        return refuse(drawRefusal(*refusal, invocation));
    }
    RandomGenerator random(entropy());
    const ResultRows rows = Draw(invocation.request, random, SystemClock().TimeOfDaySeconds());
    // The games drawn fill the first rows; Copy to Clipboard would give them as these lines,
    // each ended here by a line feed as a terminal expects.
    const auto drawn = std::find(rows.begin(), rows.end(), std::string()) - rows.begin();
    std::string lines = ClipboardText(static_cast<double>(drawn), rows).value_or(std::string());
    std::replace(lines.begin(), lines.end(), '\r', '\n');
    if (!lines.empty() && lines.back() != '\n') {
        lines += '\n';
    }
    return answer(QString::fromStdString(lines));
}

int odds(const Invocation &invocation)
{
    if (const std::optional<OddsRefusal> refusal = OddsRefusalOf(invocation.k, invocation.n)) {
        return refuse(oddsRefusal(*refusal, invocation));
    }
    const std::string text = OddsText(invocation.k, invocation.n).value_or(std::string());
    return answer(QString::fromStdString(text).trimmed() + u'\n');
}

} // namespace

int answerInTerminal(const Invocation &invocation)
{
    // A reader that goes away makes a write fail with a message rather than end the program.
    // (Windows has no such signal: a write to a closed pipe fails there anyway.)
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    switch (invocation.kind) {
    case Invocation::Kind::Help:
        return answer(commandLineHelp());
    case Invocation::Kind::Version:
        return answer(u"brelvane %1\n"_s.arg(QLatin1String(identity::Version)));
    case Invocation::Kind::Draw:
        return draw(invocation);
    case Invocation::Kind::Odds:
        return odds(invocation);
    case Invocation::Kind::Mistake:
        return refuse(invocation.mistake);
    case Invocation::Kind::Windows:
        break;
    }
    return Done;
}

} // namespace brelvane
