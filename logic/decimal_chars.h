#pragma once

#include <charconv>

namespace brelvane {

// Reading and writing a double with a full stop for its decimal point, whatever the process
// locale: with <charconv> where the standard library has it for floating point, otherwise (the
// browser build's library lacks it) through the C library. Both give the correctly rounded
// result.

// Reads the unsigned decimal number that fills [first, last) exactly: digits with at most one
// point among them or before them ("123", "0.25", ".5"). As std::from_chars does in
// chars_format::fixed: on an error the value is left as it was, and a value beyond a double's
// range is result_out_of_range.
std::from_chars_result ReadFixed(const char *first, const char *last, double &value);

// Writes a value in scientific form with the given number of digits after the point, as
// std::to_chars does in chars_format::scientific: "1.25e+02" for 125 and 2.
std::to_chars_result WriteScientific(char *first, char *last, double value, int precision);

// The same two through the C library, which every standard library has: strtod and snprintf,
// with the locale's decimal point exchanged for the full stop.
std::from_chars_result ReadFixedByCLibrary(const char *first, const char *last, double &value);
std::to_chars_result WriteScientificByCLibrary(char *first, char *last, double value,
                                               int precision);

} // namespace brelvane
