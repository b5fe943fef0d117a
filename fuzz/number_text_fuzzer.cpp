// NumberText of any finite double: only a blank or minus sign, digits and at most one point;
// no trailing point or trailing fraction zero; a 0 before the point only below 1; and reading
// the text back gives the value rounded to 15 significant digits.

#include "fuzz_input.h"
#include "logic/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    brelvane::fuzzing::FuzzInput input(data, size);
    const double value = input.Double();
    if (!std::isfinite(value)) {
        return 0;
    }
    const std::string text = brelvane::NumberText(value);

    // The value rounded to 15 significant digits, as the C library rounds it.
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    double expected = std::strtod(rounded, nullptr);
    if (expected == 0) {
        expected = 0;
    }

    FUZZ_CHECK(text.size() >= 2);
    FUZZ_CHECK(text[0] == (expected < 0 ? '-' : ' '));
    std::size_t points = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        FUZZ_CHECK((c >= '0' && c <= '9') || c == '.');
        points += c == '.' ? 1 : 0;
    }
    FUZZ_CHECK(points <= 1);
    FUZZ_CHECK(text.back() != '.');
    if (points == 1) {
        FUZZ_CHECK(text.back() != '0');
    }
    if (text[1] == '0') {
        FUZZ_CHECK(text.size() == 2 || text[2] == '.');
    }
    FUZZ_CHECK(brelvane::LeadingValue(text) == expected);
    return 0;
}
