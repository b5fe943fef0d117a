/*
 * Checks LuckyNumberText, which reseeds the generator from the date and turns a single draw into a
 * number from 1 to 36 with a leading blank. Scripted values pin the mapping and the seeds; the
 * real generator shows that a day keeps its number and that all 36 turn up.
 */
#include "logic/lucky_number.h"
#include "platform/random_generator.h"
#include "support/named_case.h"
#include "support/scripted_random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace brelvane {
namespace {

using namespace std::chrono;
using testing::ScriptedRandom;

// A fixed date keeps the tests independent of the clock.
constexpr year_month_day Today{year{2026} / December / 13};

struct LuckyCase : testing::NamedCase
{
    float r;
    const char *text;
};

class LuckyNumberTextTest : public ::testing::TestWithParam<LuckyCase>
{
};

TEST_P(LuckyNumberTextTest, MapsTheDrawToOneToThirtySix)
{
    ScriptedRandom random({GetParam().r});
    EXPECT_EQ(LuckyNumberText(random, Today), GetParam().text);
    EXPECT_EQ(random.draws, 1U);
}

// The draw is scaled by 36, cut to its whole part and raised by one: 0.5 gives 18 and then 19. The
// value 6.5 / 36 sits in the middle of the seventh share, away from rounding at its edges.
INSTANTIATE_TEST_SUITE_P(
    Draws, LuckyNumberTextTest,
    ::testing::Values(LuckyCase{"Zero", 0.0F, " 1"},
                      LuckyCase{"JustBelowOneThirtySixth", std::nextafter(1.0F / 36, 0.0F), " 1"},
                      LuckyCase{"Half", 0.5F, " 19"}, LuckyCase{"SevenShare", 6.5F / 36, " 7"},
                      LuckyCase{"LargestBelowOne", std::nextafter(1.0F, 0.0F), " 36"}),
    testing::CaseName);

TEST(LuckyNumberText, ReseedsFromTheDateBeforeItsSingleDraw)
{
    ScriptedRandom random({0.5F, 0.5F});
    LuckyNumberText(random, Today);
    LuckyNumberText(random, year{2026} / December / 14);
    ASSERT_EQ(random.reseeds.size(), 2U);
    EXPECT_EQ(random.reseeds[1] - random.reseeds[0], 1.0) << "one day apart";
    EXPECT_EQ(random.draws, 2U);
}

TEST(LuckyNumberText, IsTheSameAllDayWhateverHappenedInBetween)
{
    RandomGenerator random;
    const std::string morning = LuckyNumberText(random, Today);
    // Moves the generator to another state, which the reseeding in the next call must undo.
    random.Reseed(12345.0);
    for (int i = 0; i < 100; ++i) {
        random.NextUniform();
    }
    EXPECT_EQ(LuckyNumberText(random, Today), morning);
}

TEST(LuckyNumberText, EveryNumberComesUpOverTheYears)
{
    RandomGenerator random;
    std::set<std::string> seen;
    // Stops once 36 different texts are seen, or after ten years of dates, so a number that never
    // comes up fails the test instead of looping forever.
    for (sys_days day = sys_days{year{2026} / January / 1};
         seen.size() < 36 && day < sys_days{year{2036} / 1 / 1}; day += days{1}) {
        seen.insert(LuckyNumberText(random, year_month_day{day}));
    }
    EXPECT_EQ(seen.size(), 36U);
    EXPECT_EQ(seen.count(" 0"), 0U);
    EXPECT_EQ(seen.count(" 37"), 0U);
}

} // namespace
} // namespace brelvane
