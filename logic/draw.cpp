#include "draw.h"

#include "draw_limits.h"
#include "listing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace brelvane {
namespace {

using namespace limits;

struct ClampedCounts
{
    double games;
    double picks;
    double total;
};

// The counts a request is drawn with, or why it is refused.
struct Checked
{
    std::optional<DrawRefusal> refusal;
    ClampedCounts counts;
};

// Refuses or clamps the counts one test at a time, games first, then picks, total and the
// favourite; each test sees the values clamped before it, so picks 13 with total 12 passes as
// twelve of twelve. The tests are written as acceptance conditions so that NaN is refused too.
Checked Check(const DrawRequest &request)
{
    ClampedCounts counts{request.games, request.picks, request.total};
    const auto refused = [&counts](DrawRefusal refusal) { return Checked{refusal, counts}; };
    if (!(counts.games >= MinGames)) {
        return refused(DrawRefusal::TooFewGames);
    }
    counts.games = std::min(counts.games, MaxGames);
    if (!(counts.picks >= MinPicks)) {
        return refused(DrawRefusal::TooFewPicks);
    }
    counts.picks = std::min(counts.picks, MaxPicks);
    if (!(counts.total >= MinTotal)) {
        return refused(DrawRefusal::TooSmallPool);
    }
    counts.total = std::min(counts.total, MaxTotal);
    if (!(counts.picks <= counts.total)) {
        return refused(DrawRefusal::MorePicksThanPool);
    }
    if (request.favouriteChoice != FavouriteChoice::No) {
        if (!(request.favourite <= counts.total)) {
            return refused(DrawRefusal::FavouriteAbovePool);
        }
        if (!(request.favourite >= limits::MinFavourite)) {
            return refused(DrawRefusal::FavouriteBelowOne);
        }
    }
    return {std::nullopt, counts};
}

} // namespace

std::optional<DrawRefusal> DrawRefusalOf(const DrawRequest &request)
{
    return Check(request).refusal;
}

ResultRows Draw(const DrawRequest &request, RandomSource &random, float timeOfDaySeconds)
{
    random.Reseed(timeOfDaySeconds);
    ResultRows rows{};
    const Checked checked = Check(request);
    if (checked.refusal) {
        return rows;
    }
    const ClampedCounts &counts = checked.counts;

    // Games are counted, and drawn, by their whole parts: a non-whole picks or total would
    // otherwise make a game that never ends, or a ball above the total.
    const auto games = static_cast<std::size_t>(std::floor(counts.games));
    for (std::size_t game = 0; game < games; ++game) {
        BallSequence balls = DrawBalls(counts.picks, counts.total, request.style,
                                       request.favouriteChoice, request.favourite, random);
        rows[game] = request.order == ListOrder::LowestToHighest
                         ? LowestToHighestRow(std::move(balls), counts.total)
                         : InOrderDrawnRow(balls);
    }
    return rows;
}

} // namespace brelvane
