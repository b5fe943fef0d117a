#include "logic/ball_sequence.h"
#include "platform/clock.h"
#include "platform/random_generator.h"
#include "support/named_case.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace brelvane {
namespace {

std::vector<float> Sequence(RandomGenerator &random, int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.NextUniform());
    }
    return values;
}

TEST(RandomGenerator, TheSameSeedRestartsTheSameSequence)
{
    RandomGenerator random;
    random.Reseed(43200.5);
    const std::vector<float> first = Sequence(random, 100);
    random.Reseed(43200.5);
    EXPECT_EQ(Sequence(random, 100), first);

    RandomGenerator other;
    other.Reseed(43200.5);
    EXPECT_EQ(Sequence(other, 100), first) << "independent of the instance";
    other.Reseed(43200.5078125); // the next float after it
    EXPECT_NE(Sequence(other, 100), first);
}

TEST(RandomGenerator, ASaltGivesEverySeedASequenceOfItsOwn)
{
    RandomGenerator plain;
    RandomGenerator unsalted(0);
    RandomGenerator salted(0x9E3779B97F4A7C15ULL);
    RandomGenerator sameSalt(0x9E3779B97F4A7C15ULL);
    for (RandomGenerator *const random : {&plain, &unsalted, &salted, &sameSalt}) {
        random->Reseed(43200.5);
    }
    const std::vector<float> first = Sequence(plain, 100);
    EXPECT_EQ(Sequence(unsalted, 100), first) << "salt 0 is the plain generator";
    const std::vector<float> salt = Sequence(salted, 100);
    EXPECT_NE(salt, first);
    EXPECT_EQ(Sequence(sameSalt, 100), salt);
}

TEST(RandomGenerator, GivesValuesFromZeroUpToButExcludingOne)
{
    RandomGenerator random;
    random.Reseed(1.0);
    double sum = 0;
    const int count = 1'000'000;
    for (int i = 0; i < count; ++i) {
        const float r = random.NextUniform();
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
        sum += r;
    }
    // The mean of a million uniform values has a standard error of about 0.0003, so 0.002 allows
    // nearly seven of them.
    EXPECT_NEAR(sum / count, 0.5, 0.002);
}

// Upper critical value of the chi-square distribution at p = 0.001 (Wilson-Hilferty).
double ChiSquareCritical(int degreesOfFreedom)
{
    // With 48 degrees of freedom the cubed term is 1 - 0.0046 + 0.2103 = 1.2056, giving about
    // 84.1. The degrees must be above zero, as they divide.
    const double df = degreesOfFreedom;
    const double z = 3.0902;
    return df * std::pow(1 - 2 / (9 * df) + z * std::sqrt(2 / (9 * df)), 3);
}

struct FairnessCase : testing::NamedCase
{
    double picks;
    double total;
    DrawStyle style;
};

class FairnessTest : public ::testing::TestWithParam<FairnessCase>
{
};

// A fixed seed keeps the test deterministic: it can never be flaky.
TEST_P(FairnessTest, EveryBallValueIsEquallyFrequent)
{
    const FairnessCase &c = GetParam();
    RandomGenerator random;
    random.Reseed(20261213.0);
    const auto total = static_cast<std::size_t>(c.total);
    // Slot 0 stays empty so that a ball's value is its index; the range checks below end the test
    // before a bad value could index outside.
    std::vector<double> counts(total + 1, 0.0);
    const int games = 20000;
    for (int game = 0; game < games; ++game) {
        for (const double ball :
             DrawBalls(c.picks, c.total, c.style, FavouriteChoice::No, 0, random)) {
            ASSERT_GE(ball, 1);
            ASSERT_LE(ball, c.total);
            counts[static_cast<std::size_t>(ball)] += 1;
        }
    }
    // For 6 from 49 this is 20000 * 6 / 49, about 2449 per value, which counts on each game giving
    // exactly that many picks.
    const double expected = games * c.picks / c.total;
    double chiSquare = 0;
    for (std::size_t value = 1; value <= total; ++value) {
        chiSquare += std::pow(counts[value] - expected, 2) / expected;
    }
    // The counts add up to a fixed total, so one fewer than the number of values can vary freely:
    // 48 for 49 balls.
    EXPECT_LT(chiSquare, ChiSquareCritical(static_cast<int>(total) - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Pools, FairnessTest,
    ::testing::Values(FairnessCase{"SixFromFortyNine", 6, 49, DrawStyle::Normal},
                      FairnessCase{"TwelveFromEighty", 12, 80, DrawStyle::Normal},
                      FairnessCase{"ThreeFromSeventySeven", 3, 77, DrawStyle::Bonus},
                      FairnessCase{"FiveFromTen", 5, 10, DrawStyle::Bonus}),
    testing::CaseName);

// The clock tells the local time and date: the suite runs in a time zone that is never UTC,
// India's, 5 hours 30 minutes east with no summer time (its CMakeLists.txt sets TZ as each runner
// reads it), so a clock that told UTC would stand hours away from the expected.
TEST(SystemClock, GivesTheLocalTimeOfDayAndDate)
{
    using namespace std::chrono;
    constexpr minutes east{5 * 60 + 30};

    const SystemClock clock;
    const auto before = system_clock::now();
    const float seconds = clock.TimeOfDaySeconds();
    const year_month_day date = clock.TodaysDate();
    const auto after = system_clock::now();

    const auto localBefore = before + east;
    const auto localAfter = after + east;
    const double earliest = duration<double>(localBefore - floor<days>(localBefore)).count();
    const double latest = duration<double>(localAfter - floor<days>(localAfter)).count();
    // A float holds a time of day to about 4 ms; midnight between the two readings wraps it.
    const bool wraps = latest < earliest;
    const bool between = wraps ? (seconds >= earliest - 0.01 || seconds <= latest + 0.01)
                               : (seconds >= earliest - 0.01 && seconds <= latest + 0.01);
    EXPECT_TRUE(between) << seconds << " s, not between " << earliest << " and " << latest
                         << " (the suite runs with TZ set to India's time)";
    EXPECT_TRUE(date == year_month_day{floor<days>(localBefore)} ||
                date == year_month_day{floor<days>(localAfter)});
}

} // namespace
} // namespace brelvane
