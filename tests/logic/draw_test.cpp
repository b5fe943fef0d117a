/*
 * Checks Draw and DrawRefusalOf on whole requests: which are refused and for what reason, how
 * large values are clamped, and how the rows are listed. One table feeds two tests, so the rows
 * filled and the refusal named are checked for the same request. Scripted generators fix the balls
 * where exact text matters; the real generator serves where the tests look at counts,
 * repeatability, complete pools or whether the draw ends. Draw reseeds its generator from the time
 * of day it is given, which is what makes its rows repeatable.
 */
#include "logic/draw.h"
#include "platform/random_generator.h"
#include "support/named_case.h"
#include "support/scripted_random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <stdexcept>

namespace brelvane {
namespace {

using testing::ScriptedRandom;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr auto Normal = DrawStyle::Normal;
constexpr auto Bonus = DrawStyle::Bonus;
constexpr auto Yes = FavouriteChoice::Yes;
constexpr auto No = FavouriteChoice::No;
constexpr auto Unchosen = FavouriteChoice::Unchosen;
constexpr auto InOrderDrawn = ListOrder::InOrderDrawn;
constexpr auto LowestToHighest = ListOrder::LowestToHighest;

// Counts filled rows wherever they stand; that they fill from the top is checked separately by the
// caller.
std::size_t FilledRows(const ResultRows &rows)
{
    return static_cast<std::size_t>(std::count_if(
        rows.begin(), rows.end(), [](const std::string &row) { return !row.empty(); }));
}

// Commas plus one is right just for a non-empty row in the order drawn. A sorted row has no commas
// and would count as 1, and so would an empty row.
std::size_t NumbersInRow(const std::string &row)
{
    return static_cast<std::size_t>(std::count(row.begin(), row.end(), ',')) + 1;
}

// A production generator that fails the test instead of drawing forever.
class BoundedRandom final : public RandomSource
{
  public:
    explicit BoundedRandom(std::size_t limit)
        : limit_(limit)
    {}
    // Reseeding leaves the count alone, so the limit covers the whole life of the generator.
    void Reseed(double seed) override { generator_.Reseed(seed); }
    float NextUniform() override
    {
        // The count goes up before the comparison: with a limit of 3, three draws succeed and the
        // fourth throws. Throwing gets out of a redraw loop inside Draw, which a returned value
        // could not be sure to end.
        if (++draws > limit_) {
            throw std::runtime_error("the draw did not end within its draw count");
        }
        return generator_.NextUniform();
    }
    std::size_t draws = 0;

