/*
 * Checks how a number is read from the start of a text and how a double is written as text. Tables
 * of named cases fix single results, the scan is held against the reader on narrow and UTF-16
 * text, and random values check the form of what is written. The round trip joins both directions:
 * the reader must skip the blank that the writer puts before a number that is not negative.
 * Further tests cover very long texts, the time they take, and a locale with a decimal comma.
 */
#include "logic/number_text.h"
#include "support/named_case.h"
#include "support/same_run_timing.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace brelvane {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// The first initializer of a row goes to the base, which carries the name that CaseName gives the
// test.
struct LeadingCase : testing::NamedCase
{
    std::string text;
    double value;
};

class LeadingValueTest : public ::testing::TestWithParam<LeadingCase>
{
};

TEST_P(LeadingValueTest, ReadsTheNumberAtTheStart)
{
    const double value = LeadingValue(GetParam().text);
    EXPECT_EQ(value, GetParam().value) << "text: \"" << GetParam().text << '"';
    // -0.0 == 0 holds, so the comparison above would let a negative zero through; the sign bit
    // tells them apart, as for the text "-0".
    EXPECT_FALSE(std::signbit(value) && value == 0) << "no negative zero";
}

// Reading takes blanks, one sign, digits and one point, and stops at the first character that does
// not fit; without a digit the value is 0. So "- 4" gives 0 and "1e5" gives 1. Too large a number
// becomes an infinity: 17 digits and 292 zeros make 309 digits and still give the largest double,
// 400 nines do not.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingValueTest,
    ::testing::Values(
        LeadingCase{"Empty", "", 0}, LeadingCase{"Letters", "abc", 0},
        LeadingCase{"LoneMinus", "-", 0}, LeadingCase{"LonePlus", "+", 0},
        LeadingCase{"LonePoint", ".", 0}, LeadingCase{"SignAndPoint", "-.", 0},
        LeadingCase{"Whole", "7", 7}, LeadingCase{"LeadingBlank", " 7", 7},
        LeadingCase{"LeadingBlanksAndTab", "  \t 45", 45}, LeadingCase{"TrailingBlank", "12 ", 12},
        LeadingCase{"TrailingLetters", "12abc", 12}, LeadingCase{"TrailingPoint", "3.", 3},
        LeadingCase{"Fraction", "7.5", 7.5}, LeadingCase{"PointFirst", ".5", 0.5},
        LeadingCase{"SecondPointEnds", "1.2.3", 1.2}, LeadingCase{"Negative", "-4", -4},
        LeadingCase{"ExplicitPlus", "+4", 4}, LeadingCase{"NegativeZero", "-0", 0},
        LeadingCase{"LeadingZeros", "007", 7}, LeadingCase{"BlankAfterSignEnds", "- 4", 0},
        LeadingCase{"DoubleSign", "--4", 0}, LeadingCase{"CommaEnds", "3,5", 3},
        LeadingCase{"ExponentIgnored", "1e5", 1}, LeadingCase{"HexPrefixIgnored", "0x1F", 0},
        LeadingCase{"BlankBetweenDigitsEnds", "1 2", 1}, LeadingCase{"NewlineEnds", "4\n5", 4},
        LeadingCase{"InfinityWordIsText", "inf", 0}, LeadingCase{"NanWordIsText", "nan", 0},
        LeadingCase{"NearestDouble", "0.1", 0.1},
        LeadingCase{"SumNoise", "3.3000000000000003", 3.3000000000000003},
        LeadingCase{"HalfwayRoundsToEven", "9007199254740993", 9007199254740992.0},
        LeadingCase{"JustAboveHalfway", "9007199254740993.0000000000000000000000000001",
                    9007199254740994.0},
        LeadingCase{"HundredsOfDigits", std::string(400, '9'), Infinity},
        LeadingCase{"HundredsOfDigitsNegative", "-" + std::string(400, '9'), -Infinity},
        LeadingCase{"TooSmallIsZero", "0." + std::string(400, '0') + "1", 0},
        LeadingCase{"LargestFinite", "17976931348623157" + std::string(292, '0'),
                    std::numeric_limits<double>::max()}),
    testing::CaseName);

