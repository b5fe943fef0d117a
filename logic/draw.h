#pragma once

#include "ball_sequence.h"
#include "draw_limits.h"
#include "draw_options.h"
#include "random_source.h"

#include <array>
#include <optional>
#include <string>

namespace brelvane {

// The inputs of one Draw, as the main window reads them.
struct DrawRequest
{
    double games;
    double picks;
    double total;
    DrawStyle style;
    FavouriteChoice favouriteChoice;
    double favourite; // consulted only when favouriteChoice is not No
    ListOrder order;
};

inline constexpr std::size_t ResultRowCount = 15;
// Draw writes game i to row i, and the clipboard labels one row per game.
static_assert(static_cast<double>(ResultRowCount) >= limits::MaxGames,
              "every game a Draw may give needs a result row");

// The fifteen rows of the main window, row 1 first; an empty text is a row without a game.
using ResultRows = std::array<std::string, ResultRowCount>;

// Why Draw refuses a request: the first of its tests, in their order, that the request fails.
enum class DrawRefusal
{
    TooFewGames,       // games below limits::MinGames
    TooFewPicks,       // picks below limits::MinPicks
    TooSmallPool,      // total below limits::MinTotal
    MorePicksThanPool, // picks, within their limits, above the total, within its own
    FavouriteAbovePool,
    FavouriteBelowOne, // favourite below limits::MinFavourite
};

// What Draw would refuse the request for, or nothing when it draws the request's games.
std::optional<DrawRefusal> DrawRefusalOf(const DrawRequest &request);

// Reseeds the random source from the time of day, then validates and clamps the request and
// fills one row per game. A refused request gives fifteen empty rows.
ResultRows Draw(const DrawRequest &request, RandomSource &random, float timeOfDaySeconds);

} // namespace brelvane
