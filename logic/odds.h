#pragma once

#include <optional>
#include <string>

namespace brelvane {

// Why the odds of k from n are refused: the first of the tests, in their order, that fails.
enum class OddsRefusal
{
    WinningOutOfRange, // k outside the picks' limits (draw_limits.h)
    PoolOutOfRange,    // n outside the total's limits
    MoreWinningThanPool,
    WinningNotWhole,
};

// What OddsText would refuse k and n for, or nothing when it gives their odds.
std::optional<OddsRefusal> OddsRefusalOf(double k, double n);

// The number of different sets of k winning numbers from n, as NumberText writes it: " 13983816".
// Nothing where OddsText gives no text.
std::optional<std::string> OddsCount(double k, double n);

// The odds of selecting k winning numbers, in any order, from n: the number of different sets
// of k numbers as a text followed by " to one". No text unless k is a whole number within the
// picks' limits and n lies within the total's, not below k; n may carry a fraction.
std::optional<std::string> OddsText(double k, double n);

} // namespace brelvane
