#pragma once

#include "ball_sequence.h"
#include "draw_options.h"
#include "random_source.h"

#include <array>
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

// The fifteen rows of the main window, row 1 first; an empty text is a row without a game.
using ResultRows = std::array<std::string, ResultRowCount>;

// Reseeds the random source from the time of day, then validates and clamps the request and
// fills one row per game. A refused request gives fifteen empty rows.
ResultRows Draw(const DrawRequest &request, RandomSource &random, float timeOfDaySeconds);

} // namespace brelvane
