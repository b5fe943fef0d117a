#pragma once

#include "ball_sequence.h"

#include <string>

namespace brelvane {

// A game's row from lowest to highest: every ball's number followed by one blank, ascending by
// value, equal values in the order drawn. total is the clamped pool size the game was drawn from.
std::string LowestToHighestRow(const BallSequence &balls, double total);

} // namespace brelvane
