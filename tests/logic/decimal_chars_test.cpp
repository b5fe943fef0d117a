/*
 * Compares the conversions built on the C library with the standard library's from_chars and
 * to_chars, under a locale whose decimal point is a comma. ReadWith brings either reader's result
 * into one Read, and ExpectSameRead compares two of them, over a list of hard texts and then over
 * random ones. Writing is compared on random doubles, as text. Where the standard library lacks
 * these functions for floating point, both comparisons are skipped, and the last test still checks
 * fixed results.
 */
#include "logic/decimal_chars.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace brelvane {
namespace {

// The C library's decimal point follows the locale, which the program's own conversions never
// may: the comparisons run under a locale whose point is a comma.
constexpr char GermanLocale[] = BRELVANE_GERMAN_LOCALE;

// The locale belongs to the whole process, so it is changed for one test at a time and put back
// afterwards, or later tests would run under it.
class UnderAGermanLocale : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // With a null locale setlocale only asks. The string it returns may be overwritten by the
        // next call, hence the copy in saved_.
        const char *const previous = std::setlocale(LC_ALL, nullptr);
        saved_ = previous != nullptr ? previous : "C";
        // A fatal failure here skips the test's body but not TearDown, which then restores a
        // locale that was not changed.
        ASSERT_NE(std::setlocale(LC_ALL, GermanLocale), nullptr)
            << "the " << GermanLocale << " locale is missing; scripts/install-deps.sh makes it";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

  private:
    std::string saved_;
};

// What a reader returned, with its end pointer turned into a count of characters from the start of
// the text.
struct Read
{
    std::errc error;
    double value;
    std::size_t consumed;
};

template <typename Reader> Read ReadWith(Reader reader, const std::string &text)
{
    // No text read here has a sign, so -1 cannot be a number read: finding it in value means that
    // the reader left its output alone.
    constexpr double Untouched = -1;
    double value = Untouched;
    const auto result = reader(text.data(), text.data() + text.size(), value);
    return {result.ec, value, static_cast<std::size_t>(result.ptr - text.data())};
}

#if defined(__cpp_lib_to_chars)
// The same double to the bit: NaN never comes out, and 0 and -0 must not be taken for each other.
void ExpectSameRead(const Read &one, const Read &other, const std::string &text)
{
    EXPECT_EQ(one.error, other.error) << text;
    EXPECT_EQ(one.consumed, other.consumed) << text;
    std::uint64_t oneBits = 0;
    std::uint64_t otherBits = 0;
    std::memcpy(&oneBits, &one.value, sizeof one.value);
    std::memcpy(&otherBits, &other.value, sizeof other.value);
    EXPECT_EQ(oneBits, otherBits) << text << ": " << one.value << " against " << other.value;
}

// The texts where reading is hard: halfway cases, the ends of the range, subnormals, and more
// digits than any double holds.
std::vector<std::string> HardTexts()
{
    // 9007199254740993 is 2^53 + 1, halfway between two doubles: the tie goes to the even one,
    // ...992, while the same digits with a 1 far behind the point must give ...994. A reader that
    // drops late digits fails on the second.
    return {
        "0",
        "0.5",
        ".5",
        "5.",
        "0.1",
        "9007199254740993",
        "9007199254740993.0000000000000000000000000001",
        "0." + std::string(307, '0') + "22250738585072011", // just below the least normal
        "0." + std::string(310, '0') + "1",                 // subnormal
        "0." + std::string(323, '0') + "5",                 // the least subnormal
        "0." + std::string(323, '0') + "2",                 // below half of it: zero
        "0." + std::string(400, '0') + "1",                 // far below it
        "179769313486231570814527423731704356798070567525844996598917476803157260780028538760"
        "589558632766878171540458953514382464234321326889464182768467546703537516986049910576"
        "551282076245490090389328944075868508455133942304583236903222948165808559332123348274"
        "797826204144723168738177180919299881250404026184124858368", // the largest double
        std::string(309, '9'),                                       // beyond the range
        std::string(400, '9'),
        "1" + std::string(22, '0'),
        "123456789012345678901234567890.123456789012345678901234567890",
    };
}

