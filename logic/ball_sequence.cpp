/*
 * Draws one game by rejection: each ball is drawn again until it differs from the earlier ones,
 * with exceptions for the favourite and the free last ball. The range check comes before any draw,
 * so a refused game uses no random values. Since picks never exceed total, an unused pool number
 * remains for every ball.
 */
#include "ball_sequence.h"

#include "draw_limits.h"

#include <algorithm>
#include <cmath>

namespace brelvane {
namespace {

using namespace limits;

// The favourite gets its extra chances at these balls only.
constexpr int FirstFavouriteBall = 2;
constexpr int LastFavouriteBall = 5;
// The free last ball of a Bonus game: balls 1 and 2 are never last.
constexpr int FirstPossibleLastBall = 3;

bool Contains(const BallSequence &balls, double value)
{
    return std::find(balls.begin(), balls.end(), value) != balls.end();
}

} // namespace

BallSequence DrawBalls(double picks, double total, DrawStyle style, FavouriteChoice favouriteChoice,
                       double favourite, RandomSource &random)
{
    // Rounding comes before the range check, so 12.9 picks count as 12 and 2.9 are refused.
    const double wholePicks = std::floor(picks);
    const double wholeTotal = std::floor(total);
    // Written as acceptance tests so that NaN is refused too.
    const bool validGame = wholePicks >= MinPicks && wholePicks <= MaxPicks &&
                           wholeTotal >= MinTotal && wholeTotal <= MaxTotal &&
                           wholePicks <= wholeTotal;
    if (!validGame) {
        return {};
    }

    const auto drawValue = [&random, wholeTotal] {
        // With total 80, a uniform value of 0.5 gives 1 + 40 = 41.
        return 1.0 + std::floor(wholeTotal * static_cast<double>(random.NextUniform()));
    };

    const int ballCount = static_cast<int>(wholePicks);
    BallSequence balls;
    balls.reserve(static_cast<std::size_t>(ballCount));
    for (int ball = 1; ball <= ballCount; ++ball) {
        const bool freeLastBall =
            style == DrawStyle::Bonus && ball == ballCount && ball >= FirstPossibleLastBall;
        const bool favouriteHelps = favouriteChoice == FavouriteChoice::Yes &&
                                    ball >= FirstFavouriteBall && ball <= LastFavouriteBall;
        for (;;) {
            double value = drawValue();
            // Tested first, so a last ball at 3 to 5 is never replaced by the favourite.
            if (freeLastBall) {
                balls.push_back(value);
                break;
            }
            if (favouriteHelps && Contains(balls, value)) {
                value = favourite;
            }
            // Checks the favourite as well: if it is already in the game, the loop draws again.
            if (!Contains(balls, value)) {
                balls.push_back(value);
                break;
            }
        }
    }
    return balls;
}

} // namespace brelvane
