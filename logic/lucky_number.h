#pragma once

#include "random_source.h"

#include <chrono>
#include <string>

namespace brelvane {

// The lucky number of the day, 1 to 36, as a text: the random source is reseeded from the date
// and gives one value. The same date always gives the same number.
std::string LuckyNumberText(RandomSource &random, std::chrono::year_month_day today);

} // namespace brelvane