#endif

TEST_F(UnderAGermanLocale, TheCLibraryReadsAsFromCharsDoes)
{
#if defined(__cpp_lib_to_chars)
    // The fixed format takes no exponent. The lambda is needed because from_chars is overloaded
    // and cannot be passed by its name alone.
    const auto fromChars = [](const char *first, const char *last, double &value) {
        return std::from_chars(first, last, value, std::chars_format::fixed);
    };
    for (const std::string &text : HardTexts()) {
        ExpectSameRead(ReadWith(ReadFixedByCLibrary, text), ReadWith(fromChars, text), text);
    }
    std::mt19937_64 random(20270101);
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int digits = length(random);
        for (int d = 0; d < digits; ++d) {
            text += static_cast<char>('0' + digit(random));
        }
        // The position runs from 0 to the size inclusive, so the point may also come first or
        // last: "12" becomes ".12", "1.2" or "12.". At least one digit is always there.
        text.insert(std::uniform_int_distribution<std::size_t>(0, text.size())(random), 1, '.');
        ExpectSameRead(ReadWith(ReadFixedByCLibrary, text), ReadWith(fromChars, text), text);
    }
#else
    GTEST_SKIP() << "this standard library has no floating-point from_chars to compare with";
#endif
}

TEST_F(UnderAGermanLocale, TheCLibraryWritesAsToCharsDoes)
{
#if defined(__cpp_lib_to_chars)
    std::mt19937_64 random(20270102);
    std::array<char, 512> ours{};
    std::array<char, 512> theirs{};
    for (int i = 0; i < 20000; ++i) {
        // Random bits, rather than a range of values, reach both signs and all exponents,
        // subnormals included. About one pattern in 2048 is an infinity or a NaN, which is passed
        // over.
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        // 0 to 17 digits after the point, so up to 18 significant ones. The longest text, such as
        // -1.(17 digits)e-308, has 25 characters and fits the buffers easily.
        const int precision = static_cast<int>(random() % 18);
        const auto mine =
            WriteScientificByCLibrary(ours.data(), ours.data() + ours.size(), value, precision);
        const auto standard = std::to_chars(theirs.data(), theirs.data() + theirs.size(), value,
                                            std::chars_format::scientific, precision);
        ASSERT_EQ(mine.ec, std::errc{});
        EXPECT_EQ(std::string(ours.data(), mine.ptr), std::string(theirs.data(), standard.ptr))
            << value << " with " << precision << " digits";
    }
#else
    GTEST_SKIP() << "this standard library has no floating-point to_chars to compare with";
#endif
}

// What the program's conversions give, whichever way this standard library takes; and what they
// refuse.
TEST_F(UnderAGermanLocale, ReadsAndWritesWithAFullStop)
{
    // The whole text must be a number, where from_chars would read the 1.2 of "1.2.3" and stop.
    // "1,5" is the text that a reader following the German locale would take for 1.5.
    for (const std::string refused : {"", ".", "1.2.3", "1,5"}) {
        EXPECT_NE(ReadWith(ReadFixedByCLibrary, refused).error, std::errc{}) << refused;
        EXPECT_EQ(ReadWith(ReadFixedByCLibrary, refused).value, -1) << "left as it was";
    }

    double read = 0;
    const std::string text = "1234.5";
    ASSERT_EQ(ReadFixed(text.data(), text.data() + text.size(), read).ec, std::errc{});
    EXPECT_EQ(read, 1234.5);

    std::array<char, 32> written{};
    const auto end = WriteScientific(written.data(), written.data() + written.size(), 1234.5, 3);
    // 1234.5 is exact in binary, so three digits after the point is a true tie between 1.234 and
    // 1.235, and the even last digit wins. The result has nine characters, too many for the four
    // offered next.
    EXPECT_EQ(std::string(written.data(), end.ptr), "1.234e+03");
    EXPECT_EQ(WriteScientific(written.data(), written.data() + 4, 1234.5, 3).ec,
              std::errc::value_too_large);
}

} // namespace
} // namespace brelvane
