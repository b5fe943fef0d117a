#pragma once

#include "draw_options.h"
#include "random_source.h"

#include <vector>

namespace brelvane {

// One game's ball values, ball 1 first.
using BallSequence = std::vector<double>;

// Draws the balls of one game, calling NextUniform once for every draw, rejected ones included.
// The game is drawn with the whole parts of picks and total, which must lie within the
// validated range (3 <= picks <= 12, 3 <= total <= 80, picks <= total); outside it the game is
// empty. Under Bonus the last ball is free to repeat an earlier one; with the choice Yes a repeat
// at balls 2 to 5 is replaced by the favourite unless the favourite is already in the game.
BallSequence DrawBalls(double picks, double total, DrawStyle style, FavouriteChoice favouriteChoice,
                       double favourite, RandomSource &random);

} // namespace brelvane
