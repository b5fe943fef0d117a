/*
 * Checks DrawBalls against a table of scripted draws. Each row lists the ball values to come up in
 * order; ScriptFor turns them into the uniform numbers that a ScriptedRandom hands out, and the
 * test compares the returned sequence and then asks whether the script was used up. Together the
 * two checks pin the result and the number of draws, so a missing redraw shows even when the balls
 * happen to be right. A separate test feeds the ends of the uniform range to hold the balls
 * between 1 and the whole part of the total.
 */
#include "logic/ball_sequence.h"
#include "support/named_case.h"
#include "support/scripted_random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace brelvane {
namespace {

using testing::ScriptedRandom;
using testing::UniformFor;

struct BallCase : testing::NamedCase
{
    // The counts are doubles because the table also passes fractions such as 3.5 and a NaN.
    double picks;
    double total;
    DrawStyle style;
    FavouriteChoice choice;
    double favourite;
    std::vector<double> drawnValues; // what each NextUniform draws, in order
    // Empty in the refused rows, whose drawnValues are empty too.
    BallSequence expected;
};

ScriptedRandom ScriptFor(const BallCase &c)
{
    std::vector<float> script;
    for (const double value : c.drawnValues) {
        // The pool is the whole part of the total: with a total of 3.5 the value 2 is placed among
        // 3 balls.
        script.push_back(UniformFor(value, std::floor(c.total)));
    }
    return ScriptedRandom(script);
}

class DrawBallsTest : public ::testing::TestWithParam<BallCase>
{
};

TEST_P(DrawBallsTest, FollowsTheBallTable)
{
    const BallCase &c = GetParam();
    ScriptedRandom random = ScriptFor(c);
    EXPECT_EQ(DrawBalls(c.picks, c.total, c.style, c.choice, c.favourite, random), c.expected);
    // This has to follow the call to DrawBalls, which is what uses up the script.
    EXPECT_TRUE(random.Exhausted()) << "every draw, rejected ones included, takes one value; "
                                    << random.draws << " of " << c.drawnValues.size() << " taken";
}

constexpr auto Normal = DrawStyle::Normal;
constexpr auto Bonus = DrawStyle::Bonus;
constexpr auto Yes = FavouriteChoice::Yes;
constexpr auto No = FavouriteChoice::No;
constexpr auto Unchosen = FavouriteChoice::Unchosen;

// With favourite 7, the draws 5, 5, 9 give 5, 7, 9: the repeated 5 gives way to the favourite
// without a further draw. If 7 is already in the game the repeat is drawn again, and so is a
// repeat at ball 6, where 5, 5, 6 leaves 5, 6. Under Bonus the last ball is kept even if it
// repeats: in 4, 9, 9, 4, 12, 9 the third ball rejects 9 and 4, takes 12, and the final 9 stays.
// Picks of 3.5 make ball 3 the last one.
INSTANTIATE_TEST_SUITE_P(
    Games, DrawBallsTest,
    ::testing::Values(
        BallCase{"ThreeOfThreeRedrawsRepeats", 3, 3, Normal, No, 0, {2, 2, 3, 3, 2, 1}, {2, 3, 1}},
        BallCase{"FavouriteReplacesRepeatAtBall2", 3, 49, Normal, Yes, 7, {5, 5, 9}, {5, 7, 9}},
        BallCase{
            "FavouriteAsBall1DoesNotHelpBall2", 3, 49, Normal, Yes, 7, {7, 7, 8, 9}, {7, 8, 9}},
        BallCase{
            "FavouriteAlreadyInGameIsDrawnAgain", 3, 49, Normal, Yes, 7, {7, 8, 8, 9}, {7, 8, 9}},
        BallCase{"FavouriteReplacesRepeatAtBall5",
                 6,
                 49,
                 Normal,
                 Yes,
                 7,
                 {1, 2, 3, 4, 4, 10},
                 {1, 2, 3, 4, 7, 10}},
        BallCase{"RepeatAtBall6IsDrawnAgainNotReplaced",
                 7,
                 49,
                 Normal,
                 Yes,
                 7,
                 {1, 2, 3, 4, 5, 5, 6, 8},
                 {1, 2, 3, 4, 5, 6, 8}},
        BallCase{"NonRepeatIsKeptWhateverTheChoice", 3, 49, Normal, Yes, 7, {1, 2, 3}, {1, 2, 3}},
        BallCase{"UnchosenNeverBringsTheFavourite",
                 3,
                 49,
                 Normal,
                 Unchosen,
                 7,
                 {5, 5, 9, 10},
                 {5, 9, 10}},
        BallCase{"NoNeverBringsTheFavourite", 3, 49, Normal, No, 7, {5, 5, 9, 10}, {5, 9, 10}},
        BallCase{"BonusLastBallMayRepeat", 3, 49, Bonus, No, 0, {4, 9, 4}, {4, 9, 4}},
        BallCase{"BonusBall2IsStillDistinct", 3, 49, Bonus, No, 0, {4, 4, 9, 9}, {4, 9, 9}},
        BallCase{"BonusLastBallIsNeverTheFavourite", 3, 49, Bonus, Yes, 7, {4, 9, 9}, {4, 9, 9}},
        BallCase{"BonusTwelfthBallIsFree",
                 12,
                 12,
                 Bonus,
                 No,
                 0,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 5},
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 5}},
        BallCase{"BonusBallsBeforeTheLastAreDistinct",
                 4,
                 49,
                 Bonus,
                 No,
                 0,
                 {4, 9, 9, 4, 12, 9},
                 {4, 9, 12, 9}},
        BallCase{"TwelveOfTwelveRedrawsAtBall12",
                 12,
                 12,
                 Normal,
                 No,
                 0,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 3, 11, 12},
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        BallCase{"NonWholeFavouriteIsSubstitutedUnchanged",
                 3,
                 49,
                 Normal,
                 Yes,
                 7.5,
                 {5, 5, 9},
                 {5, 7.5, 9}},
        BallCase{"NonWholePicksDrawsItsWholePart", 3.5, 12, Normal, No, 0, {1, 2, 3}, {1, 2, 3}},
        BallCase{"NonWholePicksFreesTheLastBallUnderBonus",
                 3.5,
                 3.5,
                 Bonus,
                 No,
                 0,
                 {1, 2, 2},
                 {1, 2, 2}},
        BallCase{"PicksAboveTwelveIsRefused", 13, 80, Normal, No, 0, {}, {}},
        BallCase{"PicksAboveTotalIsRefused", 5, 4, Normal, No, 0, {}, {}},
        BallCase{"TotalAboveEightyIsRefused", 3, 81, Normal, No, 0, {}, {}},
        BallCase{
            "NaNIsRefused", std::numeric_limits<double>::quiet_NaN(), 49, Normal, No, 0, {}, {}}),
    testing::CaseName);

TEST(DrawBalls, NeverExceedsTheWholePartOfTheTotal)
{
    const float largestBelowOne = std::nextafter(1.0F, 0.0F);
    for (const double total : {3.0, 3.5, 3.999, 12.0, 79.9, 80.0}) {
        // The lowest value must give ball 1 and the highest the top ball. With a total of 3 the
        // middle value has to give 2, the one ball left, so three values are enough without a
        // redraw.
        ScriptedRandom random({0.0F, largestBelowOne, 0.5F});
        const BallSequence balls = DrawBalls(3, total, Normal, No, 0, random);
        // Stops here on a short sequence, since the next lines index into it.
        ASSERT_EQ(balls.size(), 3U);
        EXPECT_EQ(balls[0], 1) << total;
        EXPECT_EQ(balls[1], std::floor(total)) << total;
    }
}

} // namespace
} // namespace brelvane
