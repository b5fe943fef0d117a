/*
 * Reseeds the caller's generator from the date, takes one value from it and scales that to a whole
 * number's text.
 */
#include "lucky_number.h"

#include "number_text.h"

#include <cmath>

namespace brelvane {
namespace {

constexpr double LuckyNumberCount = 36;

} // namespace

std::string LuckyNumberText(RandomSource &random, std::chrono::year_month_day today)
{
    // The day's number since 1970-01-01 seeds the generator.
    const auto dayNumber = std::chrono::sys_days{today}.time_since_epoch().count();
    random.Reseed(static_cast<double>(dayNumber));
    const double r = random.NextUniform();
    // r is below 1, so floor gives 0 to 35: 0.5 becomes 19.
    const double luckyNumber = std::floor(r * LuckyNumberCount) + 1;
    return NumberText(luckyNumber);
}

} // namespace brelvane
