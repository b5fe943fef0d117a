#pragma once

#include <optional>
#include <string>

namespace brelvane {

// The odds of selecting k winning numbers, in any order, from n: the number of different sets
// of k numbers as a text followed by " to one". No text unless k is a whole number from 3 to 12
// and n lies from 3 to 80, not below k; n may carry a fraction.
std::optional<std::string> OddsText(double k, double n);

} // namespace brelvane
