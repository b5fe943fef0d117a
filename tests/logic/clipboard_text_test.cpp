#include "logic/clipboard_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace brelvane {
namespace {

ResultRows FilledRows()
{
    ResultRows rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = std::string(" ").append(std::to_string(i + 1)).append(", 20, 30");
    }
    return rows;
}

std::size_t CountOf(const std::string &text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

TEST(ClipboardText, OneGameIsOneLineWithItsCarriageReturn)
{
    EXPECT_EQ(ClipboardText(1, FilledRows()), "Game  1:    1, 20, 30\r");
}

TEST(ClipboardText, TwoGamesEachEndWithACarriageReturn)
{
    EXPECT_EQ(ClipboardText(2, FilledRows()), "Game  1:    1, 20, 30\rGame  2:    2, 20, 30\r");
}

TEST(ClipboardText, FourteenGamesEndWithACarriageReturn)
{
    const std::optional<std::string> text = ClipboardText(14, FilledRows());
    ASSERT_TRUE(text);
    EXPECT_EQ(CountOf(*text, '\r'), 14U);
    EXPECT_EQ(text->back(), '\r');
    EXPECT_NE(text->find("\rGame 14:   14, 20, 30\r"), std::string::npos);
}

TEST(ClipboardText, FifteenGamesEndWithTheLastRowAlone)
{
    ResultRows rows = FilledRows();
    const std::optional<std::string> text = ClipboardText(15, rows);
    ASSERT_TRUE(text);
    EXPECT_EQ(CountOf(*text, '\r'), 14U);
    EXPECT_TRUE(text->ends_with("\rGame 15:   15, 20, 30")) << *text;

    rows[14].clear();
    EXPECT_TRUE(ClipboardText(15, rows)->ends_with("\rGame 15:  "));
}

TEST(ClipboardText, LabelsAlignSingleAndDoubleDigitGames)
{
    const ResultRows rows{};
    EXPECT_EQ(*ClipboardText(15, rows),
              "Game  1:   \rGame  2:   \rGame  3:   \rGame  4:   \rGame  5:   \r"
              "Game  6:   \rGame  7:   \rGame  8:   \rGame  9:   \rGame 10:  \r"
              "Game 11:  \rGame 12:  \rGame 13:  \rGame 14:  \rGame 15:  ");
}

TEST(ClipboardText, RowsBeyondTheGamesCountAreLeftOutAndEmptyRowsKeepTheirLabel)
{
    ResultRows rows{};
    rows[0] = " 1, 2, 3";
    rows[8] = "never copied";
    EXPECT_EQ(ClipboardText(3, rows), "Game  1:    1, 2, 3\rGame  2:   \rGame  3:   \r");
}

TEST(ClipboardText, RowsEditedByHandAreCopiedAsTheyStand)
{
    ResultRows rows{};
    rows[0] = "my own numbers: 4 8 15";
    EXPECT_EQ(ClipboardText(1, rows), "Game  1:   my own numbers: 4 8 15\r");
}

class ClipboardRefusalTest : public ::testing::TestWithParam<double>
{
};

TEST_P(ClipboardRefusalTest, GivesNoTextUnlessTheGamesAreOneToFifteenExactly)
{
    EXPECT_EQ(ClipboardText(GetParam(), FilledRows()), std::nullopt);
}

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
