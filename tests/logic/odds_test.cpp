/*
 * Checks the text that states the odds of a draw, and the reason given when a pair of numbers is
 * refused. Whole pairs are compared with an integer binomial worked out here. A table then runs
 * each row through two tests, one for the text and one for the refusal, and a last case takes a
 * fractional pool.
 */
#include "logic/odds.h"
#include "support/named_case.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <regex>

namespace brelvane {
namespace {

// Needs k no greater than n, or the unsigned n - k wraps. C(5, 3) builds up as 3, then 3 * 4 / 2 =
// 6, then 6 * 5 / 3 = 10. The largest product in these tests is about 7.2e14, well inside 64 bits.
std::uint64_t Binomial(std::uint64_t n, std::uint64_t k)
{
    std::uint64_t result = 1;
    for (std::uint64_t i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i; // exact: each partial product is C(n - k + i, i) * i
    }
    return result;
}

TEST(OddsText, GivesTheExactBinomialForEveryWholePair)
{
    for (int k = 3; k <= 12; ++k) {
        for (int n = k; n <= 80; ++n) {
            const std::string expected =
                std::string(" ")
                    .append(std::to_string(
                        Binomial(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(k))))
                    .append(" to one");
            EXPECT_EQ(OddsText(k, n), expected) << "k " << k << ", n " << n;
        }
    }
}

struct OddsCase : testing::NamedCase
{
    double k;
    double n;
    std::optional<std::string> text;
    std::optional<OddsRefusal> refusal = std::nullopt;
};

class OddsTextTest : public ::testing::TestWithParam<OddsCase>
{
};

TEST_P(OddsTextTest, ValidatesAndWrites)
{
    EXPECT_EQ(OddsText(GetParam().k, GetParam().n), GetParam().text);
}

TEST_P(OddsTextTest, NamesTheTestThatRefuses)
{
    EXPECT_EQ(OddsRefusalOf(GetParam().k, GetParam().n), GetParam().refusal);
    // A row must hold either a text or a refusal, so a mistyped row fails here.
    EXPECT_EQ(GetParam().refusal.has_value(), !GetParam().text.has_value()) << "the table itself";
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Rows wrong in more than one way fix the order of the tests: 12.5 is refused for its range before
// its fraction, and 3 from 2 for the pool before the two are compared.
INSTANTIATE_TEST_SUITE_P(
    Pairs, OddsTextTest,
    ::testing::Values(
        OddsCase{"SixFromFortyFour", 6, 44, " 7059052 to one"},
        OddsCase{"ThreeFromThree", 3, 3, " 1 to one"},
        OddsCase{"TwelveFromTwelve", 12, 12, " 1 to one"},
        OddsCase{"TwelveFromEighty", 12, 80, " 60246643120300 to one"},
        OddsCase{"ThreeFromEighty", 3, 80, " 82160 to one"},
        OddsCase{"ElevenFromEighty", 11, 80, " 10477677064400 to one"},
        OddsCase{"KTwo", 2, 44, std::nullopt, OddsRefusal::WinningOutOfRange},
        OddsCase{"KThirteen", 13, 44, std::nullopt, OddsRefusal::WinningOutOfRange},
        OddsCase{"KTwoPointNine", 2.9, 44, std::nullopt, OddsRefusal::WinningOutOfRange},
        OddsCase{"KTwelvePointFive", 12.5, 44, std::nullopt, OddsRefusal::WinningOutOfRange},
        OddsCase{"KNotWhole", 3.5, 44, std::nullopt, OddsRefusal::WinningNotWhole},
        OddsCase{"NTwo", 3, 2, std::nullopt, OddsRefusal::PoolOutOfRange},
        OddsCase{"NEightyOne", 3, 81, std::nullopt, OddsRefusal::PoolOutOfRange},
        OddsCase{"KAboveN", 7, 6, std::nullopt, OddsRefusal::MoreWinningThanPool},
        OddsCase{"BothEmpty", 0, 0, std::nullopt, OddsRefusal::WinningOutOfRange},
        OddsCase{"NInfinity", 6, Infinity, std::nullopt, OddsRefusal::PoolOutOfRange},
        OddsCase{"KInfinity", Infinity, 44, std::nullopt, OddsRefusal::WinningOutOfRange},
        OddsCase{"NNaN", 6, std::numeric_limits<double>::quiet_NaN(), std::nullopt,
                 OddsRefusal::PoolOutOfRange},
        OddsCase{"KNaN", std::numeric_limits<double>::quiet_NaN(), 44, std::nullopt,
                 OddsRefusal::WinningOutOfRange}),
    testing::CaseName);

TEST(OddsText, AcceptsAFractionalPoolAndWritesFifteenDigits)
{
    const std::optional<std::string> text = OddsText(6, 44.5);
    ASSERT_TRUE(text);
    // C(44, 6) = 7059052 and C(45, 6) = 8145060 both have seven digits, which leaves eight of the
    // fifteen for decimals.
    EXPECT_TRUE(std::regex_match(*text, std::regex(R"( \d{7}\.\d{8} to one)"))) << *text;
}

} // namespace
} // namespace brelvane