// Length alone must not decide the value: a megabyte of zeros before the 7 leaves it 7, while the
// same zeros after the point push it below the smallest double, to 0.
TEST(LeadingValue, ReadsMegabytes)
{
    const std::size_t megabyte = 1 << 20;
    EXPECT_EQ(LeadingValue(std::string(megabyte, '0') + "7"), 7);
    EXPECT_EQ(LeadingValue("0." + std::string(megabyte, '0') + "7"), 0);
    EXPECT_EQ(LeadingValue(std::string(megabyte, '8')), Infinity);
    EXPECT_EQ(LeadingValue("12" + std::string(megabyte, 'x')), 12);
    EXPECT_EQ(LeadingValue(std::string(megabyte, ' ') + "5"), 5);
    EXPECT_EQ(LeadingValue("2." + std::string(megabyte, '5')), 2.5555555555555554);
}

// Four times the text takes about four times as long, never sixteen: timed against itself in
// the same run, fastest of several runs, so a busy machine cannot fail it.
TEST(LeadingValue, ReadsInLinearTime)
{
    struct Texts
    {
        // Each string is long in a different part of the number: zeros in front, digits after the
        // point, digits before it, and blanks. Slow handling of any one of them shows in the sum.
        std::string zeros, fraction, eights, blanks;
    };
    const auto textsOf = [](std::size_t length) {
        return Texts{std::string(length, '0') + "7", "2." + std::string(length, '5'),
                     std::string(length, '8'), std::string(length, ' ') + "5"};
    };
    const auto readAll = [](const Texts &texts) {
        // The inner function keeps a reference to the texts, so they must outlive the timing; one
        // and four are locals of the test for that reason.
        return [&texts] {
            return testing::timedRun([&texts] {
                // Writing to a volatile keeps the compiler from dropping reads whose result nobody
                // uses.
                volatile double sink = LeadingValue(texts.zeros) + LeadingValue(texts.fraction) +
                                       LeadingValue(texts.eights) + LeadingValue(texts.blanks);
                (void)sink;
            });
        };
    };
    const Texts one = textsOf(1 << 20);
    const Texts four = textsOf(4 << 20);
    const auto [oneMegabyte, fourMegabytes] =
        testing::fastestInTurn(5, readAll(one), readAll(four));
    // Linear reading gives a ratio near 4 and quadratic reading one near 16; the bound of 8 lies
    // between them and leaves room for noise.
    EXPECT_LT(fourMegabytes, 8 * oneMegabyte)
        << "1 MB: " << oneMegabyte.count() << " ns, 4 MB: " << fourMegabytes.count() << " ns";
}

// The scan that finds a leading number, on a box's UTF-16 text as on narrow text: it ends where
// LeadingValue stops reading, so reading only that much gives the value of the whole text, and
// the UTF-16 text read where it stands gives the same.
struct ScanCase : testing::NamedCase
{
    std::u16string text;
    std::size_t length;
};

class ScanLeadingNumberTest : public ::testing::TestWithParam<ScanCase>
{
};

// The text as the logic's narrow text: any character beyond ASCII ends a number in both.
std::string Narrow(std::u16string_view text)
{
    // One character out for each UTF-16 unit in, so that positions found in the two texts can be
    // compared.
    std::string narrow(text.size(), '?');
    // A bare cast would keep only the low byte and turn U+0137 into 0x37, the digit 7.
    std::transform(text.begin(), text.end(), narrow.begin(),
                   [](char16_t c) { return c < 128 ? static_cast<char>(c) : '?'; });
    return narrow;
}

TEST_P(ScanLeadingNumberTest, EndsWhereLeadingValueStopsReading)
{
    const std::u16string_view text = GetParam().text;
    const LeadingNumber wide = ScanLeadingNumber(text);
    EXPECT_EQ(wide.end, GetParam().length);

    const std::string narrow = Narrow(text);
    EXPECT_EQ(ScanLeadingNumber(std::string_view(narrow)).end, wide.end);
    // Cutting the text at the scan's end must not change its value: this fails if the scan stops
    // too early.
    EXPECT_EQ(LeadingValue(std::string_view(narrow).substr(0, wide.end)), LeadingValue(narrow));
    EXPECT_EQ(LeadingValue(text), LeadingValue(std::string_view(narrow)));
}

