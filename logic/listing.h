#pragma once

#include "ball_sequence.h"

#include <string>

namespace brelvane {

// A game's row in the order drawn: each number with its leading blank, separated by ",".
std::string InOrderDrawnRow(const BallSequence &balls);

// A game's row from lowest to highest: every ball's number followed by one blank, ascending by
// value, equal values in the order drawn. total, the clamped pool size, is not needed: every
// ball is listed, a favourite with a fraction included. The balls are sorted in their own copy,
// which a caller done with them moves in.
std::string LowestToHighestRow(BallSequence balls, double total);

} // namespace brelvane
