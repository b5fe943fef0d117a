/*
 * Checks ClipboardText, which joins the rows of the first games into labelled lines, or gives no
 * text for a games value it refuses. The table compares whole strings, so blanks and carriage
 * returns count. The refusal test passes the same filled rows each time, which leaves the games
 * value as the sole cause of a refusal.
 */
#include "logic/clipboard_text.h"
#include "support/named_case.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace brelvane {
namespace {

ResultRows FilledRows()
{
    ResultRows rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row starts with its own game number, so a row copied under the wrong label shows
        // up. The leading blank belongs to the row, not to the label.
        rows[i] = std::string(" ").append(std::to_string(i + 1)).append(", 20, 30");
    }
    return rows;
}

std::size_t CountOf(const std::string &text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

ResultRows RowsWith(std::size_t index, const std::string &text)
{
    // The braces leave all the other rows empty.
    ResultRows rows{};
    rows[index] = text;
    return rows;
}

// The first lines of the copy of the filled rows, each ended by a carriage return.
std::string FilledLines(int count)
{
    std::string lines;
    for (int game = 1; game <= count; ++game) {
        // A label ends in three blanks for a one-digit game and two for a two-digit one, and the
        // row adds its own leading blank. Game 9 therefore has four blanks after the colon and
        // game 10 has three, hence the extra blank below 10.
        lines += (game < 10 ? "Game  " : "Game ") + std::to_string(game) + ":   " +
                 (game < 10 ? " " : "") + std::to_string(game) + ", 20, 30\r";
    }
    return lines;
}

struct CopyCase : testing::NamedCase
{
    double games;
    ResultRows rows;
    std::string text;
};

class ClipboardTextTest : public ::testing::TestWithParam<CopyCase>
{
};

TEST_P(ClipboardTextTest, CopiesOneLabelledLinePerGame)
{
    EXPECT_EQ(ClipboardText(GetParam().games, GetParam().rows), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Games, ClipboardTextTest,
    ::testing::Values(
        CopyCase{"OneGameIsOneLineWithItsCarriageReturn", 1, FilledRows(),
                 "Game  1:    1, 20, 30\r"},
        CopyCase{"TwoGamesEachEndWithACarriageReturn", 2, FilledRows(),
                 "Game  1:    1, 20, 30\rGame  2:    2, 20, 30\r"},
        CopyCase{"FourteenGamesEndWithACarriageReturn", 14, FilledRows(), FilledLines(14)},
        CopyCase{"FifteenGamesEndWithTheLastRowAlone", 15, FilledRows(),
                 FilledLines(14) + "Game 15:   15, 20, 30"},
        CopyCase{"AnEmptyFifteenthRowKeepsItsLabelAlone", 15,
                 [] {
                     ResultRows rows = FilledRows();
                     // Index 14 is game 15.
                     rows[14].clear();
                     return rows;
                 }(),
                 FilledLines(14) + "Game 15:  "},
        CopyCase{"LabelsAlignSingleAndDoubleDigitGames", 15, ResultRows{},
                 "Game  1:   \rGame  2:   \rGame  3:   \rGame  4:   \rGame  5:   \r"
                 "Game  6:   \rGame  7:   \rGame  8:   \rGame  9:   \rGame 10:  \r"
                 "Game 11:  \rGame 12:  \rGame 13:  \rGame 14:  \rGame 15:  "},
        CopyCase{"RowsBeyondTheGamesCountAreLeftOut", 3,
                 [] {
                     ResultRows rows = RowsWith(0, " 1, 2, 3");
                     // The ninth row is filled but lies beyond the three games asked for.
                     rows[8] = "never copied";
                     return rows;
                 }(),
                 "Game  1:    1, 2, 3\rGame  2:   \rGame  3:   \r"},
        CopyCase{"RowsEditedByHandAreCopiedAsTheyStand", 1, RowsWith(0, "my own numbers: 4 8 15"),
                 "Game  1:   my own numbers: 4 8 15\r"}),
    testing::CaseName);

class ClipboardRefusalTest : public ::testing::TestWithParam<double>
{
};

TEST_P(ClipboardRefusalTest, GivesNoTextUnlessTheGamesAreOneToFifteenExactly)
{
    EXPECT_EQ(ClipboardText(GetParam(), FilledRows()), std::nullopt);
}

// 0.999 and 15.0001 lie just outside the range, and 2.5 lies inside it but is not whole. Nothing
// is clamped or cut to its whole part here, unlike the games value of Draw.
INSTANTIATE_TEST_SUITE_P(GamesValues, ClipboardRefusalTest,
                         ::testing::Values(0.0, -1.0, 2.5, 0.999, 15.0001, 16.0, 20.0,
                                           std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::quiet_NaN()));

TEST(ClipboardText, NeverHoldsALineFeed)
{
    for (int games = 1; games <= 15; ++games) {
        EXPECT_EQ(CountOf(*ClipboardText(games, FilledRows()), '\n'), 0U);
    }
}

} // namespace
} // namespace brelvane
