#pragma once

namespace brelvane::limits {

// The accepted ranges of a Draw; the odds calculator takes the same ranges for its k and n.
inline constexpr double MinGames = 1;
inline constexpr double MaxGames = 15;
inline constexpr double MinPicks = 3;
inline constexpr double MaxPicks = 12;
inline constexpr double MinTotal = 3;
inline constexpr double MaxTotal = 80;
// A favourite is one of the numbers drawn, from this to the total.
inline constexpr double MinFavourite = 1;

} // namespace brelvane::limits