  private:
    RandomGenerator generator_;
    std::size_t limit_;
};

struct ValidationCase : testing::NamedCase
{
    DrawRequest request;
    std::size_t filledRows; // 0: the request is refused
    std::size_t numbersPerRow;
    // Accepted requests leave this out and so expect no refusal.
    std::optional<DrawRefusal> refusal = std::nullopt;
};

class DrawValidationTest : public ::testing::TestWithParam<ValidationCase>
{
};

TEST_P(DrawValidationTest, FillsTheClampedNumberOfRows)
{
    const ValidationCase &c = GetParam();
    // Fifteen games of twelve balls are 180 balls, so this limit leaves ample room for redraws.
    BoundedRandom random(100000);
    const ResultRows rows = Draw(c.request, random, 12345.5F);
    // A wrong count ends the test here, before the loop relies on it to index the rows.
    ASSERT_EQ(FilledRows(rows), c.filledRows);
    for (std::size_t row = 0; row < c.filledRows; ++row) {
        ASSERT_FALSE(rows[row].empty()) << "rows fill from the top; row " << row + 1;
        EXPECT_EQ(NumbersInRow(rows[row]), c.numbersPerRow) << rows[row];
    }
}

TEST_P(DrawValidationTest, NamesTheTestThatRefuses)
{
    const ValidationCase &c = GetParam();
    EXPECT_EQ(DrawRefusalOf(c.request), c.refusal);
    // Guards against a slip in the table: a row must name a refusal exactly when it expects no
    // filled rows.
    EXPECT_EQ(c.refusal.has_value(), c.filledRows == 0) << "the table itself";
}

// The order is fixed to InOrderDrawn because NumbersInRow counts commas. The default favourite of
// 0 is out of range but does no harm, as the choice No skips that test.
DrawRequest Request(double games, double picks, double total,
                    FavouriteChoice choice = FavouriteChoice::No, double favourite = 0)
{
    return {games, picks, total, Normal, choice, favourite, InOrderDrawn};
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DrawValidationTest,
    ::testing::Values(
        ValidationCase{"GamesZero", Request(0, 6, 49), 0, 0, DrawRefusal::TooFewGames},
        ValidationCase{"GamesNegative", Request(-3, 6, 49), 0, 0, DrawRefusal::TooFewGames},
        ValidationCase{"GamesJustBelowOne", Request(0.999, 6, 49), 0, 0, DrawRefusal::TooFewGames},
        ValidationCase{"GamesOne", Request(1, 6, 49), 1, 6},
        ValidationCase{"GamesFifteen", Request(15, 6, 49), 15, 6},
        ValidationCase{"GamesTwentyClampsToFifteen", Request(20, 6, 49), 15, 6},
        ValidationCase{"GamesInfinityClampsToFifteen", Request(Infinity, 6, 49), 15, 6},
        ValidationCase{"GamesMinusInfinity", Request(-Infinity, 6, 49), 0, 0,
                       DrawRefusal::TooFewGames},
        ValidationCase{"GamesFractionUsesWholePart", Request(2.5, 6, 49), 2, 6},
        ValidationCase{"PicksTwo", Request(5, 2, 49), 0, 0, DrawRefusal::TooFewPicks},
        ValidationCase{"PicksThree", Request(5, 3, 49), 5, 3},
        ValidationCase{"PicksTwelve", Request(5, 12, 49), 5, 12},
        ValidationCase{"PicksThirteenClampsBeforeComparingWithTotal", Request(5, 13, 12), 5, 12},
        ValidationCase{"PicksInfinityClampsToTwelve", Request(5, Infinity, 80), 5, 12},
        ValidationCase{"PicksAboveTotal", Request(5, 12, 10), 0, 0, DrawRefusal::MorePicksThanPool},
        ValidationCase{"PicksFractionUsesWholePart", Request(5, 3.5, 12), 5, 3},
        ValidationCase{"PicksFractionAboveTotal", Request(5, 3.5, 3.2), 0, 0,
                       DrawRefusal::MorePicksThanPool},
        ValidationCase{"TotalTwo", Request(5, 3, 2), 0, 0, DrawRefusal::TooSmallPool},
        ValidationCase{"TotalThree", Request(5, 3, 3), 5, 3},
        ValidationCase{"TotalEighty", Request(5, 6, 80), 5, 6},
        ValidationCase{"TotalHundredClampsToEighty", Request(5, 6, 100), 5, 6},
        ValidationCase{"TotalInfinityClampsToEighty", Request(5, 6, Infinity), 5, 6},
        ValidationCase{"FavouriteAboveClampedTotal", Request(5, 6, 100, Yes, 90), 0, 0,
                       DrawRefusal::FavouriteAbovePool},
        ValidationCase{"FavouriteEqualToTotal", Request(5, 6, 49, Yes, 49), 5, 6},
        ValidationCase{"FavouriteEqualToClampedTotal", Request(5, 6, 100, Yes, 80), 5, 6},
        ValidationCase{"FavouriteZero", Request(5, 6, 49, Yes, 0), 0, 0,
                       DrawRefusal::FavouriteBelowOne},
        ValidationCase{"FavouriteInfinity", Request(5, 6, 49, Yes, Infinity), 0, 0,
                       DrawRefusal::FavouriteAbovePool},
        ValidationCase{"FavouriteFractionInRange", Request(5, 6, 49, Yes, 7.5), 5, 6},
        ValidationCase{"UnchosenWithEmptyFavourite", Request(5, 6, 49, Unchosen, 0), 0, 0,
                       DrawRefusal::FavouriteBelowOne},
        ValidationCase{"UnchosenWithFavouriteAboveTotal", Request(5, 6, 49, Unchosen, 50), 0, 0,
                       DrawRefusal::FavouriteAbovePool},
        ValidationCase{"UnchosenWithFavouriteInRange", Request(5, 6, 49, Unchosen, 1), 5, 6},
        ValidationCase{"NoIgnoresAnOutOfRangeFavourite", Request(5, 6, 49, No, -Infinity), 5, 6}),
    testing::CaseName);

TEST(Draw, ReseedsFromTheTimeOfDayEvenWhenRefused)
{
    ScriptedRandom random;
    const ResultRows rows = Draw(Request(0, 6, 49), random, 43200.25F);
    EXPECT_EQ(FilledRows(rows), 0U);
    // A float holds 43200.25 exactly, so the comparison with the double needs no tolerance.
    EXPECT_EQ(random.reseeds, std::vector<double>{43200.25});
    EXPECT_EQ(random.draws, 0U);
}

TEST(Draw, TheSameTimeOfDayGivesTheSameRows)
{
    RandomGenerator first;
    RandomGenerator second;
    const DrawRequest request{15, 6, 49, Normal, Yes, 7, InOrderDrawn};
    EXPECT_EQ(Draw(request, first, 600.5F), Draw(request, second, 600.5F));
    // Both generators have taken part in one equal draw by now, so the different time of day is
    // what must separate the rows.
    EXPECT_NE(Draw(request, first, 600.5F), Draw(request, second, 601.5F));
}

TEST(Draw, ListsEachGameInTheChosenOrder)
{
    // The second game opens with 33, the ball that ended the first. It is kept, since repeats are
    // looked for within one game and not across games.
    ScriptedRandom drawnOrder = ScriptedRandom::OfBalls({5, 12, 33, 33, 5, 12}, 49);
    const ResultRows inOrder = Draw({2, 3, 49, Normal, No, 0, InOrderDrawn}, drawnOrder, 0.0F);
    EXPECT_EQ(inOrder[0], " 5, 12, 33");
    EXPECT_EQ(inOrder[1], " 33, 5, 12");

    ScriptedRandom ascending = ScriptedRandom::OfBalls({33, 5, 12, 40, 1, 2}, 49);
    const ResultRows sorted = Draw({2, 3, 49, Normal, No, 0, LowestToHighest}, ascending, 0.0F);
    EXPECT_EQ(sorted[0], " 5  12  33 ");
    EXPECT_EQ(sorted[1], " 1  2  40 ");
    // Two games leave the third row empty.
    EXPECT_EQ(sorted[2], "");
}

TEST(Draw, PicksEqualToTotalListsThePoolOncePerGame)
{
    RandomGenerator random;
    // With as many picks as balls, each game must go on redrawing until it holds the whole pool,
    // so all sorted rows are alike. Fifteen games are needed because the loop visits every row.
    const ResultRows rows = Draw({15, 12, 12, Normal, No, 0, LowestToHighest}, random, 1.0F);
    for (const std::string &row : rows) {
        EXPECT_EQ(row, " 1  2  3  4  5  6  7  8  9  10  11  12 ");
    }
    const ResultRows three = Draw({15, 3, 3, Normal, No, 0, LowestToHighest}, random, 2.0F);
    for (const std::string &row : three) {
        EXPECT_EQ(row, " 1  2  3 ");
    }
}

TEST(Draw, BonusWithLowestToHighestListsARepeatTwice)
{
    ScriptedRandom random = ScriptedRandom::OfBalls({9, 4, 9}, 49);
    EXPECT_EQ(Draw({1, 3, 49, Bonus, No, 0, LowestToHighest}, random, 0.0F)[0], " 4  9  9 ");
}

// Every game must end, whatever non-whole or extreme values passed validation. Each Draw is
// bounded by a count of draws: 15 games of at most 12 balls, each ball ending within a few
// hundred draws with overwhelming probability.
TEST(Draw, EveryDrawEnds)
{
    std::vector<DrawRequest> requests;
    for (const DrawStyle style : {Normal, Bonus}) {
        for (const FavouriteChoice choice : {Yes, No, Unchosen}) {
            // Steps of 0.5 are exact in a double, so the loop does reach 12.
            for (double total = 3.5; total <= 12; total += 0.5) {
                requests.push_back({15, 3.5, total, style, choice, 3, LowestToHighest});
            }
            for (const double total : {3.0000001, 11.999, 12.0, 12.0000001, 79.5, 80.5}) {
                // The picks equal the total up to 12, the case with the most redraws: the last
                // ball has one free number left.
                requests.push_back(
                    {15, std::min(total, 12.0), total, style, choice, 3, InOrderDrawn});
                // Some of these are refused, such as 11.9 picks of 3.0000001, and end without
                // drawing any balls.
                requests.push_back({15, 11.9, total, style, choice, total, LowestToHighest});
            }
            for (const double picks : {3.0, 12.0, 12.5, Infinity}) {
                // Infinite picks are paired with a total of 12 and clamped to match it.
                requests.push_back(
                    {15, picks, std::min(picks, 12.0), style, choice, 1, InOrderDrawn});
            }
        }
    }
    float seed = 0.0F;
    for (const DrawRequest &request : requests) {
        // A new generator for each request starts the count at zero, giving each its own 180000
        // draws.
        BoundedRandom random(15 * 12 * 1000);
        EXPECT_NO_THROW(Draw(request, random, seed += 1.0F))
            << "picks " << request.picks << ", total " << request.total;
    }
}

} // namespace
} // namespace brelvane