// The length is where the scan ends, with blanks and sign counted: " \t-12.5x" ends at 7, and a
// lone "-" at 1 though it holds no number. The text with a NUL needs its length given, as a bare
// pointer would end there, and its literal is split because "\06" would be a single octal escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScanLeadingNumberTest,
    ::testing::Values(
        ScanCase{"Empty", u"", 0}, ScanCase{"NumberAndWord", u"6 numbers", 1},
        ScanCase{"BlanksTabAndSign", u" \t-12.5x", 7}, ScanCase{"SecondPointEnds", u"1.2.3", 3},
        ScanCase{"ExponentEnds", u"1e308", 1}, ScanCase{"RadixPrefixEnds", u"0x10", 1},
        ScanCase{"LoneSign", u"-", 1}, ScanCase{"FullWidthDigitIsNoDigit", u"\uFF17", 0},
        ScanCase{"ArabicIndicDigitIsNoDigit", u"\u0667", 0},
        ScanCase{"NulEnds",
                 std::u16string(u"5\0"
                                u"6",
                                3),
                 1},
        ScanCase{"MegabyteOfLettersAfterFive", u"5" + std::u16string(1 << 20, u'x'), 1},
        ScanCase{"MegabyteOfDigits", std::u16string(1 << 20, u'8'), 1 << 20}),
    testing::CaseName);

// The end alone cannot tell whether there was a number, since a sign or blanks move it too;
// hasDigit can.
TEST(ScanLeadingNumber, SaysWhetherADigitWasRead)
{
    for (const std::string_view text : {"", "-", "+.", ".", " \t", "x1"}) {
        EXPECT_FALSE(ScanLeadingNumber(text).hasDigit) << '"' << text << '"';
    }
    // Two blanks put the sign at 2, the first digit at 3, the point at 5 and the x, where the scan
    // ends, at 7.
    const LeadingNumber number = ScanLeadingNumber(std::string_view("  -12.5x"));
    EXPECT_TRUE(number.hasDigit);
    EXPECT_EQ(number.start, 2U);
    EXPECT_EQ(number.digits, 3U);
    EXPECT_EQ(number.point, 5U);
    EXPECT_EQ(number.end, 7U);
}

struct TextCase : testing::NamedCase
{
    double value;
    const char *text;
};

class NumberTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(NumberTextTest, WritesFifteenDigitsPlainly)
{
    EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

// Fifteen significant digits are kept and zeros at the end of a fraction dropped:
// 60403130597040.03 has 14 whole digits, so one is left for the fraction, and it rounds to 0.
// Places beyond the fifteenth are filled with zeros, not an exponent: 1234567890123456 becomes
// 1234567890123460. The infinities are written as words, which LeadingValue reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(
        TextCase{"Zero", 0, " 0"}, TextCase{"NegativeZero", -0.0, " 0"}, TextCase{"Seven", 7, " 7"},
        TextCase{"Eighty", 80, " 80"}, TextCase{"Fraction", 7.5, " 7.5"},
        TextCase{"Negative", -12, "-12"}, TextCase{"NegativeFraction", -0.25, "-0.25"},
        TextCase{"SumNoiseRoundedAway", 1.1 + 2.2, " 3.3"},
        TextCase{"FourteenDigits", 60403130597040.0, " 60403130597040"},
        TextCase{"JustAboveWholeOf14Digits", 60403130597040.03, " 60403130597040"},
        TextCase{"JustBelowWhole", 13983815.999999998, " 13983816"},
        TextCase{"FifteenDigitFraction", 7059052.1234567891, " 7059052.12345679"},
        TextCase{"LargestOf15Digits", 999999999999999.0, " 999999999999999"},
        TextCase{"TenToTheFifteen", 1e15, " 1000000000000000"},
        TextCase{"SixteenDigitsRounded", 1234567890123456.0, " 1234567890123460"},
        TextCase{"TenToTheTwenty", 1e20, " 100000000000000000000"},
        TextCase{"BelowOne", 0.5, " 0.5"}, TextCase{"SmallFraction", 0.000123, " 0.000123"},
        TextCase{"OneThird", 1.0 / 3.0, " 0.333333333333333"},
        TextCase{"Infinity", Infinity, " inf"}, TextCase{"NegativeInfinity", -Infinity, "-inf"}),
    testing::CaseName);

