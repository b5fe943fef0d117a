#pragma once

#include <string>
#include <string_view>

namespace brelvane {

// The number at the start of a text: leading blanks and tabs skipped, an optional sign, decimal
// digits with at most one decimal point. Reading stops at the first character that cannot
// continue the number (a comma, an exponent, a second point, a letter); no digit at all gives 0.
// The result is the nearest double, whatever the process locale; a number too large for a
// double gives an infinity of its sign, one too small gives 0. Never NaN, never throws.
double LeadingValue(std::string_view text);

// A number as the program shows it: a blank (or a minus sign for negative values), then the
// value rounded to 15 significant digits in plain decimal notation, with no exponent, no group
// separator and no trailing zeros after the decimal point; magnitudes below 1 get a 0 before
// the point. Whole values carry no decimal point.
std::string NumberText(double value);

} // namespace brelvane
