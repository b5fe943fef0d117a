#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brelvane {

// Where the number at the start of a text stands, as positions in the text: leading blanks and
// tabs, an optional sign, then decimal digits with at most one decimal point among them or in
// front of them. The number ends at the first character that cannot continue it.
struct LeadingNumber
{
    std::size_t start;  // the sign, or where the digits begin when there is none
    std::size_t digits; // the first digit or the point, after the sign
    std::size_t point;  // the decimal point, or end when there is none
    std::size_t end;    // one past the number's last character
    bool hasDigit;      // without a digit there is no number, whatever else was read
};

// Finds the leading number in text of any character type, so that a box's UTF-16 text is
// scanned where it stands: only the characters of the number are ever read.
template <typename Char>
constexpr LeadingNumber ScanLeadingNumber(std::basic_string_view<Char> text)
{
    const auto isDigit = [](Char c) { return c >= Char('0') && c <= Char('9'); };
    std::size_t position = 0;
    while (position < text.size() &&
           (text[position] == Char(' ') || text[position] == Char('\t'))) {
        ++position;
    }
    LeadingNumber number{position, position, 0, 0, false};
    if (position < text.size() && (text[position] == Char('+') || text[position] == Char('-'))) {
        ++position;
    }
    number.digits = position;
    const auto skipDigits = [&] {
        for (; position < text.size() && isDigit(text[position]); ++position) {
            number.hasDigit = true;
        }
    };
    skipDigits();
    number.point = position;
    if (position < text.size() && text[position] == Char('.')) {
        ++position;
        skipDigits();
    }
    number.end = position;
    return number;
}

// The number at the start of a text: leading blanks and tabs skipped, an optional sign, decimal
// digits with at most one decimal point. Reading stops at the first character that cannot
// continue the number (a comma, an exponent, a second point, a letter); no digit at all gives 0.
// The result is the nearest double, whatever the process locale; a number too large for a
// double gives an infinity of its sign, one too small gives 0. Never NaN, never throws.
double LeadingValue(std::string_view text);

// The same of a UTF-16 text, such as a box's or an argument's: only the number's own characters
// are read, however long the text.
double LeadingValue(std::u16string_view text);

// A number as the program shows it: a blank (or a minus sign for negative values), then the
// value rounded to 15 significant digits in plain decimal notation, with no exponent, no group
// separator and no trailing zeros after the decimal point; magnitudes below 1 get a 0 before
// the point. Whole values carry no decimal point.
std::string NumberText(double value);

} // namespace brelvane
