#include "number_text.h"

#include "decimal_chars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace brelvane {
namespace {

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Up to 15 significant digits form an integer below 2^53, exact as a double; divided by an
// exact power of ten (up to 10^22) it gives the correctly rounded value in one step.
constexpr std::size_t FastPathDigits = 15;
constexpr std::array<double, 23> PowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// Below this every whole double has at most 15 digits, so rounding to 15 significant digits
// leaves it unchanged and it can be written as an integer.
constexpr double WholeFastPathLimit = 1e15;

std::string WholeText(double value)
{
    std::array<char, 24> buffer{};
    buffer[0] = value < 0 ? '-' : ' ';
    const auto magnitude = static_cast<std::uint64_t>(std::fabs(value));
    const auto result = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(), magnitude);
    return std::string(buffer.data(), result.ptr);
}

std::string NonFiniteText(double value)
{
    if (std::isnan(value)) {
        return " nan";
    }
    return value < 0 ? "-inf" : " inf";
}

} // namespace

double LeadingValue(std::u16string_view text)
{
    const LeadingNumber number = ScanLeadingNumber(text);
    // Every character of a number is below 128, so each one narrows exactly.
    std::string narrow(number.end, ' ');
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(number.end),
                   narrow.begin(), [](char16_t c) { return static_cast<char>(c); });
    return LeadingValue(std::string_view(narrow));
}

double LeadingValue(std::string_view text)
{
    const LeadingNumber number = ScanLeadingNumber(text);
    if (!number.hasDigit) {
        return 0.0;
    }
    const bool negative = text[number.start] == '-';
    const char *const numberStart = text.data() + number.digits;
    const char *const point = text.data() + number.point;
    const char *const numberEnd = text.data() + number.end;
    const auto firstNonZero = [](const char *from, const char *to) {
        return std::find_if(from, to, [](char c) { return c != '0'; });
    };

    // The significant digits as an integer, while they fit the exact fast path.
    std::uint64_t significand = 0;
    std::size_t significantDigits = 0;
    const auto readDigits = [&](const char *from, const char *to) {
        for (; from != to; ++from) {
            if (significantDigits < FastPathDigits) {
                significand = significand * 10 + static_cast<std::uint64_t>(*from - '0');
            }
            ++significantDigits;
        }
    };

    const char *const wholeStart = firstNonZero(numberStart, point);
    readDigits(wholeStart, point);
    const bool nonZeroWholePart = wholeStart != point;
    std::size_t fractionDigits = 0;
    if (point != numberEnd) {
        const char *const fractionStart = point + 1;
        fractionDigits = static_cast<std::size_t>(numberEnd - fractionStart);
        readDigits(significantDigits == 0 ? firstNonZero(fractionStart, numberEnd) : fractionStart,
                   numberEnd);
    }

    double magnitude = 0.0;
    if (significantDigits <= FastPathDigits && fractionDigits < PowersOfTen.size()) {
        // Both operands are exact doubles, so one division gives the correctly rounded value.
        magnitude = static_cast<double>(significand) / PowersOfTen[fractionDigits];
    } else {
        const auto error = ReadFixed(numberStart, numberEnd, magnitude).ec;
        if (error == std::errc::result_out_of_range) {
            // Only a whole part that is not zero can overflow; anything else is a tiny fraction.
            magnitude = nonZeroWholePart ? std::numeric_limits<double>::infinity() : 0.0;
        } else if (error != std::errc{} || std::isnan(magnitude)) {
            return 0.0;
        }
    }
    if (magnitude == 0.0) {
        return 0.0;
    }
    return negative ? -magnitude : magnitude;
}

std::string NumberText(double value)
{
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    if (std::fabs(value) < WholeFastPathLimit && std::trunc(value) == value) {
        return WholeText(value);
    }

    // Fifteen significant digits in scientific form: "d.dddddddddddddde+XXX".
    std::array<char, 32> buffer{};
    const auto written =
        WriteScientific(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), 14);
    const std::string_view scientific(buffer.data(), written.ptr - buffer.data());
    const std::size_t exponentAt = scientific.find('e');

    std::array<char, 15> digits{};
    std::size_t digitCount = 0;
    for (const char c : scientific.substr(0, exponentAt)) {
        if (IsDigit(c)) {
            digits[digitCount++] = c;
        }
    }
    while (digitCount > 1 && digits[digitCount - 1] == '0') {
        --digitCount;
    }

    int exponent = 0;
    std::string_view exponentText = scientific.substr(exponentAt + 1);
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string text(1, value < 0 ? '-' : ' ');
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits.data(), digitCount);
        return text;
    }
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digitCount <= wholeDigits) {
        text.append(digits.data(), digitCount);
        text.append(wholeDigits - digitCount, '0');
        return text;
    }
    text.append(digits.data(), wholeDigits);
    text += '.';
    text.append(digits.data() + wholeDigits, digitCount - wholeDigits);
    return text;
}

} // namespace brelvane