TEST(NumberText, WritesOnlyBlankSignDigitsAndOnePoint)
{
    std::mt19937_64 engine(20261213);
    // Drawing the exponent spreads the values evenly over the magnitudes from 1e-30 to 1e30;
    // drawing the value itself would hardly give a small one.
    std::uniform_real_distribution<double> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::pow(10.0, exponent(engine)) * (i % 2 == 0 ? 1 : -1);
        const std::string text = NumberText(value);
        ASSERT_TRUE(text[0] == ' ' || text[0] == '-') << text;
        // The search starts after the blank or minus, so a second sign fails here, and so does the
        // e of an exponent.
        ASSERT_EQ(text.find_first_not_of("0123456789.", 1), std::string::npos) << text;
        ASSERT_LE(std::count(text.begin(), text.end(), '.'), 1) << text;
        ASSERT_NE(text.back(), '.') << text;
        if (text.find('.') != std::string::npos) {
            // A last 0 is wrong only in a fraction: " 80" must keep its zero, while " 7.50" would
            // be a fault.
            ASSERT_NE(text.back(), '0') << text;
        }
        if (text[1] == '0') {
            ASSERT_EQ(text[2], '.') << "a leading zero only before the point: " << text;
        }
    }
}

// Reading back what was written gives the number, for whole numbers of one to fifteen digits.
TEST(NumberText, RoundTripsWholeNumbersUpToFifteenDigits)
{
    std::mt19937_64 engine(15);
    // The limits run from 10 to 10^15, one for each count of digits: limit / 10 is the smallest
    // number with that many and limit - 1 the largest.
    for (std::int64_t limit = 10; limit <= 1'000'000'000'000'000; limit *= 10) {
        std::uniform_int_distribution<std::int64_t> within(limit / 10, limit - 1);
        for (const std::int64_t whole : {limit / 10, limit - 1, within(engine), within(engine)}) {
            for (int i = 0; i < 2000; ++i) {
                // The first pass takes the listed number, which covers both ends of the range; the
                // other 1999 draw a new one.
                const std::int64_t w = i == 0 ? whole : within(engine);
                // Exact, because fifteen digits stay below 2^53, about 9.007e15.
                const auto value = static_cast<double>(w);
                ASSERT_EQ(LeadingValue(NumberText(value)), value) << w;
            }
        }
    }
    for (int w = 1; w <= 100000; ++w) {
        ASSERT_EQ(LeadingValue(NumberText(w)), w);
    }
}

constexpr char GermanLocale[] = BRELVANE_GERMAN_LOCALE;

TEST(NumberText, KeepsTheFullStopUnderAGermanLocale)
{
    const char *const previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    ASSERT_NE(std::setlocale(LC_ALL, GermanLocale), nullptr)
        << "the " << GermanLocale << " locale is missing; scripts/install-deps.sh generates it";
    // The results are taken first and checked only once the old locale is back, so that a failing
    // check cannot leave the German one to later tests. If it could not be set, the test has
    // already ended with the locale unchanged.
    const std::string text = NumberText(7.5);
    const double read = LeadingValue("7.5");
    // A reader that followed the locale would give 7.5 here; with the full stop as the only point,
    // the comma ends the number at 7.
    const double comma = LeadingValue("7,5");
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(text, " 7.5");
    EXPECT_EQ(read, 7.5);
    EXPECT_EQ(comma, 7);
}

} // namespace
} // namespace brelvane
