#include "decimal_chars.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace brelvane {
namespace {

// The point the C library writes and reads in the current locale, which may be longer than one
// character.
std::string localePoint()
{
    const char *const point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? point : ".";
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::from_chars_result ReadFixed(const char *first, const char *last, double &value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value, std::chars_format::fixed);
#else
    return ReadFixedByCLibrary(first, last, value);
#endif
}

std::to_chars_result WriteScientific(char *first, char *last, double value, int precision)
{
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
#else
    return WriteScientificByCLibrary(first, last, value, precision);
#endif
}

std::from_chars_result ReadFixedByCLibrary(const char *first, const char *last, double &value)
{
    const char *const point = std::find(first, last, '.');
    const bool onlyDigits = std::all_of(first, point, IsDigit) &&
                            (point == last || std::all_of(point + 1, last, IsDigit));
    if (!onlyDigits || std::none_of(first, last, IsDigit)) {
        return {first, std::errc::invalid_argument};
    }
    std::string text(first, point);
    if (point != last) {
        text += localePoint();
        text.append(point + 1, last);
    }
    errno = 0;
    char *end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) {
        return {first, std::errc::invalid_argument};
    }
    // strtod says ERANGE for a result below the normal range too, but a subnormal value is in
    // a double's range as std::from_chars takes it: only infinity and zero lie outside it.
    if (errno == ERANGE && (std::isinf(read) || read == 0.0)) {
        return {last, std::errc::result_out_of_range};
    }
    value = read;
    return {last, std::errc{}};
}

std::to_chars_result WriteScientificByCLibrary(char *first, char *last, double value, int precision)
{
    // The longest a double takes: a sign, 17 digits of precision that matter and the point,
    // zeros asked for beyond them, and an exponent of three digits.
    std::array<char, 400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, value);
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
        return {last, std::errc::value_too_large};
    }
    std::string text(buffer.data(), static_cast<std::size_t>(length));
    const std::string point = localePoint();
    if (const std::size_t at = text.find(point); point != "." && at != std::string::npos) {
        text.replace(at, point.size(), ".");
    }
    if (static_cast<std::ptrdiff_t>(text.size()) > last - first) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

} // namespace brelvane
