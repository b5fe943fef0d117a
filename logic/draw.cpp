#include "draw.h"

#include "draw_limits.h"
#include "listing.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace brelvane {
namespace {

using namespace limits;

struct ClampedCounts
{
    double games;
    double picks;
    double total;
};

// Refuses or clamps the counts one test at a time, games first, then picks, total and the
// favourite; each test sees the values clamped before it, so picks 13 with total 12 passes as
// twelve of twelve. The tests are written as acceptance conditions so that NaN is refused too.
std::optional<ClampedCounts> Validate(const DrawRequest &request)
{
    ClampedCounts counts{request.games, request.picks, request.total};
    if (!(counts.games >= MinGames)) {
        return std::nullopt;
    }
    counts.games = std::min(counts.games, MaxGames);
    if (!(counts.picks >= MinPicks)) {
        return std::nullopt;
    }
    counts.picks = std::min(counts.picks, MaxPicks);
    if (!(counts.total >= MinTotal)) {
        return std::nullopt;
    }
    counts.total = std::min(counts.total, MaxTotal);
    if (!(counts.picks <= counts.total)) {
        return std::nullopt;
    }
    if (request.favouriteChoice != FavouriteChoice::No &&
        !(request.favourite <= counts.total && request.favourite >= 1)) {
        return std::nullopt;
    }
    return counts;
}

} // namespace

ResultRows Draw(const DrawRequest &request, RandomSource &random, float timeOfDaySeconds)
{
    random.Reseed(timeOfDaySeconds);
    ResultRows rows{};
    const std::optional<ClampedCounts> counts = Validate(request);
    if (!counts) {
        return rows;
    }

    // Games are counted, and drawn, by their whole parts: a non-whole picks or total would
    // otherwise make a game that never ends, or a ball above the total.
    const auto games = static_cast<std::size_t>(std::floor(counts->games));
    for (std::size_t game = 0; game < games; ++game) {
        const BallSequence balls = DrawBalls(counts->picks, counts->total, request.style,
                                             request.favouriteChoice, request.favourite, random);
        rows[game] = request.order == ListOrder::LowestToHighest
                         ? LowestToHighestRow(balls, counts->total)
                         : InOrderDrawnRow(balls);
    }
    return rows;
}

} // namespace brelvane
