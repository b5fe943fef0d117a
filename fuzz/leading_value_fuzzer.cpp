// LeadingValue on arbitrary bytes: never NaN, never a crash; for a text that is a plain decimal
// number, the correctly rounded value of that number; text after the number changes nothing.

#include "fuzz_input.h"
#include "logic/number_text.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Blanks, an optional sign, digits with at most one point, and nothing else.
bool IsPlainDecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = brelvane::LeadingValue(text);
    FUZZ_CHECK(!std::isnan(value));

    if (IsPlainDecimal(text)) {
        // glibc's strtod rounds correctly and reads this syntax the same way in the C locale.
        const std::string copy(text);
        double expected = std::strtod(copy.c_str(), nullptr);
        if (expected == 0) {
            expected = 0; // no negative zero
        }
        FUZZ_CHECK(value == expected);
        FUZZ_CHECK(brelvane::LeadingValue(copy + "x,5e3") == value);
    }
    return 0;
}
